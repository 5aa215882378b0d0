// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculClairance.h"

#include <cmath>
#include <cstdint>
#include <limits>

// Each estimate is evaluated in extended precision (long double, 64-bit
// significand), strictly left to right as its formula is written, and
// rounded to double once, when it is stored.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the estimators need a long double with a 64-bit significand");

namespace {

using Etendu = long double;

const char *const MessageDivisionParZero = "Division par z\xC3\xA9ro en virgule flottante";
const char *const MessageOperationIncorrecte = "Op\xC3\xA9ration en virgule flottante incorrecte";
const char *const MessageDepassement = "D\xC3\xA9passement de capacit\xC3\xA9 en virgule flottante";
const char *const MessageDepassementEntier = "D\xC3\xA9passement de capacit\xC3\xA9 d'entier";

struct EchecCalcul
{
    const char *message;
};

Etendu diviser(Etendu dividende, Etendu diviseur)
{
    if (diviseur == 0.0L)
        throw EchecCalcul{MessageDivisionParZero};
    return dividende / diviseur;
}

// x^p as e^(p × ln x), each step in extended precision.
Etendu puissance(Etendu x, Etendu p)
{
    if (x == 0.0L)
        throw EchecCalcul{MessageDivisionParZero};
    if (x < 0.0L)
        throw EchecCalcul{MessageOperationIncorrecte};
    const Etendu logarithme = std::log(x);
    const Etendu produit = p * logarithme;
    return std::exp(produit);
}

// (140 − A) × W in signed 32-bit arithmetic; a product outside that range is
// a failure rather than a wrapped-around value.
Etendu produitEntier(std::int32_t a, std::int32_t b)
{
    const std::int64_t produit = static_cast<std::int64_t>(a) * b;
    if (produit < std::numeric_limits<std::int32_t>::min() || produit > std::numeric_limits<std::int32_t>::max())
        throw EchecCalcul{MessageDepassementEntier};
    return static_cast<Etendu>(static_cast<std::int32_t>(produit));
}

double stocker(Etendu valeur)
{
    if (std::isnan(valeur))
        throw EchecCalcul{MessageOperationIncorrecte};
    const double arrondi = static_cast<double>(valeur);
    if (std::isinf(arrondi))
        throw EchecCalcul{MessageDepassement};
    return arrondi;
}

void calculerHommes(const TEntreesCalcul &e, double facteurPeau, TClairances &r)
{
    const Etendu A = e.Age;
    const Etendu W = e.Poids;
    const Etendu S = e.Creat;
    const Etendu F = facteurPeau;

    r.Bjornsson = stocker(diviser((27.0L - A * 0.173L) * W * 0.07L, S) * 10.0L);
    r.Cockcroft = stocker(diviser(produitEntier(140 - e.Age, e.Poids), 7.2L * S));
    {
        const Etendu G = 89.4L * puissance(S / 10.0L, -1.2L);
        r.Gates = stocker(puissance(S / 10.0L, -1.1L) * 0.447L * static_cast<Etendu>(55 - e.Age) + G);
    }
    r.Jelliffe = stocker(diviser(100.0L, S) * 10.0L - 12.0L);
    {
        const Etendu L = 186.3L * puissance(S / 100.0L * 10.0L, -1.154L);
        r.Levey = stocker(puissance(A, -0.203L) * L * F);
    }
}

void calculerFemmes(const TEntreesCalcul &e, double facteurPeau, TClairances &r)
{
    const Etendu A = e.Age;
    const Etendu W = e.Poids;
    const Etendu S = e.Creat;
    const Etendu F = facteurPeau;

    r.Bjornsson = stocker(diviser((25.0L - A * 0.175L) * W * 0.07L, S) * 10.0L);
    r.Cockcroft = stocker(diviser(produitEntier(140 - e.Age, e.Poids), 7.2L * S) * 0.85L);
    {
        const Etendu G = puissance(S / 10.0L, -1.1L) * 60.0L;
        r.Gates = stocker(puissance(S / 10.0L, -1.1L) * 0.3L * static_cast<Etendu>(56 - e.Age) + G);
    }
    r.Jelliffe = stocker(diviser(80.0L, S) * 10.0L - 7.0L);
    {
        const Etendu L = 186.3L * puissance(S / 100.0L * 10.0L, -1.154L);
        r.Levey = stocker((puissance(A, -0.203L) * L) * (0.742L * F));
    }
}

} // namespace

TIssueCalcul TCalculClairance::Calculer(const TFichePatient &fiche, const TDateCivile &aujourdhui,
                                        const TReglagesDate &reglages, const std::string &separateurDecimal)
{
    if (DateNaissanceVide(fiche))
        return {icIgnore, {}};

    const TLectureFiche lecture = LireFiche(fiche, aujourdhui, reglages, separateurDecimal);
    if (!lecture.Reussi)
        return {icEchec, lecture.Message};

    m_facteurPeau = FacteurDePeau(fiche.TextePeau, m_facteurPeau);

    // Each estimate replaces the stored one the moment it is computed, so a
    // failure keeps those computed before it.
    try {
        switch (lecture.Entrees.Sexe) {
        case sxMasculin:
            calculerHommes(lecture.Entrees, m_facteurPeau, m_resultats);
            break;
        case sxFeminin:
            calculerFemmes(lecture.Entrees, m_facteurPeau, m_resultats);
            break;
        case sxInconnu:
            break;
        }
    } catch (const EchecCalcul &echec) {
        return {icEchec, echec.message};
    }
    return {icFait, {}};
}

void TCalculClairance::RemiseAZero()
{
    m_resultats = TClairances{};
}
