// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a drug's dose is adjusted on, beside the estimates: the creatinine as
// laboratories report it (µmol/l, mg/l, mg/dl), the height, and from them
// and the weight the body mass index, the body surface, the filtration rate
// in ml/min rather than per 1.73 m², Cockcroft and Gault with the ideal and
// the adjusted weight, and the bedside Schwartz equation for children.
// Nothing here consults a window, a clock or the locale: the caller hands in
// the texts and the decimal separator.

#include "core/FichePatient.h"

#include <cstdint>
#include <iterator>
#include <string>

// The units of the creatinine, in the order of the list that offers them.
enum TUniteCreat { ucMicromolesParLitre, ucMgParLitre, ucMgParDecilitre };

// Each unit and its name (UTF-8), in the order of TUniteCreat.
struct TUniteCreatinine
{
    TUniteCreat Unite;
    const char *Libelle;
};

inline constexpr TUniteCreatinine UnitesCreat[] = {
    {ucMicromolesParLitre, "\xC2\xB5mol/l"},
    {ucMgParLitre, "mg/l"},
    {ucMgParDecilitre, "mg/dl"},
};
inline constexpr int NombreUnitesCreat = static_cast<int>(std::size(UnitesCreat));

// From one unit to another through mg/l: 1 mg/dl = 10 mg/l = 88.4 µmol/l
// (the molar mass of creatinine, 113.12 g/mol, rounded as laboratories do).
inline constexpr double MicromolesParMg = 8.84; // µmol/l in one mg/l
double CreatEnMgParLitre(double valeur, TUniteCreat unite);
double CreatDepuisMgParLitre(double mgParLitre, TUniteCreat unite);

// A creatinine in mg/l as the entry texts write it, which the reading of the
// entries (LireFiche) reads back as exactly this value: the shortest decimal
// text that does, with the locale's separator.
std::string TexteCreatExact(double mgParLitre, const std::string &separateurDecimal);

// What is accepted: a creatinine above 0 and up to 2,000 µmol/l; a height
// from 40 to 250 cm.
inline constexpr double CreatMaximaleMicromoles = 2000.0;
inline constexpr double TailleMinimale = 40.0;
inline constexpr double TailleMaximale = 250.0;

// One entry read: its value (the creatinine in mg/l, the height in cm), or
// why there is none. An empty height is no error: it is not given.
struct TLectureMesure
{
    bool Reussi = false;
    bool Donnee = false; // false: left empty (for the height)
    double Valeur = 0.0;
    std::string Message; // when not Reussi (UTF-8)
};

// The message of an entry that reads as no number (UTF-8).
inline constexpr const char MessageNonNombre[] = "Ce n'est pas un nombre";
// True for a text of blanks only: an entry left empty.
bool EntreeVide(const std::string &texte);

// The bounds of a decimal entry, each with its reader's message (UTF-8): a
// value below `Minimum` (or equal to it when `MinimumExclu`) says
// `SousMinimum`, one above `Maximum` says `AuDessusMaximum`. An entry left
// empty says `Vide`, or is not given (Reussi, not Donnee) when `Vide` is
// null.
struct TBornesMesure
{
    const char *Vide;
    double Minimum;
    bool MinimumExclu;
    std::string SousMinimum;
    double Maximum;
    std::string AuDessusMaximum;
};

// A decimal entry (the locale's separator) within its bounds: its value as
// typed, or the message of the first rule it breaks (empty, not a number,
// below, above).
TLectureMesure LireMesureBornee(const std::string &texte, const std::string &separateurDecimal,
                                const TBornesMesure &bornes);

// "Au-delà de 10 mg/l": a value above `maximum`, said in `unite`.
std::string MessageAuDela(double maximum, const std::string &unite);

TLectureMesure LireCreatinine(const std::string &texte, TUniteCreat unite, const std::string &separateurDecimal);
TLectureMesure LireTaille(const std::string &texte, const std::string &separateurDecimal);

// Body mass index, kg/m².
double IndiceMasseCorporelle(double poidsKg, double tailleCm);

// Body surface, m², by Du Bois and Du Bois (Arch Intern Med 1916;17:863):
// 0.007184 × W^0.425 × H^0.725.
double SurfaceDuBois(double poidsKg, double tailleCm);

// An estimate in ml/min/1.73 m² brought to the patient's surface, in ml/min.
double DebitDesindexe(double debitIndexe, double surfaceM2);

// The ideal weight of Devine (Drug Intell Clin Pharm 1974;8:650), kg: 50 for
// men, 45.5 for women, plus 2.3 kg for each inch (2.54 cm) above five feet
// (152.4 cm), taken the same way below it as peers do. It is an adult's:
// none below AgeMinimalPoidsIdeal, nor where it would come to 0 or below.
inline constexpr std::int32_t AgeMinimalPoidsIdeal = 18;
struct TPoidsIdeal
{
    bool Defini = false;
    double Kg = 0.0;
};
TPoidsIdeal PoidsIdealDevine(TSexe sexe, std::int32_t age, double tailleCm);

// The adjusted weight, ideal + 0.4 × (total − ideal), and whether it is
// the one to use: a total above the ideal by more than 20 %.
double PoidsAjuste(double totalKg, double idealKg);
bool PoidsAjusteIndique(double totalKg, double idealKg);

// Cockcroft and Gault (Nephron 1976;16:31) with any weight, ml/min:
// (140 − age) × W / (7.2 × Scr in mg/l), × 0.85 for women.
double CockcroftPoids(TSexe sexe, std::int32_t age, double poidsKg, double creatMgParLitre);

// Bedside Schwartz (Schwartz et al., J Am Soc Nephrol 2009;20:629), ml/min/
// 1.73 m²: 0.413 × height in cm / Scr in mg/dl; for children from 1 to 17
// years.
inline constexpr std::int32_t AgeMinimalSchwartz = 1;
inline constexpr std::int32_t AgeMaximalSchwartz = 17;
bool SchwartzApplicable(std::int32_t age);
double SchwartzChevet(double tailleCm, double creatMgParLitre);
