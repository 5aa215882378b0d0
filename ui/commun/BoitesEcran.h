// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Boites.h"

class QMessageBox;

// The real boxes: Qt message boxes with the program's captions and buttons,
// centred as every window is (Centrage).
class TBoitesEcran : public TBoites
{
public:
    bool confirmer(const QString &question) override;
    void erreur(const QString &message) override;
    void information(const QString &message) override;

    // The error text as shown: a full stop is appended when the message's
    // last character sorts after "." in the character set. The information
    // box shows its text the same way.
    static QString texteErreur(const QString &message);

    // The boxes, built but not shown (tests look at them).
    static QMessageBox *creerConfirmation(const QString &question);
    static QMessageBox *creerErreur(const QString &message);
    static QMessageBox *creerInformation(const QString &message);
};
