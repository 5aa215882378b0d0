// SPDX-License-Identifier: GPL-3.0-or-later
// The two tooltips that say what the numbers rest on: the age retained and
// the creatinine in micromoles per litre.

#include "Dossier.h"

#include "FlatMaskEdit.h"
#include "FlatSpinEditInteger.h"
#include "ImagePeinte.h"

#include <optional>

namespace {

struct CasCreatinine
{
    const char *nom;
    int mgParLitre;
    QLocale::Language langue;
    QLocale::Territory territoire;
    const char *attendu;
};

class BulleCreatinine : public ::testing::TestWithParam<CasCreatinine>
{};

TEST_P(BulleCreatinine, EnMicromolesParLitreAUneDecimale)
{
    const CasCreatinine &c = GetParam();
    EXPECT_EQ(TDossierPatient::bulleCreatinine(c.mgParLitre, QLocale(c.langue, c.territoire)),
              QString::fromUtf8(c.attendu));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, BulleCreatinine,
    ::testing::Values(
        CasCreatinine{"Sept", 7, QLocale::French, QLocale::France, "7 mg/l = 61,9 µmol/l"},
        CasCreatinine{"Minimum", 1, QLocale::French, QLocale::France, "1 mg/l = 8,8 µmol/l"},
        CasCreatinine{"Cinq", 5, QLocale::French, QLocale::France, "5 mg/l = 44,2 µmol/l"},
        CasCreatinine{"ArrondiAuDessus", 3, QLocale::French, QLocale::France, "3 mg/l = 26,5 µmol/l"},
        CasCreatinine{"DixiemeRond", 25, QLocale::French, QLocale::France, "25 mg/l = 221,0 µmol/l"},
        CasCreatinine{"MaximumSansGroupes", 200, QLocale::French, QLocale::France, "200 mg/l = 1768,0 µmol/l"},
        CasCreatinine{"PointAmericain", 7, QLocale::English, QLocale::UnitedStates, "7 mg/l = 61.9 µmol/l"},
        CasCreatinine{"MaximumAmericain", 200, QLocale::English, QLocale::UnitedStates, "200 mg/l = 1768.0 µmol/l"},
        CasCreatinine{"VirguleAllemande", 113, QLocale::German, QLocale::Germany, "113 mg/l = 998,9 µmol/l"}),
    [](const ::testing::TestParamInfo<CasCreatinine> &info) { return std::string(info.param.nom); });

TEST(BulleAge, LAgeRetenuOuRien)
{
    const std::pair<std::optional<int>, const char *> cas[] = {
        {std::nullopt, ""},
        {0, "Âge retenu : 0 an (année de l'examen moins année de naissance)"},
        {1, "Âge retenu : 1 an (année de l'examen moins année de naissance)"},
        {2, "Âge retenu : 2 ans (année de l'examen moins année de naissance)"},
        {60, "Âge retenu : 60 ans (année de l'examen moins année de naissance)"},
        {125, "Âge retenu : 125 ans (année de l'examen moins année de naissance)"},
    };
    for (const auto &[age, attendu] : cas)
        EXPECT_EQ(TDossierPatient::bulleAge(age), QString::fromUtf8(attendu)) << age.value_or(-1);
}

TEST_F(Dossier, LaBulleDeLaNaissanceSuitChaqueCalcul)
{
    const QString description = QStringLiteral("jour, mois et année sur quatre chiffres");
    const QString soixante = QStringLiteral("Âge retenu : 60 ans (année de l'examen moins année de naissance)");
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), soixante);
    EXPECT_EQ(fenetre->EditNAISSANCE->accessibleDescription(), description + QStringLiteral(". ") + soixante);

    // Typed but not computed: the results, and the age they rest on, stay.
    fenetre->EditNAISSANCE->setText(QStringLiteral("12/03/1950"));
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), soixante);
    fenetre->Image10Click();
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(),
              QStringLiteral("Âge retenu : 76 ans (année de l'examen moins année de naissance)"));
    // A date that cannot be read keeps the results, and their age.
    fenetre->EditNAISSANCE->setText(QStringLiteral("31/02/1950"));
    fenetre->Image10Click();
    ASSERT_EQ(boites.erreurs.size(), 1);
    EXPECT_TRUE(fenetre->EditNAISSANCE->toolTip().contains(QStringLiteral("76 ans")));
    // No birth date: no age.
    QTest::mouseClick(fenetre->Image5, Qt::LeftButton);
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), QString());
    EXPECT_EQ(fenetre->EditNAISSANCE->accessibleDescription(), description);
    fenetre->Image10Click();
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), QString());
}

TEST_F(Dossier, LaBulleDeLaCreatinineSuitLaValeur)
{
    EXPECT_EQ(fenetre->EDITCREAT->toolTip(), QStringLiteral("7 mg/l = 61,9 µmol/l"));
    fenetre->EDITCREAT->pas(+1);
    EXPECT_EQ(fenetre->EDITCREAT->toolTip(), QStringLiteral("8 mg/l = 70,7 µmol/l"));
    QTest::mouseClick(fenetre->Image5, Qt::LeftButton);
    EXPECT_EQ(fenetre->EDITCREAT->toolTip(), QStringLiteral("5 mg/l = 44,2 µmol/l"));
    // The accessible description keeps the unit alone.
    EXPECT_EQ(fenetre->EDITCREAT->accessibleDescription(), QStringLiteral("mg/l"));
}

} // namespace
