// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window computes and shows, kept out of programform.h so that
// the files that include the window do not include the computation: read by
// the window's two source files alone.

#include "core/CalculClairance.h"
#include "ui/commun/PresentationEstimateurs.h"
#include "ui/programme/DossierPatient.h"
#include "ui/programme/programform.h"

#include <QString>

#include <array>
#include <optional>
#include <string>

class QLabel;
class TFlatEdit;

// The results the window shows, as the computation that gave them left
// them. The result fields, the bars, the warning line and the tooltips are
// drawn from it; the sheet, the copy, the PDF and "Équations actuelles"
// take it through resultatsAJour() alone.
struct Tprogramform::TResultatsAffiches
{
    // The entries they were computed from, and the ages they took.
    TCalculAffiche calcul;
    // What the computation read of them (age at the examination, weight,
    // creatinine, sex), and what it was run with: "Équations actuelles"
    // computes the same way from them.
    std::optional<TEntreesCalcul> entrees;
    TDateCivile jour;
    TDateCivile examen;
    TReglagesDate reglages;
    std::string separateur;
    // The five in ml/min, which the bars show, and their texts, which the
    // result fields show, by row of Presentations.
    TClairances valeurs;
    std::array<QString, NombrePresentations> textes;
    // The first cause that makes them or their entries implausible, as the
    // warning line says it; empty when there is none.
    QString avertissement;
};

// What may leave the window, once brought up to date.
struct Tprogramform::TSortie
{
    // False when a computation was needed and failed: its box has been
    // shown, and nothing at all goes out.
    bool possible = false;
    // The results that go out beside the entries shown; none while none is
    // shown, or while the birth date is erased beside those of another one.
    std::optional<TResultatsAffiches> resultats;

    const TResultatsAffiches *sortants() const { return resultats ? &*resultats : nullptr; }
};

struct Tprogramform::TEtat
{
    // The computation, run by calculer() alone; nothing reads its results
    // but the computation that has just run.
    TCalculClairance calcul;
    // The results shown: set by montrerResultats() alone, from a computation
    // that succeeded or to none ("Nouveau").
    std::optional<TResultatsAffiches> affiches;
    // Each estimator's result field and caption, by its row in Presentations.
    std::array<TFlatEdit *, NombrePresentations> champsResultat{};
    std::array<QLabel *, NombrePresentations> legendesResultat{};
};
