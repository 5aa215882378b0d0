// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CalculClairance.h"
#include "core/Interpretation.h"
#include "core/Kdigo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const TReglagesDate francais{odJMA, "/"};
const TSeparateurs separateurs{",", " "};
const char *const Feminin = "Féminin";
// The examination and today, in the causes' table.
const TDateCivile examen{2027, 1, 2};

TEST(TexteEntierGroupe, DigitsByThree)
{
    const struct
    {
        long long valeur;
        const char *attendu;
    } cas[] = {{0, "0"},          {7, "7"},       {999, "999"},           {1000, "1 000"},         {1832, "1 832"},
               {-2029, "-2 029"}, {-999, "-999"}, {1234567, "1 234 567"}, {-1000000, "-1 000 000"}};
    for (const auto &c : cas)
        EXPECT_EQ(TexteEntierGroupe(c.valeur, " "), c.attendu) << c.valeur;
    // The locale's separator as it is, several bytes included (U+202F).
    EXPECT_EQ(TexteEntierGroupe(1832, "\u202f"), "1\u202f832");
}

// ------------------------------------------------------------- causes --

// Each case is a patient as the window reads him, computed as "Calculer"
// does on 2 January 2027; the first cause that applies and its line.
struct CasCause
{
    const char *nom;
    const char *naissance;
    const char *sexe;
    const char *poids;
    const char *creat;
    TGenreCause genre;
    const char *texte;
};

std::ostream &operator<<(std::ostream &os, const CasCause &c)
{
    return os << c.nom;
}

class Causes : public ::testing::TestWithParam<CasCause>
{};

TEST_P(Causes, FirstCauseAndItsLine)
{
    const CasCause &c = GetParam();
    TCalculClairance calcul;
    const TIssueCalcul issue =
        calcul.Calculer({c.naissance, c.poids, c.creat, c.sexe, "Blanche"}, examen, examen, francais, ",");
    ASSERT_EQ(issue.Genre, icFait) << issue.Message;
    const TCause cause = PremiereCause(calcul);
    EXPECT_EQ(cause.Genre, c.genre);
    // Jelliffe is named as the window writes it.
    EXPECT_EQ(TexteCause(cause, cause.Rang >= 0 ? "JELLIFFE 2" : "", separateurs), c.texte);
}

const CasCause casCauses[] = {
    {"Ordinary", "09/10/1966", "Masculin", "69", "7", cvAucune, ""},
    {"OrdinaryWoman", "09/10/1966", Feminin, "69", "7", cvAucune, ""},
    // A year left at three digits while typing: 2027 − 195; every estimate
    // is out of reason (Bjornsson and Cockcroft below 0), the year is told.
    {"ThreeDigitYear", "01/01/195 ", "Masculin", "69", "7", cvAnneeNaissance,
     "Âge de 1 832 ans : vérifiez l'année de naissance (lue 195)"},
    {"BeyondAnyHuman", "01/01/1904", "Masculin", "69", "7", cvAnneeNaissance,
     "Âge de 123 ans : vérifiez l'année de naissance (lue 1904)"},
    {"OldestHumanAge", "01/01/1905", "Masculin", "69", "7", cvGrandAge,
     "Patient de 122 ans : ces formules ne sont pas validées au-delà de 100 ans"},
    {"Woman105", "01/01/1922", Feminin, "50", "7", cvGrandAge,
     "Patiente de 105 ans : ces formules ne sont pas validées au-delà de 100 ans"},
    {"Aged101", "01/01/1926", "Masculin", "69", "7", cvGrandAge,
     "Patient de 101 ans : ces formules ne sont pas validées au-delà de 100 ans"},
    // 101 by the years, 100 at the examination: the examination's age.
    {"Aged100AtTheExamination", "09/10/1926", "Masculin", "69", "7", cvAucune, ""},
    // A child of 1 year, 10 kg, 3 mg/l: Gates 469,89, Levey 747,51, yet the
    // child is the cause.
    {"ChildOfOne", "01/01/2026", "Masculin", "10", "3", cvEnfant,
     "Patient de 1 an : ces formules sont établies chez l'adulte"},
    {"UnderOneAtTheExamination", "15/06/2026", "Masculin", "8", "3", cvEnfant,
     "Patient de moins d'un an : ces formules sont établies chez l'adulte"},
    {"ChildOfTwelve", "01/01/2015", "Masculin", "40", "5", cvEnfant,
     "Patient de 12 ans : ces formules sont établies chez l'adulte, sauf EKFC (dès 2 ans)"},
    {"GirlOfTwo", "01/01/2025", Feminin, "12", "3", cvEnfant,
     "Patiente de 2 ans : ces formules sont établies chez l'adulte, sauf EKFC (dès 2 ans)"},
    // 18 by the years, 17 at the examination.
    {"SeventeenAtTheExamination", "09/10/2009", Feminin, "55", "7", cvEnfant,
     "Patiente de 17 ans : ces formules sont établies chez l'adulte, sauf EKFC (dès 2 ans)"},
    {"Adult18", "01/01/2009", Feminin, "55", "7", cvAucune, ""},
    // Jelliffe falls below 0 from 84 mg/l in men (743 µmol/l, an ordinary
    // dialysis value), from 115 in women.
    {"ManOf70At84", "01/01/1957", "Masculin", "70", "84", cvNegative,
     "JELLIFFE 2 négative : créatinine hors du domaine de la formule"},
    {"ManOf70At83", "01/01/1957", "Masculin", "70", "83", cvAucune, ""},
    {"WomanAt115", "01/01/1957", Feminin, "60", "115", cvNegative,
     "JELLIFFE 2 négative : créatinine hors du domaine de la formule"},
    {"WomanAt114", "01/01/1957", Feminin, "60", "114", cvAucune, ""},
    // A man of 40, 200 kg, 1 mg/l: Cockcroft 2 777,78, MDRD IDMS 1 180.
    {"Man200KgAt1", "01/01/1987", "Masculin", "200", "1", cvTropElevee,
     "Estimation de plus de 250 ml/min : vérifiez le poids et la créatinine"},
    // At 7 mg/l, Bjornsson is 240,96 at 120 kg and 261,04 at 130.
    {"Man120KgAt7", "01/01/1987", "Masculin", "120", "7", cvAucune, ""},
    {"Man130KgAt7", "01/01/1987", "Masculin", "130", "7", cvTropElevee,
     "Estimation de plus de 250 ml/min : vérifiez le poids et la créatinine"},
    // A creatinine of 2 mg/l in a woman of 40, 30 kg: Gates 380, Jelliffe 393.
    {"WomanAt2MgPerLitre", "01/01/1987", Feminin, "30", "2", cvTropElevee,
     "Estimation de plus de 250 ml/min : vérifiez le poids et la créatinine"},
};

INSTANTIATE_TEST_SUITE_P(Patients, Causes, ::testing::ValuesIn(casCauses),
                         [](const ::testing::TestParamInfo<CasCause> &info) { return std::string(info.param.nom); });

TEST(Causes, NoneWithoutEntriesAndAfterAFailure)
{
    TCalculClairance calcul;
    EXPECT_EQ(PremiereCause(calcul).Genre, cvAucune);
    ASSERT_EQ(calcul.Calculer({"01/01/195 ", "69", "7", "Masculin", "Blanche"}, examen, francais, ",").Genre, icFait);
    ASSERT_EQ(PremiereCause(calcul).Genre, cvAnneeNaissance);
    // Born this year: Levey fails; the results no longer rest on entries.
    ASSERT_EQ(calcul.Calculer({"01/01/2027", "69", "7", "Masculin", "Blanche"}, examen, francais, ",").Genre, icEchec);
    EXPECT_EQ(PremiereCause(calcul).Genre, cvAucune);
    ASSERT_EQ(calcul.Calculer({"01/01/195 ", "69", "7", "Masculin", "Blanche"}, examen, francais, ",").Genre, icFait);
    calcul.RemiseAZero();
    EXPECT_EQ(PremiereCause(calcul).Genre, cvAucune);
    EXPECT_EQ(TexteCause({}, "", separateurs), "");
}

TEST(TexteNonApplicables, ByTheAgeEachAppliesFrom)
{
    EXPECT_EQ(TexteNonApplicables({true, true, true}), "");
    EXPECT_EQ(TexteNonApplicables({false, true, false}), "CKD-EPI 2021 et MDRD IDMS ne s'appliquent pas avant 18 ans");
    EXPECT_EQ(TexteNonApplicables({false, false, false}),
              "CKD-EPI 2021 et MDRD IDMS ne s'appliquent pas avant 18 ans, EKFC pas avant 2 ans");
    EXPECT_EQ(TexteNonApplicables({true, false, true}), "EKFC ne s'applique pas avant 2 ans");
}

// -------------------------------------------------------------- stage --

// The value as laboratories report it, to the unit, half away from zero,
// then its category.
TEST(ArrondiDfg, LowestValueOfEachStageAsReported)
{
    const struct
    {
        double valeur;
        const char *stade;
    } cas[] = {{130.0, "G1"}, {89.5, "G1"},  {89.49, "G2"}, {60.0, "G2"},  {59.5, "G2"}, {59.4, "G3a"},
               {45.0, "G3a"}, {44.6, "G3a"}, {44.4, "G3b"}, {30.0, "G3b"}, {29.0, "G4"}, {15.0, "G4"},
               {14.5, "G4"},  {14.4, "G5"},  {0.0, "G5"},   {-3.0, "G5"}};
    for (const auto &c : cas)
        EXPECT_STREQ(CategoriesDebit[CategorieDebit(static_cast<double>(ArrondiDfg(c.valeur)))].Nom, c.stade)
            << c.valeur;
}

TEST(StadeDeReference, ByCkdEpiThenWhetherTheOthersAgree)
{
    const TApplicabilites adulte{true, true, true};
    const struct
    {
        const char *nom;
        TDebitsFiltration debits;
        TApplicabilites applicables;
        const char *stade;
        const char *accord;
    } cas[] = {
        {"AllInG3a",
         {52.3, 48.0, 55.4},
         adulte,
         "Stade G3a selon CKD-EPI 2021 (52 ml/min/1,73 m²)",
         "EKFC et MDRD IDMS : même stade"},
        // 59.6 is reported 60 (G2), 59.4 is 59 (G3a).
        {"EkfcOneStageBelow",
         {59.6, 59.4, 61.0},
         adulte,
         "Stade G2 selon CKD-EPI 2021 (60 ml/min/1,73 m²)",
         "EKFC : stade G3a (59) ; MDRD IDMS : même stade"},
        {"BothDiffer",
         {80.0, 95.0, 1180.0},
         adulte,
         "Stade G2 selon CKD-EPI 2021 (80 ml/min/1,73 m²)",
         "EKFC : stade G1 (95) ; MDRD IDMS : stade G1 (1 180)"},
        {"G5",
         {9.7, 11.2, 10.1},
         adulte,
         "Stade G5 selon CKD-EPI 2021 (10 ml/min/1,73 m²)",
         "EKFC et MDRD IDMS : même stade"},
        // From 2 to 17 years EKFC alone applies: its stage.
        {"ChildByEkfc",
         {0.0, 75.2, 0.0},
         {false, true, false},
         "Stade G2 selon EKFC (75 ml/min/1,73 m²)",
         "CKD-EPI 2021 et MDRD IDMS ne s'appliquent pas avant 18 ans"},
        {"BelowTwoYears",
         {0.0, 0.0, 0.0},
         {false, false, false},
         "Aucun stade : aucune des trois équations ne s'applique avant 2 ans",
         ""},
    };
    for (const auto &c : cas) {
        const TStadeReference stade = StadeDeReference(c.debits, c.applicables);
        EXPECT_EQ(TexteStade(stade, separateurs), c.stade) << c.nom;
        EXPECT_EQ(TexteAccordStade(stade, separateurs), c.accord) << c.nom;
    }
    // The locale's separators: a point for the decimals, none for groups.
    EXPECT_EQ(TexteStade(StadeDeReference({52.3, 48.0, 55.4}, adulte), {".", ","}),
              "Stade G3a selon CKD-EPI 2021 (52 ml/min/1.73 m²)");
}

// With a cystatin C the stage is CKD-EPI 2021 creatinine–cystatin C's, taken
// to the unit, and the line says whether the creatinine alone falls in it
// (the discordance a nephrologist looks for: sarcopenia, obesity, old age).
TEST(StadeDeReference, ByCreatinineAndCystatinWithTheCreatininesBeside)
{
    const TApplicabilites adulte{true, true, true};
    const struct
    {
        const char *nom;
        double creatCystatine;
        TDebitsFiltration debits;
        const char *texte;
    } cas[] = {
        // kidney.epi, egfr.ckdepi.cr_cys.2021(1.4 mg/dl, 0.8 mg/l, 60 y, male)
        // 83.97 and egfr.ckdepi.cr.2021 57.54 for the same man: G2 beside G3a.
        {"Discordant",
         83.97,
         {57.54, 54.0, 52.0},
         "Stade G2 selon CKD-EPI 2021 créatinine–cystatine C (84 ml/min/1,73 m²), que préfère KDIGO 2024 ; "
         "CKD-EPI 2021 par la créatinine seule : stade G3a (58)"},
        {"SameStage",
         47.2,
         {52.3, 48.0, 55.4},
         "Stade G3a selon CKD-EPI 2021 créatinine–cystatine C (47 ml/min/1,73 m²), que préfère KDIGO 2024 ; "
         "CKD-EPI 2021 par la créatinine seule : même stade"},
        // 59.5 is reported 60: G2, the creatinine's 59.4 is 59, G3a.
        {"AtTheEdge",
         59.5,
         {59.4, 59.0, 61.0},
         "Stade G2 selon CKD-EPI 2021 créatinine–cystatine C (60 ml/min/1,73 m²), que préfère KDIGO 2024 ; "
         "CKD-EPI 2021 par la créatinine seule : stade G3a (59)"},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(TexteStadeCreatCystatine(c.creatCystatine, StadeDeReference(c.debits, adulte), separateurs), c.texte)
            << c.nom;
    }
    EXPECT_EQ(StadeCreatCystatine(59.5), 1);
    EXPECT_EQ(StadeCreatCystatine(59.49), 2);
}

// The stage of a real computation is the one its CKD-EPI 2021 gives; none
// before the first.
TEST(StadeDeReference, OfAComputation)
{
    TCalculClairance calcul;
    EXPECT_FALSE(StadeDeReference(calcul).Existe);
    // A man of 60 with 14 mg/l: CKD-EPI 2021 57,54 (kidney.epi's example).
    ASSERT_EQ(calcul.Calculer({"01/01/1967", "69", "14", "Masculin", "Blanche"}, {2027, 6, 1}, francais, ",").Genre,
              icFait);
    const TStadeReference stade = StadeDeReference(calcul);
    EXPECT_EQ(TexteStade(stade, separateurs), "Stade G3a selon CKD-EPI 2021 (58 ml/min/1,73 m²)");
    ASSERT_EQ(stade.Autres.size(), 2u);
    EXPECT_EQ(stade.Autres[0].Rang, RangEkfc);
    EXPECT_EQ(stade.Autres[1].Rang, RangMdrd175);
}

} // namespace
