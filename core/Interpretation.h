// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the numbers of one computation mean, as a careful colleague would say
// it beside them: the first cause that makes entries or results implausible
// (the values themselves stay as computed: none is clamped or hidden), and
// the stage of chronic kidney disease by the reference equation. Texts are
// French (UTF-8), with the separators the caller hands in.

#include "core/CalculClairance.h"
#include "core/FichePatient.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

// The locale's number separators (UTF-8).
struct TSeparateurs
{
    std::string Decimal = ",";
    std::string Milliers = " ";
};

// An integer with its digits grouped by three ("1 832", "-2 029").
std::string TexteEntierGroupe(long long valeur, const std::string &separateurMilliers);

// --------------------------------------------------------- plausibility --

// The limits, each from a publication or a peer (the README lists them):
// no human has been documented older than 122 years (Jeanne Calment,
// 1875-1997): above, the birth year is mistyped;
inline constexpr std::int32_t AgeHumainMaximal = 122;
// kidney.epi refuses ages above 100 years with a warning
// (service.check_plausibility.age, max_age = 100);
inline constexpr std::int32_t AgeValideMaximal = 100;
// every creatinine equation here is made for adults, EKFC alone from 2 years;
inline constexpr std::int32_t AgeAdulte = 18;
// the thresholds that define glomerular hyperfiltration range from 90.7 to
// 175 ml/min/1.73 m² (median 135) in the studies that set one (Cachat et
// al., Clin J Am Soc Nephrol 2015;10:382-9): 250 ml/min is well beyond them,
// a judgement rather than a published cut-off.
inline constexpr double EstimationMaximale = 250.0;

enum TGenreCause {
    cvAucune,         // nothing to say
    cvAnneeNaissance, // an age beyond any human's: the birth year is mistyped
    cvGrandAge,       // above AgeValideMaximal
    cvEnfant,         // below AgeAdulte
    cvNegative,       // an estimate below 0: the creatinine is outside its formula's domain
    cvTropElevee,     // an estimate above EstimationMaximale
};

struct TCause
{
    TGenreCause Genre = cvAucune;
    std::int32_t Age = 0;   // cvAnneeNaissance: the five's age; cvGrandAge, cvEnfant: the age at the examination
    std::int32_t Annee = 0; // cvAnneeNaissance: the birth year read
    TSexe Sexe = sxInconnu; // cvGrandAge, cvEnfant
    int Rang = -1;          // cvNegative: the estimate's row in Estimateurs
};

// The first cause that applies, in this order: the birth year, the age above
// the equations' validation, a child, a negative estimate, an estimate above
// EstimationMaximale (any of the five, or of the three that apply).
TCause PremiereCause(const TEntreesCalcul &entrees, const TClairances &clairances, const TDebitsFiltration &debits,
                     const TApplicabilites &applicables);
// The same for a computation's state; no cause without entries.
TCause PremiereCause(const TCalculClairance &calcul);

// The one line that says it ("Âge de 1 832 ans : vérifiez l'année de
// naissance (lue 195)"); `nomEstimation` names the estimate of cvNegative
// as the window writes it. Empty for cvAucune.
std::string TexteCause(const TCause &cause, const std::string &nomEstimation, const TSeparateurs &separateurs);

// Those of the three that do not apply, with the age each applies from:
// "CKD-EPI 2021 et MDRD IDMS ne s'appliquent pas avant 18 ans", below 2 years
// "... ne s'appliquent pas avant 18 ans, EKFC pas avant 2 ans". Empty when
// all three apply.
std::string TexteNonApplicables(const TApplicabilites &applicables);

// ---------------------------------------------------------------- stage --

// The stage is the KDIGO category of filtration (CategoriesDebit, Kdigo.h)
// of the value as laboratories report it.

// A value of filtration as laboratories report it: to the unit, half away
// from zero.
long long ArrondiDfg(double valeur);

// The stage a physician reads: by CKD-EPI 2021 from 18 years, by EKFC from 2
// to 17 (the only one of the three that applies there); and whether the
// other two that apply fall in the same stage.
struct TStadeReference
{
    bool Existe = false;  // false below 2 years or without a computation
    int Rang = -1;        // the reference's row in EstimateursActuels
    long long Valeur = 0; // to the unit
    int Stade = 0;        // row in CategoriesDebit (Kdigo.h)
    struct TAutre
    {
        int Rang;
        long long Valeur;
        int Stade;
    };
    // The other two, in the order of EstimateursActuels, where they apply.
    std::vector<TAutre> Autres;
};

TStadeReference StadeDeReference(const TDebitsFiltration &debits, const TApplicabilites &applicables);
TStadeReference StadeDeReference(const TCalculClairance &calcul);

// "Stade G3a selon CKD-EPI 2021 (52 ml/min/1,73 m²)", or why there is none.
std::string TexteStade(const TStadeReference &stade, const TSeparateurs &separateurs);
// Whether the other two agree: "EKFC et MDRD IDMS : même stade", "EKFC :
// même stade ; MDRD IDMS : G2 (61)", or, from 2 to 17 years, that the other
// two do not apply before 18 years. Empty without a stage.
std::string TexteAccordStade(const TStadeReference &stade, const TSeparateurs &separateurs);

// With a cystatin C the stage is that of CKD-EPI 2021 from the creatinine
// and the cystatin C (`creatCystatine`, ml/min/1.73 m²), the estimate KDIGO
// 2024 prefers, and the line says whether the creatinine's own reference
// (`creatinine`) falls in it: "Stade G2 selon CKD-EPI 2021 créatinine–cystatine
// C (84 ml/min/1,73 m²), que préfère KDIGO 2024 ; CKD-EPI 2021 par la
// créatinine seule : stade G3a (58)" (or "même stade").
int StadeCreatCystatine(double creatCystatine);
std::string TexteStadeCreatCystatine(double creatCystatine, const TStadeReference &creatinine,
                                     const TSeparateurs &separateurs);
