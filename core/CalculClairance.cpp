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

// An integer result of the formulas, formed in 64 bits: one outside the signed
// 32-bit range is a failure rather than a wrapped-around value.
std::int32_t entier32(std::int64_t valeur)
{
    if (valeur < std::numeric_limits<std::int32_t>::min() || valeur > std::numeric_limits<std::int32_t>::max())
        throw EchecCalcul{MessageDepassementEntier};
    return static_cast<std::int32_t>(valeur);
}

// n − A (140 − A, 55 − A, 56 − A).
std::int32_t moinsAge(std::int32_t n, const TEntreesCalcul &e)
{
    return entier32(static_cast<std::int64_t>(n) - e.Age);
}

// (140 − A) × W.
Etendu produitCockcroft(const TEntreesCalcul &e)
{
    return static_cast<Etendu>(entier32(static_cast<std::int64_t>(moinsAge(140, e)) * e.Poids));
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
    r.Cockcroft = stocker(diviser(produitCockcroft(e), 7.2L * S));
    {
        const Etendu G = 89.4L * puissance(S / 10.0L, -1.2L);
        r.Gates = stocker(puissance(S / 10.0L, -1.1L) * 0.447L * static_cast<Etendu>(moinsAge(55, e)) + G);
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
    r.Cockcroft = stocker(diviser(produitCockcroft(e), 7.2L * S) * 0.85L);
    {
        const Etendu G = puissance(S / 10.0L, -1.1L) * 60.0L;
        r.Gates = stocker(puissance(S / 10.0L, -1.1L) * 0.3L * static_cast<Etendu>(moinsAge(56, e)) + G);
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
