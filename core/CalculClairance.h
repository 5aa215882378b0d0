// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator state the main window keeps from one computation to the
// next, and one computation of the five clearance estimates and of the three
// estimates of glomerular filtration that laboratories give today.

#include "FichePatient.h"

#include <cstdint>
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

// The three estimates of glomerular filtration in ml/min/1.73 m², from the
// same age, sex, creatinine (and, for MDRD, skin colour) as the five, always
// in this order: CKD-EPI 2021 (Inker et al., N Engl J Med 2021), EKFC
// (Pottel et al., Ann Intern Med 2021, creatinine form) and MDRD for
// IDMS-standardised creatinine (Levey et al., Clin Chem 2007, the 175 form).
struct TDebitsFiltration
{
    double CkdEpi2021 = 0.0;
    double Ekfc = 0.0;
    double Mdrd175 = 0.0;
};

// Each of the three, in the order of TDebitsFiltration: where its estimate is
// kept and its name.
struct TEstimateurActuel
{
    double TDebitsFiltration::*Resultat;
    const char *Libelle; // UTF-8
};

inline constexpr TEstimateurActuel EstimateursActuels[] = {
    {&TDebitsFiltration::CkdEpi2021, "CKD-EPI 2021"},
    {&TDebitsFiltration::Ekfc, "EKFC"},
    {&TDebitsFiltration::Mdrd175, "MDRD IDMS"},
};
inline constexpr int NombreEstimateursActuels = static_cast<int>(std::size(EstimateursActuels));
static_assert(NombreEstimateursActuels * sizeof(double) == sizeof(TDebitsFiltration),
              "every estimate has its row in EstimateursActuels");

// The three were made for adults: below this age none of them applies.
inline constexpr std::int32_t AgeMinimalActuels = 18;
// What the program says in their place below that age.
inline constexpr const char MessageActuelsEnfant[] = "ne s'applique pas avant 18 ans";

enum TGenreIssue { icIgnore, icFait, icEchec };

struct TIssueCalcul
{
    TGenreIssue Genre = icIgnore;
    std::string Message; // for icEchec
    // For icEchec, when the entries explain it: what they were read as
    // (a birth date that gives an age of 0 or below). Told after Message.
    std::string Cause;
};

class TCalculClairance
{
public:
    // One computation. Does nothing (icIgnore) when no birth date is typed;
    // a failure to read the entries leaves the state untouched; a failure
    // inside the estimators keeps the estimates stored before it. The three
    // of TDebitsFiltration come after the five, for the same sex; below
    // AgeMinimalActuels they are not computed but zeroed and said not to
    // apply.
    TIssueCalcul Calculer(const TFichePatient &fiche, const TDateCivile &aujourdhui, const TReglagesDate &reglages,
                          const std::string &separateurDecimal);

    // Zeroes the eight results; the skin factor stays.
    void RemiseAZero();

    double FacteurPeau() const { return m_facteurPeau; }
    const TClairances &Resultats() const { return m_resultats; }
    const TDebitsFiltration &ResultatsActuels() const { return m_actuels; }
    // False when the last computation was for a patient below
    // AgeMinimalActuels: the three then hold 0 and mean nothing.
    bool ActuelsApplicables() const { return m_actuelsApplicables; }

private:
    // Whether the three apply to these entries; zeroes them where they do not.
    bool actuelsApplicables(const TEntreesCalcul &entrees);

    double m_facteurPeau = 0.0;
    TClairances m_resultats;
    TDebitsFiltration m_actuels;
    bool m_actuelsApplicables = true;
};
