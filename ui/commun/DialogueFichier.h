// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The file dialog behind a seam, as the boxes are (TBoites): the windows ask
// where to save through a TDialogueFichier, so that tests can answer without
// a person. TDialogueFichierEcran is the one the program uses.

#include <QString>

class QWidget;

// What the window asks: the dialog's title, the file it proposes (its folder
// and name) and the kinds of file it offers.
struct TDemandeEnregistrement
{
    QString titre;
    QString cheminPropose;
    QString filtre;
    QString suffixe; // added to a name typed without one
};

class TDialogueFichier
{
public:
    virtual ~TDialogueFichier() = default;

    // The file chosen to save into; empty when the user cancelled. Choosing
    // an existing file has already been confirmed in the dialog itself.
    virtual QString cheminEnregistrement(QWidget *parent, const TDemandeEnregistrement &demande) = 0;
};
