// SPDX-License-Identifier: GPL-3.0-or-later
#include "QRLabel.h"

#include "QRContexte.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>
#include <QTextBoundaryFinder>
#include <QtMath>

#include <algorithm>

namespace {

// A hair's breadth for comparing widths and heights in device pixels.
constexpr qreal jeu = 1e-6;

qreal largeurDe(const QFontMetricsF &metriques, const QString &texte)
{
    return metriques.horizontalAdvance(texte);
}

QString sansBlancsFinaux(QString texte)
{
    while (texte.endsWith(QLatin1Char(' ')))
        texte.chop(1);
    return texte;
}

// The head of `reste` to put on a line of its own when its first word is
// wider than the line: up to its last hyphen that fits, else up to its last
// letter that fits, at least one letter. Letters are whole graphemes.
qsizetype debutDuMotLarge(const QString &reste, const QFontMetricsF &metriques, qreal largeur)
{
    qsizetype lettre = -1;
    qsizetype trait = -1;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, reste);
    for (qsizetype fin = graphemes.toNextBoundary(); fin > 0; fin = graphemes.toNextBoundary()) {
        const QChar derniere = reste.at(fin - 1);
        if (derniere == QLatin1Char(' '))
            break;
        if (lettre >= 0 && largeurDe(metriques, reste.left(fin)) > largeur + jeu)
            break;
        lettre = fin;
        if (derniere == QLatin1Char('-') && fin < reste.size())
            trait = fin;
    }
    return trait > 0 ? trait : lettre;
}

void couperParagraphe(QString reste, const QFontMetricsF &metriques, qreal largeur, TQRLabel::TMotLarge motLarge,
                      QStringList &lignes)
{
    for (;;) {
        if (largeurDe(metriques, reste) <= largeur + jeu) {
            lignes << reste;
            return;
        }
        // The longest head ending before a blank that still fits; failing
        // that, the first word alone.
        qsizetype coupure = -1;
        for (qsizetype i = reste.indexOf(QLatin1Char(' ')); i >= 0; i = reste.indexOf(QLatin1Char(' '), i + 1)) {
            const QString tete = sansBlancsFinaux(reste.left(i));
            if (tete.isEmpty())
                continue;
            if (largeurDe(metriques, tete) > largeur + jeu)
                break;
            coupure = i;
        }
        if (coupure < 0 && motLarge == TQRLabel::TMotLarge::Coupe) {
            qsizetype i = 0;
            while (i < reste.size() && reste.at(i) == QLatin1Char(' '))
                ++i;
            const qsizetype fin =
                i + debutDuMotLarge(reste.mid(i), metriques, largeur - largeurDe(metriques, reste.left(i)));
            lignes << reste.left(fin);
            reste = reste.mid(fin);
            continue;
        }
        if (coupure < 0) {
            qsizetype i = 0;
            while (i < reste.size() && reste.at(i) == QLatin1Char(' '))
                ++i;
            coupure = reste.indexOf(QLatin1Char(' '), i);
            if (coupure < 0) {
                lignes << reste;
                return;
            }
        }
        lignes << sansBlancsFinaux(reste.left(coupure));
        qsizetype debut = coupure;
        while (debut < reste.size() && reste.at(debut) == QLatin1Char(' '))
            ++debut;
        reste = reste.mid(debut);
        if (reste.isEmpty())
            return;
    }
}

// The sizes below `propre` a text is tried in, largest first, down to the
// floor.
QVector<qreal> taillesReduites(qreal propre)
{
    constexpr qreal pas = 0.5;
    QVector<qreal> tailles;
    for (qreal taille = propre - pas; propre > TQRLabel::taillePlancher; taille -= pas) {
        tailles << qMax(taille, TQRLabel::taillePlancher);
        if (tailles.last() <= TQRLabel::taillePlancher)
            break;
    }
    return tailles;
}

QFont enTaille(QFont police, qreal points)
{
    police.setPointSizeF(points);
    return police;
}

// How wide a line may be: from the box's edge on the side of the alignment
// to the room's edge on the other side (both sides for a centred text).
qreal largeurDisponible(const QRectF &boite, const QRectF &place, Qt::Alignment alignement)
{
    if (alignement & Qt::AlignRight)
        return boite.right() - place.left();
    if (alignement & Qt::AlignHCenter)
        return 2 * qMin(boite.center().x() - place.left(), place.right() - boite.center().x());
    return place.right() - boite.left();
}

} // namespace

TQRLabel::TQRLabel(const QString &nom, const QRectF &boiteMm, const QFont &police, Qt::Alignment alignement,
                   const QString &texte)
    : TQRItem(nom, boiteMm)
    , m_texte(texte)
    , m_police(police)
    , m_alignement(alignement)
{}

QColor TQRLabel::fontColor() const
{
    if (m_couleurTexte)
        return *m_couleurTexte;
    return QGuiApplication::palette().color(QPalette::WindowText);
}

QRectF TQRLabel::place() const
{
    return m_place ? m_place->united(boite()) : boite();
}

QStringList TQRLabel::couper(const QString &texte, const QFontMetricsF &metriques, qreal largeur, TMotLarge motLarge)
{
    QStringList lignes;
    for (const QString &paragraphe : texte.split(QLatin1Char('\n')))
        couperParagraphe(paragraphe, metriques, largeur, motLarge, lignes);
    return lignes;
}

QStringList TQRLabel::lignesQuiTiennent(const QString &texte, const QFontMetricsF &metriques, qreal largeur,
                                        qreal hauteur)
{
    QStringList lignes = couper(texte, metriques, largeur);
    const qreal hauteurLigne = metriques.height();
    qsizetype tiennent = 0;
    while (tiennent < lignes.size() && (tiennent + 1) * hauteurLigne <= hauteur + jeu)
        ++tiennent;
    return lignes.mid(0, tiennent);
}

TQRLabel::TComposition TQRLabel::composer(const QPaintDevice *device, const QRectF &boite, const QRectF &place) const
{
    const qreal largeur = largeurDisponible(boite, place, m_alignement);
    const QFontMetricsF propre(m_police, device);
    const auto composition = [&](const QFont &police, const QStringList &lignes, qreal base) {
        return TComposition{police, lignes, base, QFontMetricsF(police, device).height()};
    };

    // In its own size, the lines that fit whole in the box, as long as none
    // is lost and none runs past the room.
    const QStringList lignes = couper(m_texte, propre, largeur);
    const bool tiennentEnLargeur = std::all_of(
        lignes.begin(), lignes.end(), [&](const QString &ligne) { return largeurDe(propre, ligne) <= largeur + jeu; });
    const qreal propreTaille = m_police.pointSizeF();
    if ((tiennentEnLargeur && lignes.size() * propre.height() <= boite.height() + jeu) || propreTaille <= 0)
        return composition(m_police, lignesQuiTiennent(m_texte, propre, largeur, boite.height()),
                           boite.top() + propre.ascent());

    const QVector<qreal> tailles = taillesReduites(propreTaille);
    // One line in a smaller size, on its own baseline.
    if (!m_texte.contains(QLatin1Char('\n'))) {
        for (const qreal taille : tailles) {
            const QFont police = enTaille(m_police, taille);
            if (largeurDe(QFontMetricsF(police, device), m_texte) <= largeur + jeu)
                return composition(police, {m_texte}, boite.top() + propre.ascent());
        }
    }

    // Word-wrapped into the room's height, in the largest size that keeps
    // every line.
    const qreal hauteur = place.bottom() - boite.top();
    QVector<qreal> enLignes{propreTaille};
    enLignes << tailles;
    for (const qreal taille : enLignes) {
        const QFont police = enTaille(m_police, taille);
        const QFontMetricsF metriques(police, device);
        const QStringList coupees = couper(m_texte, metriques, largeur, TMotLarge::Coupe);
        if (coupees.size() * metriques.height() <= hauteur + jeu)
            return composition(police, coupees, boite.top() + metriques.ascent());
    }

    // More than the room holds even at the floor: the lines that fit, the
    // last one saying that the text goes on.
    const QFont police = enTaille(m_police, taillePlancher);
    const QFontMetricsF metriques(police, device);
    QStringList coupees = couper(m_texte, metriques, largeur, TMotLarge::Coupe);
    const qsizetype tiennent = qMax<qsizetype>(1, qFloor((hauteur + jeu) / metriques.height()));
    coupees = coupees.mid(0, tiennent);
    const QString suite(QChar(0x2026));
    QString derniere = coupees.last();
    while (!derniere.isEmpty() && largeurDe(metriques, derniere + suite) > largeur + jeu) {
        derniere.chop(1);
        if (!derniere.isEmpty() && derniere.back().isHighSurrogate())
            derniere.chop(1);
    }
    coupees.last() = sansBlancsFinaux(derniere) + suite;
    return composition(police, coupees, boite.top() + metriques.ascent());
}

void TQRLabel::Print(TQRContexte &contexte) const
{
    QPainter &p = contexte.painter;
    const QRectF boite = contexte.versPixels(this->boite());
    p.save();
    p.fillRect(boite, m_couleur);
    if (!m_texte.isEmpty()) {
        const TComposition c = composer(p.device(), boite, contexte.versPixels(place()));
        const QFontMetricsF metriques(c.police, p.device());
        // The box grows down with lines set below it.
        const qreal bas = c.base - metriques.ascent() + c.lignes.size() * c.interligne;
        if (bas > boite.bottom())
            p.fillRect(QRectF(boite.left(), boite.bottom(), boite.width(), bas - boite.bottom()), m_couleur);
        p.setFont(c.police);
        p.setPen(fontColor());
        // No clipping: a line that runs past the box's edge (a clearance
        // written with all its digits) prints whole in the room beside it
        // rather than cut into a different number.
        qreal base = c.base;
        for (const QString &ligne : c.lignes) {
            const qreal largeur = largeurDe(metriques, ligne);
            qreal x = boite.left();
            if (m_alignement & Qt::AlignRight)
                x = boite.right() - largeur;
            else if (m_alignement & Qt::AlignHCenter)
                x = boite.left() + (boite.width() - largeur) / 2;
            p.drawText(QPointF(x, base), ligne);
            base += c.interligne;
        }
    }
    p.restore();
}
