// SPDX-License-Identifier: GPL-3.0-or-later
#include "QRLabel.h"

#include "CompositionTexte.h"
#include "QRContexte.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>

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
    return m_place ? m_place->united(box()) : box();
}

void TQRLabel::Print(TQRContexte &contexte) const
{
    QPainter &p = contexte.painter;
    const QRectF boite = contexte.versPixels(this->box());
    p.save();
    p.fillRect(boite, m_couleur);
    if (!m_texte.isEmpty()) {
        const CompositionTexte::TComposition c = CompositionTexte::composer(m_texte, m_police, m_alignement, p.device(),
                                                                            boite, contexte.versPixels(place()));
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
            const qreal largeur = metriques.horizontalAdvance(ligne);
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
