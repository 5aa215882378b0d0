// SPDX-License-Identifier: GPL-3.0-or-later
// The line under the chart: which stages the estimates cover.

#include "Stades.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

const QLocale francais(QLocale::French, QLocale::France);

TEST(Stades, EachValueTakenToTheUnitFallsInItsStage)
{
    const struct
    {
        double valeur;
        const char *stade;
    } cas[] = {
        {150.0, "G1"}, {90.0, "G1"},  {89.5, "G1"},  {89.49, "G2"}, {60.0, "G2"},  {59.6, "G2"},
        {59.4, "G3a"}, {45.0, "G3a"}, {44.9, "G3a"}, {44.4, "G3b"}, {30.0, "G3b"}, {29.0, "G4"},
        {15.0, "G4"},  {14.4, "G5"},  {0.0, "G5"},   {-13.7, "G5"},
    };
    for (const auto &c : cas)
        EXPECT_STREQ(Stades::Liste[Stades::stade(c.valeur)].nom, c.stade) << c.valeur;
}

TEST(Stades, TheNoteSaysWhereTheEstimatesFall)
{
    const QString enfants = QStringLiteral(" CKD-EPI 2021, EKFC et MDRD IDMS ne s'appliquent pas avant 18 ans.");
    const struct
    {
        const char *nom;
        QVector<double> valeurs;
        bool enfant;
        QString note;
    } cas[] = {
        {"SpreadOverTwoStages",
         {48.2, 55.0, 60.1, 71.0, 65.0, 52.0, 50.0, 49.0},
         false,
         QStringLiteral("Les huit estimations vont de 48 à 71 : elles couvrent les stades G2 à G3a.")},
        {"AllInOneStage",
         {115.87, 110.89, 134.51, 130.86, 122.88, 106.14, 96.29, 115.43},
         false,
         QStringLiteral("Les huit estimations sont toutes au stade G1.")},
        {"RoundingDecidesTheStage",
         {89.6, 90.0, 95.0, 100.0, 120.0, 91.0, 92.0, 93.0},
         false,
         QStringLiteral("Les huit estimations sont toutes au stade G1.")},
        {"FromG1ToG5",
         {150.0, 7.2, 40.0, 20.0, 80.0, 50.0, 35.0, 100.0},
         false,
         QStringLiteral("Les huit estimations vont de 7 à 150 : elles couvrent les stades G1 à G5.")},
        {"NegativeEstimate",
         {-13.69, 19.2, 80.9, 10.0, 103.1},
         true,
         QStringLiteral("Les cinq estimations vont de -14 à 103 : elles couvrent les stades G1 à G5.") + enfants},
        {"ChildFiveInOneStage",
         {120.0, 130.0, 140.0, 150.0, 160.0},
         true,
         QStringLiteral("Les cinq estimations sont toutes au stade G1.") + enfants},
        {"NothingComputed", {}, false, QStringLiteral("Aucune estimation : la date de naissance n'est pas saisie.")},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Stades::note(c.valeurs, c.enfant, francais), c.note) << c.nom;
}

} // namespace
