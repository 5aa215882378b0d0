// SPDX-License-Identifier: GPL-3.0-or-later
// The line under the chart: the stage by the reference equation.

#include "ui/actuelles/Stades.h"

#include "core/Kdigo.h"
#include "ui/actuelles/GraphiqueStades.h"
#include "ui/commun/Polices.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLocale>

#include <optional>

namespace {

const QLocale francais(QLocale::French, QLocale::France);

// The three are written to the unit, as laboratories report them, with the
// locale's groups as the five are, and fall in the stage of the number
// written: 89.6 is reported 90, stage G1.
TEST(Stades, TheThreeAreTakenToTheUnitBeforeTheirStage)
{
    const struct
    {
        double valeur;
        double ecrite;
        const char *texte;
        const char *stade;
    } cas[] = {
        {89.6, 90, "90", "G1"},  {89.49, 89, "89", "G2"}, {59.6, 60, "60", "G2"},    {59.4, 59, "59", "G3a"},
        {44.5, 45, "45", "G3a"}, {14.4, 14, "14", "G5"},  {-13.5, -14, "-14", "G5"}, {1234.4, 1234, "1\u202f234", "G1"},
    };
    for (const auto &c : cas) {
        const Stades::TValeurEcrite e = Stades::aLUnite(c.valeur, francais);
        EXPECT_EQ(e.valeur, c.ecrite) << c.valeur;
        EXPECT_EQ(e.texte, QString::fromUtf8(c.texte)) << c.valeur;
        EXPECT_STREQ(CategoriesDebit[CategorieDebit(e.valeur)].Nom, c.stade) << c.valeur;
    }
}

// One stage, CKD-EPI 2021's (EKFC's from 2 to 17 years), and whether the
// other two fall in it; the five are said not to be staged.
TEST(Stades, TheNoteGivesTheReferenceStage)
{
    const QString cinq = QStringLiteral(" Les cinq formules donnent des clairances en ml/min : elles figurent pour "
                                        "comparaison et sans stade.");
    const TApplicabilites adulte{true, true, true};
    const struct
    {
        const char *nom;
        TDebitsFiltration debits;
        TApplicabilites applicables;
        QString note;
        std::optional<double> creatCystatine = std::nullopt;
    } cas[] = {
        {"SameStage",
         {52.3, 48.0, 55.4},
         adulte,
         QStringLiteral("Stade G3a selon CKD-EPI 2021 (52 ml/min/1,73 m²) ; EKFC et MDRD IDMS : même stade.")},
        {"OthersDiffer",
         {59.6, 59.4, 91.0},
         adulte,
         QStringLiteral("Stade G2 selon CKD-EPI 2021 (60 ml/min/1,73 m²) ; EKFC : stade G3a (59) ; MDRD IDMS : stade "
                        "G1 (91).")},
        // The locale's group separator, as the five are written.
        {"Thousands",
         {1180.2, 1050.0, 1180.0},
         adulte,
         QStringLiteral("Stade G1 selon CKD-EPI 2021 (1\u202f180 ml/min/1,73 m²) ; EKFC et MDRD IDMS : même stade.")},
        {"ChildByEkfc",
         {0.0, 108.66, 0.0},
         {false, true, false},
         QStringLiteral("Stade G1 selon EKFC (109 ml/min/1,73 m²) ; CKD-EPI 2021 et MDRD IDMS ne s'appliquent pas "
                        "avant 18 ans.")},
        {"BelowTwoYears",
         {0.0, 0.0, 0.0},
         {false, false, false},
         QStringLiteral("Aucun stade : aucune des trois équations ne s'applique avant 2 ans.")},
        // With a cystatin C, one stage still: CKD-EPI 2021 creatinine–cystatin
        // C's, and the creatinine's beside it in the same line, the others
        // unsaid (kidney.epi: 83.97 and, by the creatinine alone, 57.54 for a
        // man of 60 with 1.4 mg/dl and 0.8 mg/l).
        {"CystatinStageDiffers",
         {57.54, 54.0, 52.0},
         adulte,
         QStringLiteral("Stade G2 selon CKD-EPI 2021 créatinine–cystatine C (84 ml/min/1,73 m²), que préfère KDIGO "
                        "2024 ; CKD-EPI 2021 par la créatinine seule : stade G3a (58)."),
         83.97},
        {"CystatinSameStage",
         {52.3, 48.0, 55.4},
         adulte,
         QStringLiteral("Stade G3a selon CKD-EPI 2021 créatinine–cystatine C (47 ml/min/1,73 m²), que préfère "
                        "KDIGO 2024 ; CKD-EPI 2021 par la créatinine seule : même stade."),
         47.2},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Stades::note(c.debits, c.applicables, francais, c.creatCystatine), c.note + cinq) << c.nom;
    EXPECT_EQ(Stades::noteSansCalcul(), QStringLiteral("Aucune estimation : la date de naissance n'est pas saisie."));
}

} // namespace

// The axis' numbers never run into one another: a very large value crowds
// the stages' limits to the left, and only those that keep clear are
// written, the axis' end always; an ordinary axis writes them all.
TEST(Stades, TheAxisNumbersKeepClearOfOneAnother)
{
    const QFont police = Polices::arial(11);
    const QFontMetricsF mesures(police);
    const QRectF zone(0, 0, 674, 200);
    auto barres = [](double valeur) {
        return QVector<TBarreStade>{{QStringLiteral("COCKCROFT"), valeur, Qt::white, QString(), QString()},
                                    {QStringLiteral("EKFC"), 97.0, Qt::white, QString(), QString()}};
    };
    const struct
    {
        double valeur;
        QStringList ecrits;
    } cas[] = {
        {110.9, {"0", "15", "30", "45", "60", "90", "120"}},
        {150.0, {"0", "15", "30", "45", "60", "90", "120", "180"}},
        {2777.78, {"0", "90", "2\u202f790"}},
        {100000.0, {"0", "100\u202f020"}},
    };
    for (const auto &c : cas) {
        const QVector<DessinStades::TGraduation> g = DessinStades::graduations(
            DessinStades::disposition(zone, TGraphiqueStades::apparenceEcran(), barres(c.valeur)), mesures, francais);
        QStringList ecrits;
        QRectF precedente;
        for (const DessinStades::TGraduation &d : g) {
            if (d.boite.isEmpty())
                continue;
            ecrits << d.texte;
            EXPECT_FALSE(d.boite.intersects(precedente)) << c.valeur << " " << d.texte.toStdString();
            precedente = d.boite;
        }
        EXPECT_EQ(ecrits, c.ecrits) << c.valeur;
        EXPECT_EQ(g.last().texte, francais.toString(DessinStades::maximum(barres(c.valeur))));
    }
}

// At its least height, a chart of eight or eleven rows (with the three of the
// cystatin C) gives every row a line of its names' font, on the window and on
// paper, and its names' column holds the longest name.
TEST(Stades, AtItsLeastHeightEveryRowHoldsItsLine)
{
    const QStringList noms = {
        "BJORNSSON",       "COCKCROFT", "GATES",     "JELLIFFE 2",          "LEVEY MDRD 2",
        "CKD-EPI 2021",    "EKFC",      "MDRD IDMS", "CKD-EPI cystatine C", "CKD-EPI créat.-cystatine",
        "EKFC cystatine C"};
    for (const int n : {8, 11}) {
        QVector<TBarreStade> barres;
        for (int i = 0; i < n; ++i)
            barres.push_back({noms.at(i), 60.0 + i, Qt::white, QString(), QString::number(60 + i)});
        const DessinStades::TApparence apparence = TGraphiqueStades::apparenceEcran();
        const double hauteur = DessinStades::hauteurMinimale(apparence, n);
        const DessinStades::TDisposition d = DessinStades::disposition(QRectF(0, 0, 674, hauteur), apparence, barres);
        const QFontMetricsF grasse(apparence.policeGrasse);
        EXPECT_GE(d.pas, grasse.height() + 2) << n;
        EXPECT_GE(d.hauteurBarre, 10) << n;
        for (int i = 0; i < n; ++i) {
            EXPECT_LE(grasse.horizontalAdvance(barres[i].nom) + 6, d.largeurNoms) << barres[i].nom.toStdString();
            EXPECT_TRUE(d.rangee(i).contains(DessinStades::rectangleBarre(d, barres, i))) << i;
            EXPECT_LE(d.rangee(i).bottom(), d.trace.bottom() + 1e-9) << i;
        }
    }
    EXPECT_EQ(DessinStades::nom(8),
              QStringLiteral("Les huit estimations sur les stades de la maladie rénale chronique"));
    EXPECT_EQ(DessinStades::nom(11),
              QStringLiteral("Les onze estimations sur les stades de la maladie rénale chronique"));
}
