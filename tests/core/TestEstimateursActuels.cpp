// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalculClairance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const TReglagesDate francais{odJMA, "/"};
const TDateCivile en2025{2025, 3, 1};
const char *const Feminin = "F\xC3\xA9minin";

TFichePatient patient(int age, const char *sexe, const char *peau, const char *creat)
{
    char naissance[32];
    std::snprintf(naissance, sizeof naissance, "01/01/%04d", en2025.Annee - age);
    return TFichePatient{naissance, "69", creat, sexe, peau};
}

// The value at the source's rounding, with a point as R and its packages
// print it.
std::string arrondi(double valeur, int decimales)
{
    char texte[64];
    std::snprintf(texte, sizeof texte, "%.*f", decimales, valeur);
    return texte;
}

// ------------------------------------------ values published by others --

// Each case is a value another package publishes (a documented example or a
// test of its own), for the same entries, at the rounding it gives: the
// creatinine in mg/dl there is ten times ours in mg/l.
struct CasPublie
{
    const char *nom;
    int age;
    const char *sexe;
    const char *peau;
    const char *creat; // mg/l
    double TDebitsFiltration::*champ;
    int decimales;
    const char *attendu;
    const char *source;
};

std::ostream &operator<<(std::ostream &os, const CasPublie &c)
{
    return os << c.nom;
}

class ValeursPubliees : public ::testing::TestWithParam<CasPublie>
{};

TEST_P(ValeursPubliees, MatchAtTheSourcesRounding)
{
    const CasPublie &c = GetParam();
    TCalculClairance calcul;
    const TIssueCalcul issue = calcul.Calculer(patient(c.age, c.sexe, c.peau, c.creat), en2025, francais, ",");
    ASSERT_EQ(issue.Genre, icFait) << issue.Message;
    ASSERT_TRUE(calcul.ActuelsApplicables());
    EXPECT_EQ(arrondi(calcul.ResultatsActuels().*c.champ, c.decimales), c.attendu) << c.source;
}

const char *const kidneyEpiCkdEpi = "kidney.epi (scientific-tools-org/kidney.epi), "
                                    "docs/reference/egfr.ckdepi.cr.2021.html, example: "
                                    "egfr.ckdepi.cr.2021(creatinine = 1.4, age = 60, sex = \"Male\", "
                                    "creatinine_units = \"mg/dl\") gives 57.54";
const char *const kidneyEpiEkfc = "kidney.epi (scientific-tools-org/kidney.epi), docs/reference/egfr.ekfc.cr.html, "
                                  "example: egfr.ekfc.cr(creatinine = 1.4, age = 60, sex = \"Male\", "
                                  "creatinine_units = \"mg/dl\") gives 53.56";
const char *const clinPkCkdEpi = "clinPK (InsightRX/clinPK), tests/testthat/test_calc_egfr.R, "
                                 "\"calculate egfr works: ckd_epi_as_2021\": age 80, scr 0.8 mg/dl, race black, "
                                 "round() gives 74 (female) and 89 (male)";
const char *const clinPkMdrd = "clinPK (InsightRX/clinPK), tests/testthat/test_calc_egfr.R, "
                               "\"calculate egfr works: mdrd, mdrd_original\": age 40, male, scr 1 mg/dl, race black, "
                               "method mdrd (175), round() gives 100 (mdrd_original, 186, gives 107)";
const char *const clinPkMdrdSansRace = "clinPK (InsightRX/clinPK), tests/testthat/test_calc_egfr.R, "
                                       "\"eGFR for mdrd_ignore_race\": age 40, male, scr 0.5 mg/dl, "
                                       "round() gives 184";

const CasPublie casPublies[] = {
    {"CkdEpi2021Man60Creat14", 60, "Masculin", "Blanche", "14", &TDebitsFiltration::CkdEpi2021, 2, "57.54",
     kidneyEpiCkdEpi},
    // No skin-colour factor: the black patients of the source give the same.
    {"CkdEpi2021Woman80Creat8", 80, Feminin, "Noire", "8", &TDebitsFiltration::CkdEpi2021, 0, "74", clinPkCkdEpi},
    {"CkdEpi2021Man80Creat8", 80, "Masculin", "Noire", "8", &TDebitsFiltration::CkdEpi2021, 0, "89", clinPkCkdEpi},
    {"CkdEpi2021Man80Creat8White", 80, "Masculin", "Blanche", "8", &TDebitsFiltration::CkdEpi2021, 0, "89",
     clinPkCkdEpi},
    {"EkfcMan60Creat14", 60, "Masculin", "Blanche", "14", &TDebitsFiltration::Ekfc, 2, "53.56", kidneyEpiEkfc},
    {"Mdrd175BlackMan40Creat10", 40, "Masculin", "Noire", "10", &TDebitsFiltration::Mdrd175, 0, "100", clinPkMdrd},
    {"Mdrd175Man40Creat5", 40, "Masculin", "Blanche", "5", &TDebitsFiltration::Mdrd175, 0, "184", clinPkMdrdSansRace},
};

INSTANTIATE_TEST_SUITE_P(Sources, ValeursPubliees, ::testing::ValuesIn(casPublies),
                         [](const ::testing::TestParamInfo<CasPublie> &info) { return std::string(info.param.nom); });

// ------------------------------------------------------ the formulas --

TDebitsFiltration actuels(int age, const char *sexe, const char *peau, const char *creat)
{
    TCalculClairance calcul;
    const TIssueCalcul issue = calcul.Calculer(patient(age, sexe, peau, creat), en2025, francais, ",");
    EXPECT_EQ(issue.Genre, icFait) << issue.Message;
    EXPECT_TRUE(calcul.ActuelsApplicables());
    return calcul.ResultatsActuels();
}

// EKFC's Q depends on age at 25 years and under: the publication's cubic
// gives 72.32 µmol/l for a man of 18 and 59.77 for a woman (80.86 and 62.43
// at 25, meeting the adult 80 and 62), so for a creatinine above Q the
// estimate at 18 is (Q₁₈ / Q₂₆)^1.132 of the one at 26, and barely moves from
// 25 to 26 years.
TEST(Ekfc, AgeDependentQAtTwentyFiveAndUnder)
{
    const struct
    {
        const char *sexe;
        double q18, q25, qAdulte;
    } cas[] = {{"Masculin", 72.32256, 80.86454, 80.0}, {Feminin, 59.76871, 62.43123, 62.0}};
    for (const auto &c : cas) {
        const double a18 = actuels(18, c.sexe, "Blanche", "10").Ekfc; // 88.4 µmol/l, above every Q here
        const double a25 = actuels(25, c.sexe, "Blanche", "10").Ekfc;
        const double a26 = actuels(26, c.sexe, "Blanche", "10").Ekfc;
        EXPECT_NEAR(a18 / a26, std::pow(c.q18 / c.qAdulte, 1.132), 1e-6) << c.sexe;
        EXPECT_NEAR(a25 / a26, std::pow(c.q25 / c.qAdulte, 1.132), 1e-6) << c.sexe;
    }
    // Up to 40 years no age factor: at the adult Q, 26 and 40 years give the
    // same; above 40, 0.990 a year.
    EXPECT_EQ(actuels(26, "Masculin", "Blanche", "10").Ekfc, actuels(40, "Masculin", "Blanche", "10").Ekfc);
    EXPECT_NEAR(actuels(41, "Masculin", "Blanche", "10").Ekfc / actuels(40, "Masculin", "Blanche", "10").Ekfc, 0.990,
                1e-12);
}

// Below Q the exponent is −0.322, from Q on −1.132: a man's Q is 80 µmol/l,
// 9.05 mg/l; at exactly 1 (S = Q) both give 107.3.
TEST(Ekfc, ExponentChangesAtQ)
{
    const double sous = actuels(30, "Masculin", "Blanche", "9").Ekfc;    // 79.56 µmol/l
    const double dessus = actuels(30, "Masculin", "Blanche", "10").Ekfc; // 88.4 µmol/l
    EXPECT_GT(sous, 107.3);
    EXPECT_LT(dessus, 107.3);
    EXPECT_NEAR(sous, 107.3 * std::pow(79.56 / 80.0, -0.322), 1e-9);
    EXPECT_NEAR(dessus, 107.3 * std::pow(88.4 / 80.0, -1.132), 1e-9);
}

TEST(Peau, OnlyMdrdHasASkinFactor)
{
    for (const char *sexe : {"Masculin", Feminin}) {
        const TDebitsFiltration blanche = actuels(59, sexe, "Blanche", "7");
        const TDebitsFiltration noire = actuels(59, sexe, "Noire", "7");
        EXPECT_EQ(noire.CkdEpi2021, blanche.CkdEpi2021) << sexe;
        EXPECT_EQ(noire.Ekfc, blanche.Ekfc) << sexe;
        EXPECT_NEAR(noire.Mdrd175 / blanche.Mdrd175, 1.212, 1e-12) << sexe;
    }
    // MDRD for women is 0.742 times the men's.
    EXPECT_NEAR(actuels(59, Feminin, "Blanche", "7").Mdrd175 / actuels(59, "Masculin", "Blanche", "7").Mdrd175, 0.742,
                1e-12);
}

// ------------------------------------------------------------- state --

class EtatActuels : public ::testing::Test
{
protected:
    TIssueCalcul calculer(int age, const char *sexe = "Masculin", const char *creat = "7")
    {
        return calcul.Calculer(patient(age, sexe, "Blanche", creat), en2025, francais, ",");
    }

    TCalculClairance calcul;
};

TEST_F(EtatActuels, StartAtZeroAndApplicable)
{
    EXPECT_TRUE(calcul.ActuelsApplicables());
    const TDebitsFiltration &a = calcul.ResultatsActuels();
    EXPECT_EQ(a.CkdEpi2021 + a.Ekfc + a.Mdrd175, 0.0);
}

TEST_F(EtatActuels, BelowEighteenNoneApplies)
{
    ASSERT_EQ(calculer(59).Genre, icFait);
    ASSERT_NE(calcul.ResultatsActuels().CkdEpi2021, 0.0);

    for (const char *sexe : {"Masculin", Feminin}) {
        ASSERT_EQ(calculer(17, sexe).Genre, icFait);
        EXPECT_FALSE(calcul.ActuelsApplicables()) << sexe;
        const TDebitsFiltration &a = calcul.ResultatsActuels();
        EXPECT_EQ(a.CkdEpi2021, 0.0) << sexe;
        EXPECT_EQ(a.Ekfc, 0.0) << sexe;
        EXPECT_EQ(a.Mdrd175, 0.0) << sexe;
        EXPECT_NE(calcul.Resultats().Levey, 0.0) << "the five are computed as ever";
    }
    ASSERT_EQ(calculer(1).Genre, icFait);
    EXPECT_FALSE(calcul.ActuelsApplicables());

    ASSERT_EQ(calculer(18).Genre, icFait);
    EXPECT_TRUE(calcul.ActuelsApplicables());
    EXPECT_GT(calcul.ResultatsActuels().Mdrd175, 0.0);
    EXPECT_EQ(std::string(MessageActuelsEnfant), "ne s'applique pas avant 18 ans");
}

// A failure among the five stops the computation there: the three keep what
// they held, as the estimates after the failing one do.
TEST_F(EtatActuels, FailureAmongTheFiveKeepsTheThree)
{
    ASSERT_EQ(calculer(59).Genre, icFait);
    const TDebitsFiltration avant = calcul.ResultatsActuels();

    const TIssueCalcul issue = calculer(0); // Levey fails at A = 0
    EXPECT_EQ(issue.Genre, icEchec);
    EXPECT_EQ(issue.Message, "Division par z\xC3\xA9ro en virgule flottante");
    EXPECT_EQ(calcul.ResultatsActuels().CkdEpi2021, avant.CkdEpi2021);
    EXPECT_EQ(calcul.ResultatsActuels().Ekfc, avant.Ekfc);
    EXPECT_EQ(calcul.ResultatsActuels().Mdrd175, avant.Mdrd175);
    EXPECT_TRUE(calcul.ActuelsApplicables());

    EXPECT_EQ(calculer(59, "Masculin", "0").Genre, icEchec);
    EXPECT_EQ(calcul.ResultatsActuels().Ekfc, avant.Ekfc);
}

TEST_F(EtatActuels, UnknownSexComputesNothingAndRemiseAZeroZeroes)
{
    ASSERT_EQ(calculer(59).Genre, icFait);
    const TDebitsFiltration avant = calcul.ResultatsActuels();
    ASSERT_EQ(calculer(30, "Inconnu", "20").Genre, icFait);
    EXPECT_EQ(calcul.ResultatsActuels().Ekfc, avant.Ekfc);

    ASSERT_EQ(calculer(10).Genre, icFait);
    ASSERT_FALSE(calcul.ActuelsApplicables());
    calcul.RemiseAZero();
    EXPECT_TRUE(calcul.ActuelsApplicables());
    const TDebitsFiltration &a = calcul.ResultatsActuels();
    EXPECT_EQ(a.CkdEpi2021 + a.Ekfc + a.Mdrd175, 0.0);
}

} // namespace
