// SPDX-License-Identifier: GPL-3.0-or-later
// The two tooltips that say what the numbers rest on: the age retained and
// the creatinine in micromoles per litre.

#include "tests/impression/Dossier.h"

#include "ui/champs/FlatMaskEdit.h"
#include "ui/champs/FlatSpinEditInteger.h"
#include "ui/images/BoutonImage.h"
#include "ui/images/ImagePeinte.h"

#include <QKeySequence>
#include <QShortcut>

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

TEST(BulleAge, LAgeRetenuEtLAnneeDOuIlVient)
{
    auto calcul = [](const char *naissance, int age, int annee, int ageExamen = -1) {
        return TCalculAffiche{TFichePatient{naissance, "50", "5", "F\xC3\xA9minin", "Blanche"}, age, annee,
                              ageExamen < 0 ? age : ageExamen};
    };
    const struct
    {
        TCalculAffiche calcul;
        bool perime;
        const char *attendu;
    } cas[] = {
        {calcul("01/01/2025", 1, 2026), false,
         "Âge retenu : 1 an (année du calcul, 2026, moins année de naissance, 2025)"},
        {calcul("01/01/2024", 2, 2026), false,
         "Âge retenu : 2 ans (année du calcul, 2026, moins année de naissance, 2024)"},
        {calcul("09/10/1966", 60, 2026), false,
         "Âge retenu : 60 ans (année du calcul, 2026, moins année de naissance, 1966)"},
        // The year of the computation, not the examination's: 59 on the
        // last day of 2025, whatever day the sheet is dated.
        {calcul("09/10/1966", 59, 2025), false,
         "Âge retenu : 59 ans (année du calcul, 2025, moins année de naissance, 1966)"},
        // Seen on 2 January 2027: the three at 60, said beside the five's 61.
        {calcul("09/10/1966", 61, 2027, 60), false,
         "Âge retenu : 61 ans (année du calcul, 2027, moins année de naissance, 1966), âge à l'examen : 60 ans "
         "(CKD-EPI 2021, EKFC, MDRD IDMS)"},
        {calcul("15/06/2026", 1, 2027, 0), false,
         "Âge retenu : 1 an (année du calcul, 2027, moins année de naissance, 2026), âge à l'examen : 0 an "
         "(CKD-EPI 2021, EKFC, MDRD IDMS)"},
        {calcul("01/01/1950", 76, 2026), true,
         "Âge retenu : 76 ans (année du calcul, 2026, moins année de naissance, 1950), pour le 01/01/1950 : "
         "Calculer (F9) pour mettre à jour"},
        // A two-digit year as it was typed, without the blanks after it.
        {calcul("09/10/99  ", 27, 2026), true,
         "Âge retenu : 27 ans (année du calcul, 2026, moins année de naissance, 1999), pour le 09/10/99 : "
         "Calculer (F9) pour mettre à jour"},
    };
    for (const auto &c : cas) {
        const TFichePatient affichee{"01/01/1951", "50", "5", "F\xC3\xA9minin", "Blanche"};
        EXPECT_EQ(TDossierPatient::bulleAge(c.calcul, c.perime ? &affichee : nullptr, QStringLiteral("F9")),
                  QString::fromUtf8(c.attendu))
            << c.attendu;
    }
    // Beside an erased birth date "Calculer" computes nothing: a date is what
    // it needs.
    const TFichePatient sansDate{TexteNaissanceVide, "50", "5", "F\xC3\xA9minin", "Blanche"};
    EXPECT_EQ(TDossierPatient::bulleAge(calcul("01/01/1950", 76, 2026), &sansDate, QStringLiteral("F9")),
              QStringLiteral("Âge retenu : 76 ans (année du calcul, 2026, moins année de naissance, 1950), pour le "
                             "01/01/1950 : saisir la date de naissance pour calculer"));
}

TEST(BulleResultats, CeQuoiIlsOntEteCalcules)
{
    const TFichePatient femme{"01/01/1950", "50", "5", "F\xC3\xA9minin", "Blanche"};
    const TFichePatient homme{"09/10/1966", "69", "7", "Masculin", "Noire"};
    const TFichePatient autre{"09/10/1966", "70", "7", "Masculin", "Blanche"};
    EXPECT_EQ(TDossierPatient::bulleResultats({femme, 76, 2026}, autre, QStringLiteral("F9")),
              QStringLiteral("Calculé pour 50 kg, 5 mg/l, née le 01/01/1950 : Calculer (F9) pour mettre à jour"));
    // The skin colour is told when it is not the one shown.
    EXPECT_EQ(TDossierPatient::bulleResultats({homme, 60, 2026}, autre, QStringLiteral("F9")),
              QStringLiteral("Calculé pour 69 kg, 7 mg/l, né le 09/10/1966, peau noire : Calculer (F9) pour mettre à "
                             "jour"));
    EXPECT_EQ(TDossierPatient::bulleResultats({autre, 60, 2026}, homme, QStringLiteral("F9")),
              QStringLiteral("Calculé pour 70 kg, 7 mg/l, né le 09/10/1966, peau blanche : Calculer (F9) pour mettre à "
                             "jour"));
}

TEST_F(Dossier, LaBulleDeLaNaissanceSuitChaqueCalcul)
{
    const QString description = QStringLiteral("jour, mois et année sur quatre chiffres");
    const QString soixante =
        QStringLiteral("Âge retenu : 60 ans (année du calcul, 2026, moins année de naissance, 1966)");
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), soixante);
    EXPECT_EQ(fenetre->EditNAISSANCE->accessibleDescription(), description + QStringLiteral(". ") + soixante);

    // Typed but not computed: the tooltip still gives the age the results
    // rest on, and says they were computed for another birth date.
    fenetre->EditNAISSANCE->setText(QStringLiteral("12/03/1950"));
    const QString perime = soixante + QStringLiteral(", pour le 09/10/1966 : Calculer (%1) pour mettre à jour")
                                          .arg(fenetre->RaccourciCalculer->key().toString(QKeySequence::NativeText));
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), perime) << fenetre->EditNAISSANCE->toolTip().toStdString();
    EXPECT_EQ(fenetre->EditNAISSANCE->accessibleDescription(), description + QStringLiteral(". ") + perime);
    // Set back: up to date again.
    fenetre->EditNAISSANCE->setText(QStringLiteral("09/10/1966"));
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), soixante);
    fenetre->EditNAISSANCE->setText(QStringLiteral("12/03/1950"));
    fenetre->Image10Click();
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(),
              QStringLiteral("Âge retenu : 76 ans (année du calcul, 2026, moins année de naissance, 1950)"));
    // A date that cannot be read keeps the results, and their age.
    fenetre->EditNAISSANCE->setText(QStringLiteral("31/02/1950"));
    fenetre->Image10Click();
    ASSERT_EQ(boites.erreurs.size(), 1);
    EXPECT_TRUE(fenetre->EditNAISSANCE->toolTip().startsWith(
        QStringLiteral("Âge retenu : 76 ans (année du calcul, 2026, moins année de naissance, 1950), pour le "
                       "12/03/1950 : ")))
        << fenetre->EditNAISSANCE->toolTip().toStdString();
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
    fenetre->EDITCREAT->stepBy(1);
    EXPECT_EQ(fenetre->EDITCREAT->toolTip(), QStringLiteral("8 mg/l = 70,7 µmol/l"));
    QTest::mouseClick(fenetre->Image5, Qt::LeftButton);
    EXPECT_EQ(fenetre->EDITCREAT->toolTip(), QStringLiteral("5 mg/l = 44,2 µmol/l"));
    // The accessible description keeps the unit alone.
    EXPECT_EQ(fenetre->EDITCREAT->accessibleDescription(), QStringLiteral("mg/l"));
}

} // namespace
