// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator state the main window keeps from one computation to the
// next, and one computation of the five clearance estimates.

#include "FichePatient.h"

#include <iterator>
#include <string>

// The five estimates in ml/min, always in this order.
struct TClairances
{
    double Bjornsson = 0.0;
    double Cockcroft = 0.0;
    double Gates = 0.0;
    double Jelliffe = 0.0;
    double Levey = 0.0;
};

// Each estimator, in the order of TClairances: where its estimate is kept and
// the label of its bar. The formulas themselves are written out per sex in
// CalculClairance.cpp, each in its own strict order of evaluation.
struct TEstimateur
{
    double TClairances::*Resultat;
    const char *Libelle;
};

inline constexpr TEstimateur Estimateurs[] = {
    {&TClairances::Bjornsson, "BJORNSSON"}, {&TClairances::Cockcroft, "COCKCROFT"}, {&TClairances::Gates, "GATES"},
    {&TClairances::Jelliffe, "JELLIFFE"},   {&TClairances::Levey, "LEVEY MDRD"},
};
inline constexpr int NombreEstimateurs = static_cast<int>(std::size(Estimateurs));
static_assert(NombreEstimateurs * sizeof(double) == sizeof(TClairances), "every estimate has its row in Estimateurs");

enum TGenreIssue { icIgnore, icFait, icEchec };

struct TIssueCalcul
{
    TGenreIssue Genre = icIgnore;
    std::string Message; // for icEchec
};

class TCalculClairance
{
public:
    // One computation. Does nothing (icIgnore) when no birth date is typed;
    // a failure to read the entries leaves the state untouched; a failure
    // inside the estimators keeps the estimates stored before it.
    TIssueCalcul Calculer(const TFichePatient &fiche, const TDateCivile &aujourdhui, const TReglagesDate &reglages,
                          const std::string &separateurDecimal);

    // Zeroes the five results; the skin factor stays.
    void RemiseAZero();

    double FacteurPeau() const { return m_facteurPeau; }
    const TClairances &Resultats() const { return m_resultats; }

private:
    double m_facteurPeau = 0.0;
    TClairances m_resultats;
};
