// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's modal boxes, behind one seam: the windows ask their
// questions and report their failures through a TBoites, so that tests can
// answer without a person. TBoitesEcran is the one the program uses.

#include <QString>

#include <exception>

class TBoites
{
public:
    virtual ~TBoites() = default;

    // The confirmation box; true only when "Oui" was chosen.
    virtual bool confirmer(const QString &question) = 0;

    // The error box, with the message as it was raised (the box itself adds
    // the final full stop where one is due).
    virtual void erreur(const QString &message) = 0;

    // The information box: something the user should know, nothing failed.
    virtual void information(const QString &message) = 0;

    // Runs one handler to completion; a failure that escapes it ends in the
    // error box, never in a crash, and the program goes on.
    template<typename Gestionnaire>
    void proteger(Gestionnaire &&gestionnaire) noexcept
    {
        try {
            gestionnaire();
        } catch (const std::exception &e) {
            signaler(QString::fromUtf8(e.what()));
        } catch (...) {
            signaler(QStringLiteral("Erreur inattendue"));
        }
    }

private:
    void signaler(const QString &message) noexcept
    {
        try {
            erreur(message);
        } catch (...) {}
    }
};
