// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Interpretation.h"

#include "core/Kdigo.h"

#include <cmath>
#include <cstdlib>

std::string TexteEntierGroupe(long long valeur, const std::string &separateurMilliers)
{
    const std::string chiffres =
        std::to_string(valeur < 0 ? -static_cast<unsigned long long>(valeur) : static_cast<unsigned long long>(valeur));
    std::string texte = valeur < 0 ? "-" : "";
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            texte += separateurMilliers;
        texte += chiffres[i];
    }
    return texte;
}

// --------------------------------------------------------- plausibility --

TCause PremiereCause(const TEntreesCalcul &e, const TClairances &clairances, const TDebitsFiltration &debits,
                     const TApplicabilites &applicables)
{
    TCause cause;
    cause.Sexe = e.Sexe;
    if (e.Age > AgeHumainMaximal) {
        cause.Genre = cvAnneeNaissance;
        cause.Age = e.Age;
        cause.Annee = e.Naissance.Annee;
        return cause;
    }
    cause.Age = e.AgeExamen;
    if (e.AgeExamen > AgeValideMaximal) {
        cause.Genre = cvGrandAge;
        return cause;
    }
    if (e.AgeExamen < AgeAdulte) {
        cause.Genre = cvEnfant;
        return cause;
    }
    cause.Age = 0;
    // Within these ages only Jelliffe, whose creatinine term alone decides
    // its sign, can fall below 0 (from 84 mg/l in men, 115 in women); the
    // others need ages above 140 years. All five are looked at all the same.
    for (int i = 0; i < NombreEstimateurs; ++i) {
        if (clairances.*Estimateurs[i].Resultat < 0.0) {
            cause.Genre = cvNegative;
            cause.Rang = i;
            return cause;
        }
    }
    bool tropElevee = false;
    for (const TEstimateur &estimateur : Estimateurs)
        tropElevee = tropElevee || clairances.*estimateur.Resultat > EstimationMaximale;
    for (int i = 0; i < NombreEstimateursActuels; ++i)
        tropElevee = tropElevee || (applicables.at(static_cast<std::size_t>(i)) &&
                                    debits.*EstimateursActuels[i].Resultat > EstimationMaximale);
    if (tropElevee)
        cause.Genre = cvTropElevee;
    return cause;
}

TCause PremiereCause(const TCalculClairance &calcul)
{
    if (!calcul.Entrees())
        return {};
    return PremiereCause(*calcul.Entrees(), calcul.Resultats(), calcul.ResultatsActuels(), calcul.ActuelsApplicables());
}

namespace {

// "1 an", "12 ans", "moins d'un an".
std::string texteAge(std::int32_t age, const std::string &separateurMilliers)
{
    if (age < 1)
        return "moins d'un an";
    return TexteEntierGroupe(age, separateurMilliers) + (age == 1 ? " an" : " ans");
}

std::string patient(TSexe sexe)
{
    return sexe == sxFeminin ? "Patiente de " : "Patient de ";
}

} // namespace

std::string TexteCause(const TCause &cause, const std::string &nomEstimation, const TSeparateurs &separateurs)
{
    switch (cause.Genre) {
    case cvAucune:
        break;
    case cvAnneeNaissance:
        return "Âge de " + texteAge(cause.Age, separateurs.Milliers) + " : vérifiez l'année de naissance (lue " +
               std::to_string(cause.Annee) + ")";
    case cvGrandAge:
        return patient(cause.Sexe) + texteAge(cause.Age, separateurs.Milliers) +
               " : ces formules ne sont pas validées au-delà de " + std::to_string(AgeValideMaximal) + " ans";
    case cvEnfant: {
        std::string texte = patient(cause.Sexe) + texteAge(cause.Age, separateurs.Milliers) +
                            " : ces formules sont établies chez l'adulte";
        const TEstimateurActuel &ekfc = EstimateursActuels[RangEkfc];
        if (cause.Age >= ekfc.AgeMinimal)
            texte += std::string(", sauf ") + ekfc.Libelle + " (dès " + std::to_string(ekfc.AgeMinimal) + " ans)";
        return texte;
    }
    case cvNegative:
        return nomEstimation + " négative : créatinine hors du domaine de la formule";
    case cvTropElevee:
        return "Estimation de plus de " +
               TexteEntierGroupe(static_cast<long long>(EstimationMaximale), separateurs.Milliers) +
               " ml/min : vérifiez le poids et la créatinine";
    }
    return {};
}

std::string TexteNonApplicables(const TApplicabilites &applicables)
{
    // By the age they apply from, the highest first.
    std::string texte;
    std::int32_t agePrecedent = -1;
    for (std::int32_t age : {AgeAdulte, EstimateursActuels[RangEkfc].AgeMinimal}) {
        if (age == agePrecedent)
            continue;
        agePrecedent = age;
        std::vector<const char *> noms;
        for (int i = 0; i < NombreEstimateursActuels; ++i) {
            if (!applicables.at(static_cast<std::size_t>(i)) && EstimateursActuels[i].AgeMinimal == age)
                noms.push_back(EstimateursActuels[i].Libelle);
        }
        if (noms.empty())
            continue;
        std::string groupe;
        for (std::size_t i = 0; i < noms.size(); ++i) {
            groupe += i == 0 ? "" : i + 1 == noms.size() ? " et " : ", ";
            groupe += noms[i];
        }
        const std::string avant = " pas avant " + std::to_string(age) + " ans";
        if (texte.empty())
            texte = groupe + (noms.size() > 1 ? " ne s'appliquent" : " ne s'applique") + avant;
        else
            texte += ", " + groupe + avant;
    }
    return texte;
}

// ---------------------------------------------------------------- stage --

long long ArrondiDfg(double valeur)
{
    return std::llround(valeur);
}

TStadeReference StadeDeReference(const TDebitsFiltration &debits, const TApplicabilites &applicables)
{
    TStadeReference stade;
    // CKD-EPI 2021 where it applies, otherwise EKFC.
    for (int rang : {RangCkdEpi2021, RangEkfc}) {
        if (applicables.at(static_cast<std::size_t>(rang))) {
            stade.Rang = rang;
            break;
        }
    }
    if (stade.Rang < 0)
        return stade;
    stade.Existe = true;
    stade.Valeur = ArrondiDfg(debits.*EstimateursActuels[stade.Rang].Resultat);
    stade.Stade = CategorieDebit(static_cast<double>(stade.Valeur));
    for (int i = 0; i < NombreEstimateursActuels; ++i) {
        if (i == stade.Rang || !applicables.at(static_cast<std::size_t>(i)))
            continue;
        const long long valeur = ArrondiDfg(debits.*EstimateursActuels[i].Resultat);
        stade.Autres.push_back({i, valeur, CategorieDebit(static_cast<double>(valeur))});
    }
    return stade;
}

TStadeReference StadeDeReference(const TCalculClairance &calcul)
{
    if (!calcul.Entrees())
        return {};
    return StadeDeReference(calcul.ResultatsActuels(), calcul.ActuelsApplicables());
}

namespace {

std::string uniteDfg(const TSeparateurs &separateurs)
{
    return "ml/min/1" + separateurs.Decimal + "73 m²";
}

} // namespace

std::string TexteStade(const TStadeReference &stade, const TSeparateurs &separateurs)
{
    if (!stade.Existe)
        return "Aucun stade : aucune des trois équations ne s'applique avant " +
               std::to_string(EstimateursActuels[RangEkfc].AgeMinimal) + " ans";
    return std::string("Stade ") + CategoriesDebit[stade.Stade].Nom + " selon " +
           EstimateursActuels[stade.Rang].Libelle + " (" + TexteEntierGroupe(stade.Valeur, separateurs.Milliers) + " " +
           uniteDfg(separateurs) + ")";
}

int StadeCreatCystatine(double creatCystatine)
{
    return CategorieDebit(static_cast<double>(ArrondiDfg(creatCystatine)));
}

std::string TexteStadeCreatCystatine(double creatCystatine, const TStadeReference &creatinine,
                                     const TSeparateurs &separateurs)
{
    const int stade = StadeCreatCystatine(creatCystatine);
    std::string texte = std::string("Stade ") + CategoriesDebit[stade].Nom +
                        " selon CKD-EPI 2021 créatinine–cystatine C (" +
                        TexteEntierGroupe(ArrondiDfg(creatCystatine), separateurs.Milliers) + " " +
                        uniteDfg(separateurs) + "), que préfère KDIGO 2024";
    if (!creatinine.Existe)
        return texte;
    texte += std::string(" ; ") + EstimateursActuels[creatinine.Rang].Libelle + " par la créatinine seule : ";
    if (creatinine.Stade == stade)
        return texte + "même stade";
    return texte + "stade " + CategoriesDebit[creatinine.Stade].Nom + " (" +
           TexteEntierGroupe(creatinine.Valeur, separateurs.Milliers) + ")";
}

std::string TexteAccordStade(const TStadeReference &stade, const TSeparateurs &separateurs)
{
    if (!stade.Existe)
        return {};
    if (stade.Autres.empty()) {
        // Only EKFC applies: the other two are for adults.
        TApplicabilites applicables{};
        applicables.at(static_cast<std::size_t>(stade.Rang)) = true;
        return TexteNonApplicables(applicables);
    }
    bool tousPareils = true;
    for (const TStadeReference::TAutre &autre : stade.Autres)
        tousPareils = tousPareils && autre.Stade == stade.Stade;
    std::string texte;
    if (tousPareils) {
        for (std::size_t i = 0; i < stade.Autres.size(); ++i) {
            texte += i == 0 ? "" : " et ";
            texte += EstimateursActuels[stade.Autres[i].Rang].Libelle;
        }
        return texte + " : même stade";
    }
    for (const TStadeReference::TAutre &autre : stade.Autres) {
        texte += texte.empty() ? "" : " ; ";
        texte += std::string(EstimateursActuels[autre.Rang].Libelle) + " : ";
        if (autre.Stade == stade.Stade)
            texte += "même stade";
        else
            texte += std::string("stade ") + CategoriesDebit[autre.Stade].Nom + " (" +
                     TexteEntierGroupe(autre.Valeur, separateurs.Milliers) + ")";
    }
    return texte;
}
