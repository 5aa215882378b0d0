// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Posologie.h"

#include "core/Conversions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

const char *const MessageCreatVide = "Cr\xC3\xA9"
                                     "atinine \xC3\xA0 saisir";
const char *const MessageCreatNonPositive = "La cr\xC3\xA9"
                                            "atinine doit \xC3\xAAtre sup\xC3\xA9rieure \xC3\xA0 0";
const char *const MessageTaille = "La taille doit \xC3\xAAtre comprise entre 40 et 250 cm";

// The highest creatinine accepted, said in µmol/l, with its value in the
// unit typed after it when it is another, at the decimals that unit is
// reported with: 2000 µmol/l = 226.2 mg/l = 22.62 mg/dl.
std::string messageCreatTropHaute(TUniteCreat unite, const std::string &separateurDecimal)
{
    const std::string message = "Au-del\xC3\xA0 de 2000 \xC2\xB5mol/l";
    switch (unite) {
    case ucMgParLitre:
        return message + " (226" + separateurDecimal + "2 mg/l)";
    case ucMgParDecilitre:
        return message + " (22" + separateurDecimal + "62 mg/dl)";
    case ucMicromolesParLitre:
        break;
    }
    return message;
}

} // namespace

bool EntreeVide(const std::string &texte)
{
    return texte.find_first_not_of(" \t") == std::string::npos;
}

double CreatEnMgParLitre(double valeur, TUniteCreat unite)
{
    // µmol/l ÷ 8.84 rather than × (10 ÷ 88.4): one rounding each way.
    switch (unite) {
    case ucMicromolesParLitre:
        return valeur / MicromolesParMg;
    case ucMgParDecilitre:
        return valeur * 10.0;
    case ucMgParLitre:
        break;
    }
    return valeur;
}

double CreatDepuisMgParLitre(double mgParLitre, TUniteCreat unite)
{
    switch (unite) {
    case ucMicromolesParLitre:
        return mgParLitre * MicromolesParMg;
    case ucMgParDecilitre:
        return mgParLitre / 10.0;
    case ucMgParLitre:
        break;
    }
    return mgParLitre;
}

std::string TexteCreatExact(double mgParLitre, const std::string &separateurDecimal)
{
    char tampon[64];
    const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, mgParLitre, std::chars_format::fixed);
    std::string texte = erreur == std::errc() ? std::string(tampon, fin) : std::string("0");
    const std::string::size_type point = texte.find('.');
    if (point != std::string::npos)
        texte.replace(point, 1, separateurDecimal);
    return texte;
}

TLectureMesure LireMesureBornee(const std::string &texte, const std::string &separateurDecimal,
                                const TBornesMesure &bornes)
{
    TLectureMesure lecture;
    if (EntreeVide(texte)) {
        if (bornes.Vide)
            lecture.Message = bornes.Vide;
        else
            lecture.Reussi = true;
        return lecture;
    }
    double valeur = 0.0;
    if (!Conversions::LireDecimal(texte, separateurDecimal, valeur)) {
        lecture.Message = MessageNonNombre;
        return lecture;
    }
    lecture.Donnee = true;
    if (valeur < bornes.Minimum || (bornes.MinimumExclu && valeur == bornes.Minimum)) {
        lecture.Message = bornes.SousMinimum;
        return lecture;
    }
    if (valeur > bornes.Maximum) {
        lecture.Message = bornes.AuDessusMaximum;
        return lecture;
    }
    lecture.Reussi = true;
    lecture.Valeur = valeur;
    return lecture;
}

std::string MessageAuDela(double maximum, const std::string &unite)
{
    char tampon[32];
    const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, maximum);
    const std::string limite = erreur == std::errc() ? std::string(tampon, fin) : std::string();
    return "Au-del\xC3\xA0 de " + limite + ' ' + unite;
}

TLectureMesure LireCreatinine(const std::string &texte, TUniteCreat unite, const std::string &separateurDecimal)
{
    // The highest creatinine is set in µmol/l, whatever the unit typed: it is
    // compared after the reading.
    TLectureMesure lecture = LireMesureBornee(
        texte, separateurDecimal,
        {MessageCreatVide, 0.0, true, MessageCreatNonPositive, std::numeric_limits<double>::infinity(), std::string()});
    if (!lecture.Reussi)
        return lecture;
    const double valeur = lecture.Valeur;
    const double mgParLitre = CreatEnMgParLitre(valeur, unite);
    // Compared in µmol/l, the unit the limit is set in: 2000 µmol/l typed is
    // accepted as typed, not through the rounding of the way to mg/l.
    const double micromoles =
        unite == ucMicromolesParLitre ? valeur : CreatDepuisMgParLitre(mgParLitre, ucMicromolesParLitre);
    if (micromoles > CreatMaximaleMicromoles) {
        lecture.Reussi = false;
        lecture.Message = messageCreatTropHaute(unite, separateurDecimal);
        return lecture;
    }
    lecture.Valeur = mgParLitre;
    return lecture;
}

TLectureMesure LireTaille(const std::string &texte, const std::string &separateurDecimal)
{
    return LireMesureBornee(texte, separateurDecimal,
                            {nullptr, TailleMinimale, false, MessageTaille, TailleMaximale, MessageTaille});
}

double IndiceMasseCorporelle(double poidsKg, double tailleCm)
{
    const double metres = tailleCm / 100.0;
    return poidsKg / (metres * metres);
}

double SurfaceDuBois(double poidsKg, double tailleCm)
{
    return 0.007184 * std::pow(poidsKg, 0.425) * std::pow(tailleCm, 0.725);
}

double DebitDesindexe(double debitIndexe, double surfaceM2)
{
    return debitIndexe * surfaceM2 / 1.73;
}

TPoidsIdeal PoidsIdealDevine(TSexe sexe, std::int32_t age, double tailleCm)
{
    if (age < AgeMinimalPoidsIdeal || sexe == sxInconnu)
        return {};
    const double base = sexe == sxMasculin ? 50.0 : 45.5;
    const double kg = base + 2.3 * ((tailleCm - 152.4) / 2.54);
    if (kg <= 0.0)
        return {};
    return {true, kg};
}

double PoidsAjuste(double totalKg, double idealKg)
{
    return idealKg + 0.4 * (totalKg - idealKg);
}

bool PoidsAjusteIndique(double totalKg, double idealKg)
{
    return totalKg > 1.2 * idealKg;
}

double CockcroftPoids(TSexe sexe, std::int32_t age, double poidsKg, double creatMgParLitre)
{
    const double clairance = (140.0 - age) * poidsKg / (7.2 * creatMgParLitre);
    return sexe == sxFeminin ? clairance * 0.85 : clairance;
}

bool SchwartzApplicable(std::int32_t age)
{
    return age >= AgeMinimalSchwartz && age <= AgeMaximalSchwartz;
}

double SchwartzChevet(double tailleCm, double creatMgParLitre)
{
    return 0.413 * tailleCm / (creatMgParLitre / 10.0);
}
