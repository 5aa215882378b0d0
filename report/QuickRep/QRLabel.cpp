// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/QuickRep/QRLabel.h"

#include "report/QuickRep/CompositionTexte.h"
#include "report/QuickRep/QRContexte.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPalette>

#include <cmath>

TQRLabel::TQRLabel(const QString &nom, const QRectF &boiteMm, const QFont &police, Qt::Alignment alignement,
                   const QString &texte)
    : TQRItem(nom, boiteMm)
    , m_texte(texte)
    , m_police(police)
    , m_alignement(alignement)
{}

namespace {

// Whether a text of this colour reads on the white paper: a contrast of at
// least 4.5 to 1 against white, as text for reading asks (WCAG 2.1, 1.4.3).
bool seLitSurLeBlanc(const QColor &couleur)
{
    auto lineaire = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const qreal luminance =
        0.2126 * lineaire(couleur.redF()) + 0.7152 * lineaire(couleur.greenF()) + 0.0722 * lineaire(couleur.blueF());
    return (1.0 + 0.05) / (luminance + 0.05) >= 4.5;
}

} // namespace

QColor TQRLabel::fontColor() const
{
    if (m_couleurTexte)
        return *m_couleurTexte;
    // The system's window text, black by default; under a dark desktop theme
    // it is light, and the sheet would come out white on white: then black.
    const QColor systeme = QGuiApplication::palette().color(QPalette::WindowText);
    return seLitSurLeBlanc(systeme) ? systeme : QColor(Qt::black);
}

QRectF TQRLabel::place() const
{
    // United with the box, so the room holds it even if setPlace() gave less: a box from x = 10 to
    // 50 and a place from 0 to 40 give 0 to 50.
    return m_place ? m_place->united(box()) : box();
}

// The reference is to the one layout kept, which the next call with another text, box, room or
// resolution replaces. The font and the alignment are not compared, being fixed at construction; a
// new text is caught by the comparison, so setText() has nothing to clear.
const TQRLabel::TMiseEnPage &TQRLabel::miseEnPage(const QPaintDevice *device, const QRectF &boite,
                                                  const QRectF &place) const
{
    const int ppX = device->logicalDpiX(), ppY = device->logicalDpiY();
    if (m_miseEnPage && m_miseEnPage->texte == m_texte && m_miseEnPage->boite == boite &&
        m_miseEnPage->place == place && m_miseEnPage->ppX == ppX && m_miseEnPage->ppY == ppY)
        return *m_miseEnPage;
    TMiseEnPage m;
    m.texte = m_texte;
    m.boite = boite;
    m.place = place;
    m.ppX = ppX;
    m.ppY = ppY;
    m.composition = CompositionTexte::composer(m_texte, m_police, m_alignement, device, boite, place);
    const CompositionTexte::TComposition &c = m.composition;
    const QFontMetricsF metriques(c.police, device);
    // The box grows down with lines set below it.
    m.bas = c.base - metriques.ascent() + c.lignes.size() * c.interligne;
    for (const QString &ligne : c.lignes) {
        const qreal largeur = metriques.horizontalAdvance(ligne);
        qreal x = boite.left();
        if (m_alignement & Qt::AlignRight)
            x = boite.right() - largeur;
        else if (m_alignement & Qt::AlignHCenter)
            x = boite.left() + (boite.width() - largeur) / 2;
        m.abscisses.append(x);
    }
    m_miseEnPage = std::move(m);
    return *m_miseEnPage;
}

void TQRLabel::Print(TQRContexte &contexte) const
{
    QPainter &p = contexte.painter;
    const QRectF boite = contexte.versPixels(this->box());
    p.save();
    p.fillRect(boite, m_couleur);
    if (!m_texte.isEmpty()) {
        const TMiseEnPage &m = miseEnPage(p.device(), boite, contexte.versPixels(place()));
        const CompositionTexte::TComposition &c = m.composition;
        if (m.bas > boite.bottom())
            p.fillRect(QRectF(boite.left(), boite.bottom(), boite.width(), m.bas - boite.bottom()), m_couleur);
        p.setFont(c.police);
        p.setPen(fontColor());
        // No clipping: a line that runs past the box's edge (a clearance
        // written with all its digits) prints whole in the room beside it
        // rather than cut into a different number.
        qreal base = c.base;
        for (qsizetype i = 0; i < c.lignes.size(); ++i) {
            p.drawText(QPointF(m.abscisses.at(i), base), c.lignes.at(i));
            base += c.interligne;
        }
    }
    p.restore();
}
