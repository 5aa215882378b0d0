// The page as it comes out of the report, read back from the PDF with
// poppler's tools: every text box where the design puts it, one A4 page.

#include "BoitesScriptees.h"
#include "Chart.h"
#include "Identite.h"
#include "PdfLu.h"
#include "QuickReportImage.h"
#include "RapportDeTest.h"

#include <gtest/gtest.h>

#include <QMap>

#include <memory>

using namespace RapportDeTest;

namespace {

const QVector<QString> valeursEssai = {
    QStringLiteral("DUPONT"), QStringLiteral("Marie"), QStringLiteral("12/03/1950"), QStringLiteral("20/12/2026"),
    QStringLiteral("Féminin"), QStringLiteral("Blanche"), QStringLiteral("65"), QStringLiteral("12"),
    QStringLiteral("54,1666666666667"), QStringLiteral("48,75"), QStringLiteral("51,3"),
    QStringLiteral("47,0833333333333"), QStringLiteral("47,4502283105023"),
};

// The text each box prints on the page of this test.
QString texteAttendu(const QString &nom)
{
    static const QMap<QString, QString> fixes = {
        {"QRLabel26", QStringLiteral("Calcul de la clairance de la créatinine")},
        {"QRLabel14", QStringLiteral("Nom")},
        {"QRLabel15", QStringLiteral("Prénom")},
        {"QRLabel16", QStringLiteral("Date de naissance")},
        {"QRLabel17", QStringLiteral("Date de l' examen")},
        {"QRLabel36", QStringLiteral("Sexe du sujet")},
        {"QRLabel37", QStringLiteral("Couleur de la peau")},
        {"QRLabel38", QStringLiteral("Poids corporel")},
        {"QRLabel19", QStringLiteral("kg")},
        {"QRLabel39", QStringLiteral("Créatinine sérique")},
        {"QRLabel33", QStringLiteral("mg/l")},
        {"QRLabel25", QStringLiteral("Clairance de la créatinine")},
        {"QRLabel27", QStringLiteral("Formule de BJORNSSON")},
        {"QRLabel22", QStringLiteral("Formule de COCKCROFT et GAULT")},
        {"QRLabel23", QStringLiteral("Formule de GATES")},
        {"QRLabel9", QStringLiteral("Formule de JELLIFFE 2")},
        {"QRLabel32", QStringLiteral("Formule de LEVEY MDRD 2")},
        {"QRLabel35", QStringLiteral("ml/min")},
        {"QRLabel29", QStringLiteral("ml/min")},
        {"QRLabel30", QStringLiteral("ml/min")},
        {"QRLabel31", QStringLiteral("ml/min")},
        {"QRLabel28", QStringLiteral("ml/min")},
        {"QRLabel11", Identite::LigneCredit},
        {"QRLabel13", Identite::LigneVersion},
    };
    const qsizetype i = nomsDesValeurs().indexOf(nom);
    return i >= 0 ? valeursEssai.at(i) : fixes.value(nom);
}

// The page is printed once for all the cases.
class MiseEnPage : public ::testing::TestWithParam<TBoiteTexte>
{
public:
    static void SetUpTestSuite()
    {
        boites = std::make_unique<BoitesScriptees>();
        const double valeurs[5] = {54.1666666666667, 48.75, 51.3, 47.0833333333333, 47.4502283105023};
        chart1 = graphiquePrincipal(valeurs);
        rapport = std::make_unique<TQuickReportImage>(*boites);
        rapport->setChartSource(chart1.get());
        remplir(*rapport, valeursEssai);
        chemin = sortie(QStringLiteral("mise-en-page.pdf"));
        imprime = rapport->imprimerPdf(chemin);
        pdf = std::make_unique<TPdfLu>(chemin);
    }
    static void TearDownTestSuite()
    {
        pdf.reset();
        rapport.reset();
        chart1.reset();
        boites.reset();
    }

    static inline std::unique_ptr<BoitesScriptees> boites;
    static inline std::unique_ptr<TChart> chart1;
    static inline std::unique_ptr<TQuickReportImage> rapport;
    static inline std::unique_ptr<TPdfLu> pdf;
    static inline QString chemin;
    static inline bool imprime = false;
};

// Tolerance on every edge, in millimetres.
constexpr double tolerance = 0.5;

TEST_P(MiseEnPage, LeTexteEstALaPlaceDeSaBoite)
{
    ASSERT_TRUE(imprime) << boites->erreurs.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(pdf->valide()) << pdf->erreur().toStdString();
    const TBoiteTexte &b = GetParam();
    const QString texte = texteAttendu(QString::fromLatin1(b.nom));
    ASSERT_FALSE(texte.isEmpty());

    const double gauche = margeGauche + b.gauche;
    const double droite = gauche + b.largeur;
    const double haut = margeHaut + b.haut;
    const QVector<TMotLu> mots = pdf->chercherLigne(texte, haut);
    ASSERT_FALSE(mots.isEmpty()) << "\"" << texte.toStdString() << "\" not found near " << haut
                                 << " mm; page: " << pdf->texte().toStdString();

    const double debut = mots.first().boite.left();
    const double fin = mots.last().boite.right();
    if (b.alignement & Qt::AlignRight)
        EXPECT_NEAR(fin, droite, tolerance);
    else if (b.alignement & Qt::AlignHCenter)
        EXPECT_NEAR((debut + fin) / 2, (gauche + droite) / 2, tolerance);
    else
        EXPECT_NEAR(debut, gauche, tolerance);

    // poppler puts a word's top at its baseline less the font's ascent (the
    // ascent the PDF's font descriptor carries, which Qt writes from the
    // same font); the report puts the baseline one ascent below the box's
    // top. So the word's top is the box's top, give or take the rounding of
    // the ascent to whole device pixels and to thousandths of an em.
    EXPECT_NEAR(mots.first().boite.top(), haut, tolerance);
    // And the line, one font height tall, stays inside its box's height.
    EXPECT_LE(hauteurMm(police(b)), b.hauteur + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(ChaqueBoite, MiseEnPage, ::testing::ValuesIn(boitesTexte()),
                         [](const ::testing::TestParamInfo<TBoiteTexte> &info) {
                             return std::string(info.param.nom);
                         });

TEST_F(MiseEnPage, UneSeulePageA4)
{
    ASSERT_TRUE(pdf->valide()) << pdf->erreur().toStdString();
    EXPECT_EQ(pdf->pages(), 1);
    EXPECT_NEAR(pdf->taillePage().width(), 210.0, 0.5);
    EXPECT_NEAR(pdf->taillePage().height(), 297.0, 0.5);
    EXPECT_EQ(rapport->pagesImprimees(), 1);
}

TEST_F(MiseEnPage, LaPageNeContientQueLesTextesDuRapport)
{
    ASSERT_TRUE(pdf->valide()) << pdf->erreur().toStdString();
    // Every word on the page belongs to a text box or to the chart (its
    // category labels and value marks, which lie inside its box).
    const QRectF graphique(margeGauche + 35.72, margeHaut + 81.23, 131.50, 99.75);
    QStringList textes;
    for (const TBoiteTexte &b : boitesTexte())
        textes << texteAttendu(QString::fromLatin1(b.nom)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const TMotLu &m : pdf->mots()) {
        if (graphique.contains(m.boite.center()))
            continue;
        EXPECT_TRUE(textes.contains(m.texte)) << "stray word " << m.texte.toStdString();
    }
}

} // namespace
