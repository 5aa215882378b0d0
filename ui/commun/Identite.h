// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every text that names the program, its version and its author, in one
// place, so that whoever distributes KALDIRON can set them.

#include <QString>
#include <QStringList>

namespace Identite {

// Taskbar text and caption of every error box (the trailing blank belongs to it).
inline const QString TitreApplication = QStringLiteral("KALDIRON Version 1.0 ");
inline const QString Version = QStringLiteral("1.0");
inline const QString LigneVersion = QStringLiteral("Version 1.0");

// The author as the credit lines name it: "Logiciel développé par le " + Auteur.
inline const QString Auteur = QStringLiteral("projet KALDIRON");
inline const QString LigneCredit = QStringLiteral("Logiciel développé par le ") + Auteur;
inline const QString Profession = QStringLiteral("Calcul de la clairance de la créatinine");

inline const QString AdresseCourriel = QStringLiteral("contact@example.org");
inline const QString AdresseWeb = QStringLiteral("https://www.example.org");

// The About window's fading lines: what the program is and does.
inline const QStringList Qualifications = {
    QStringLiteral("Estimation de la clairance de la créatinine"),
    QStringLiteral("Cinq formules publiées, pour l'homme et la femme"),
    QStringLiteral("Formule de BJORNSSON"),
    QStringLiteral("Formule de COCKCROFT et GAULT"),
    QStringLiteral("Formule de GATES"),
    QStringLiteral("Formule de JELLIFFE"),
    QStringLiteral("Formule de LEVEY MDRD"),
    QStringLiteral("Résultats en ml/min, calculés en précision étendue"),
    QStringLiteral("Fiche patient imprimable sur une page A4"),
};

} // namespace Identite
