// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompositionTexte.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QtMath>

#include <algorithm>

namespace CompositionTexte {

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

void couperParagraphe(QString reste, const QFontMetricsF &metriques, qreal largeur, TMotLarge motLarge,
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
        if (coupure < 0 && motLarge == TMotLarge::Coupe) {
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
    for (qreal taille = propre - pas; propre > taillePlancher; taille -= pas) {
        tailles << qMax(taille, taillePlancher);
        if (tailles.last() <= taillePlancher)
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

QStringList couper(const QString &texte, const QFontMetricsF &metriques, qreal largeur, TMotLarge motLarge)
{
    QStringList lignes;
    for (const QString &paragraphe : texte.split(QLatin1Char('\n')))
        couperParagraphe(paragraphe, metriques, largeur, motLarge, lignes);
    return lignes;
}

QStringList lignesQuiTiennent(const QString &texte, const QFontMetricsF &metriques, qreal largeur, qreal hauteur)
{
    QStringList lignes = couper(texte, metriques, largeur);
    const qreal hauteurLigne = metriques.height();
    qsizetype tiennent = 0;
    while (tiennent < lignes.size() && (tiennent + 1) * hauteurLigne <= hauteur + jeu)
        ++tiennent;
    return lignes.mid(0, tiennent);
}

TComposition composer(const QString &texte, const QFont &policePropre, Qt::Alignment alignement,
                      const QPaintDevice *device, const QRectF &boite, const QRectF &place)
{
    const qreal largeur = largeurDisponible(boite, place, alignement);
    const QFontMetricsF propre(policePropre, device);
    const auto composition = [&](const QFont &police, const QStringList &lignes, qreal base) {
        return TComposition{police, lignes, base, QFontMetricsF(police, device).height()};
    };

    // In its own size, the lines that fit whole in the box, as long as none
    // is lost and none runs past the room.
    const QStringList lignes = couper(texte, propre, largeur);
    const bool tiennentEnLargeur = std::all_of(
        lignes.begin(), lignes.end(), [&](const QString &ligne) { return largeurDe(propre, ligne) <= largeur + jeu; });
    const qreal propreTaille = policePropre.pointSizeF();
    if ((tiennentEnLargeur && lignes.size() * propre.height() <= boite.height() + jeu) || propreTaille <= 0)
        return composition(policePropre, lignesQuiTiennent(texte, propre, largeur, boite.height()),
                           boite.top() + propre.ascent());

    const QVector<qreal> tailles = taillesReduites(propreTaille);
    // One line in a smaller size, on its own baseline.
    if (!texte.contains(QLatin1Char('\n'))) {
        for (const qreal taille : tailles) {
            const QFont police = enTaille(policePropre, taille);
            if (largeurDe(QFontMetricsF(police, device), texte) <= largeur + jeu)
                return composition(police, {texte}, boite.top() + propre.ascent());
        }
    }

    // Word-wrapped into the room's height, in the largest size that keeps
    // every line.
    const qreal hauteur = place.bottom() - boite.top();
    QVector<qreal> enLignes{propreTaille};
    enLignes << tailles;
    for (const qreal taille : enLignes) {
        const QFont police = enTaille(policePropre, taille);
        const QFontMetricsF metriques(police, device);
        const QStringList coupees = couper(texte, metriques, largeur, TMotLarge::Coupe);
        if (coupees.size() * metriques.height() <= hauteur + jeu)
            return composition(police, coupees, boite.top() + metriques.ascent());
    }

    // More than the room holds even at the floor: the lines that fit, the
    // last one saying that the text goes on.
    const QFont police = enTaille(policePropre, taillePlancher);
    const QFontMetricsF metriques(police, device);
    QStringList coupees = couper(texte, metriques, largeur, TMotLarge::Coupe);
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

} // namespace CompositionTexte
