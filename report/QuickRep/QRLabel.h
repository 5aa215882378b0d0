// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/QuickRep/CompositionTexte.h"
#include "report/QuickRep/QRItem.h"

#include <QColor>
#include <QFont>
#include <QList>

#include <optional>

// A text box: its box is first filled with its colour (white), then its text
// is drawn in its font, aligned in the box. Without a text colour of its own
// the text is drawn in the system's window-text colour. A box with no text
// prints as a plain filled box.
//
// The text may take the box's room (`place`): the box itself, or the box with
// blank space around it that the report gives it; how it is set there is
// CompositionTexte's.
class TQRLabel : public TQRItem
{
public:
    TQRLabel(const QString &nom, const QRectF &boiteMm, const QFont &police, Qt::Alignment alignement = Qt::AlignLeft,
             const QString &texte = QString());

    void setText(const QString &texte) { m_texte = texte; }
    const QString &text() const { return m_texte; }

    const QFont &font() const { return m_police; }
    Qt::Alignment alignment() const { return m_alignement; }

    const QColor &color() const { return m_couleur; }
    void setColor(const QColor &couleur) { m_couleur = couleur; }

    // The colour set, or else the system's window text where it reads on
    // white paper, black where it does not (a dark desktop theme).
    QColor fontColor() const;
    void setFontColor(const QColor &couleur) { m_couleurTexte = couleur; }

    // The room the text may take, in millimetres from the band's corner; it
    // holds the box. The box itself unless set.
    QRectF place() const;
    void setPlace(const QRectF &placeMm) { m_place = placeMm; }

    void Print(TQRContexte &contexte) const override;

private:
    // How the text was last set, kept for the next print: a page printed
    // again with the same text, box, room and device resolution (the fixed
    // captions, page after page) draws the same lines at the same places
    // without measuring them again.
    struct TMiseEnPage
    {
        QString texte;
        QRectF boite, place; // in the device's pixels
        int ppX = 0, ppY = 0;
        CompositionTexte::TComposition composition;
        QList<qreal> abscisses; // each line's left end
        qreal bas = 0;          // the lowest line's bottom
    };
    const TMiseEnPage &miseEnPage(const QPaintDevice *device, const QRectF &boite, const QRectF &place) const;

    mutable std::optional<TMiseEnPage> m_miseEnPage;
    QString m_texte;
    QFont m_police;
    Qt::Alignment m_alignement;
    QColor m_couleur = Qt::white;
    std::optional<QColor> m_couleurTexte;
    std::optional<QRectF> m_place;
};
