// SPDX-License-Identifier: GPL-3.0-or-later
#include "QRLabel.h"

#include "QRContexte.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>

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

void couperParagraphe(QString reste, const QFontMetricsF &metriques, qreal largeur, QStringList &lignes)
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

QStringList TQRLabel::couper(const QString &texte, const QFontMetricsF &metriques, qreal largeur)
{
    QStringList lignes;
    for (const QString &paragraphe : texte.split(QLatin1Char('\n')))
        couperParagraphe(paragraphe, metriques, largeur, lignes);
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

void TQRLabel::Print(TQRContexte &contexte) const
{
    QPainter &p = contexte.painter;
    const QRectF boite = contexte.versPixels(this->boite());
    p.save();
    p.fillRect(boite, m_couleur);
    if (!m_texte.isEmpty()) {
        p.setFont(m_police);
        const QFontMetricsF metriques(m_police, p.device());
        p.setPen(fontColor());
        // No clipping: a word wider than the box (a clearance written with
        // all its digits) prints whole, past the edge opposite its alignment,
        // rather than cut into a different number.
        qreal haut = boite.top();
        for (const QString &ligne : lignesQuiTiennent(m_texte, metriques, boite.width(), boite.height())) {
            const qreal largeur = largeurDe(metriques, ligne);
            qreal x = boite.left();
            if (m_alignement & Qt::AlignRight)
                x = boite.right() - largeur;
            else if (m_alignement & Qt::AlignHCenter)
                x = boite.left() + (boite.width() - largeur) / 2;
            p.drawText(QPointF(x, haut + metriques.ascent()), ligne);
            haut += metriques.height();
        }
    }
    p.restore();
}
