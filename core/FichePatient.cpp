// SPDX-License-Identifier: GPL-3.0-or-later
#include "FichePatient.h"

#include "Conversions.h"

#include <limits>

namespace {

std::string messageAvecTexte(const char *avant, const std::string &texte, const char *apres)
{
    return std::string(avant) + texte + apres;
}

} // namespace

bool DateNaissanceVide(const TFichePatient &fiche)
{
    return fiche.TexteNaissance == TexteNaissanceVide;
}

TLectureAge CalculerAge(const std::string &texteNaissance, const TDateCivile &aujourdhui, const TReglagesDate &reglages)
{
    TLectureAge lecture;
    TDateCivile naissance;
    if (!Conversions::LireDateCourte(texteNaissance, reglages, aujourdhui, naissance)) {
        lecture.Message = messageAvecTexte("'", texteNaissance, "' n'est pas une date correcte");
        return lecture;
    }
    // Only the years count: day and month of both dates play no part.
    const std::int64_t age = static_cast<std::int64_t>(aujourdhui.Annee) - naissance.Annee;
    if (age < std::numeric_limits<std::int32_t>::min() || age > std::numeric_limits<std::int32_t>::max()) {
        lecture.Message = MessageDepassementEntier;
        return lecture;
    }
    lecture.Age = static_cast<std::int32_t>(age);
    lecture.Reussi = true;
    return lecture;
}

TLectureFiche LireFiche(const TFichePatient &fiche, const TDateCivile &aujourdhui, const TReglagesDate &reglages,
                        const std::string &separateurDecimal)
{
    TLectureFiche lecture;

    const TLectureAge age = CalculerAge(fiche.TexteNaissance, aujourdhui, reglages);
    if (!age.Reussi) {
        lecture.Message = age.Message;
        return lecture;
    }
    lecture.Entrees.Age = age.Age;

    if (!Conversions::LireEntier(fiche.TextePoids, lecture.Entrees.Poids)) {
        lecture.Message = messageAvecTexte("'", fiche.TextePoids, "' n'est pas une valeur enti\xC3\xA8re correcte");
        return lecture;
    }

    if (!Conversions::LireDecimal(fiche.TexteCreat, separateurDecimal, lecture.Entrees.Creat)) {
        lecture.Message =
            messageAvecTexte("'", fiche.TexteCreat, "' n'est pas une valeur en virgule flottante correcte");
        return lecture;
    }

    if (fiche.TexteSexe == "Masculin")
        lecture.Entrees.Sexe = sxMasculin;
    else if (fiche.TexteSexe == "F\xC3\xA9minin")
        lecture.Entrees.Sexe = sxFeminin;
    else
        lecture.Entrees.Sexe = sxInconnu;

    lecture.Reussi = true;
    return lecture;
}

double FacteurDePeau(const std::string &textePeau, double facteurPrecedent)
{
    if (textePeau == "Blanche")
        return 1.0;
    if (textePeau == "Noire")
        return FacteurPeauNoire;
    return facteurPrecedent;
}
