// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One caption as the windows and the printed sheet lay theirs out, a row of
// their tables: what every table says of a caption, in Arial. What a window or
// the sheet knows of a caption beyond it (the member it is reached by, what
// the sheet's value items hold) stands beside it in that table.
//
// Each table says its unit: the windows' boxes are in pixels and their sizes
// character heights in pixels at 96 dpi (Polices::arial), the sheet's boxes in
// millimetres from its band's corner and its sizes in points.

#include <QColor>
#include <QRectF>
#include <QString>

class QLabel;

struct TEtiquette
{
    const char *nom; // the object's name (Latin-1)
    QString texte;
    QRectF place;
    int taille;
    bool gras = false;
    QColor couleur = QColor(); // the text's; without one the parent's (on paper, the system's window text)
    Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter;
    // The box is as wide as the text and one line high, at the edge its
    // alignment names (the right one, for a right-aligned caption).
    bool tailleDuTexte = false;
};

namespace Etiquettes {

// Gives a window's label its row's name, font, colour, alignment and box,
// everything but its text, which it shows as plain text.
void disposer(QLabel &label, const TEtiquette &etiquette);

// A window's label laid out as its row says, its text set by the label's own
// setText (a label that typesets its text hides QLabel's).
template<class Label>
Label *poser(Label *label, const TEtiquette &etiquette)
{
    disposer(*label, etiquette);
    label->setText(etiquette.texte);
    return label;
}

} // namespace Etiquettes
