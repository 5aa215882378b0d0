// SPDX-License-Identifier: GPL-3.0-or-later
// The page as it comes out of the report, read back from the PDF with
// poppler's tools: every text box where the design puts it, one A4 page.

#include "report/Impression/QuickReportImage.h"
#include "report/QuickRep/QRItem.h"
#include "report/QuickRep/QRLabel.h"
#include "tests/impression/PdfLu.h"
#include "tests/impression/RapportDeTest.h"
#include "tests/support/BoitesScriptees.h"
#include "ui/commun/Identite.h"
#include "ui/graphique/Chart.h"
#include "ui/programme/DossierPatient.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPalette>

#include <algorithm>
#include <memory>

using namespace RapportDeTest;

namespace {

const QVector<QString> valeursEssai = {
    QStringLiteral("DUPONT"),
    QStringLiteral("Marie"),
    QStringLiteral("12/03/1950"),
    QStringLiteral("20/12/2026"),
    QStringLiteral("Féminin"),
    QStringLiteral("Blanche"),
    QStringLiteral("65"),
    QStringLiteral("12"),
    QStringLiteral("54,1666666666667"),
    QStringLiteral("48,75"),
    QStringLiteral("51,3"),
    QStringLiteral("47,0833333333333"),
    QStringLiteral("47,4502283105023"),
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
        rapport = std::make_unique<TQuickReportImage>();
        rapport->setGraphiqueEcran(chart1.get());
        remplir(*rapport, valeursEssai);
        chemin = sortie(QStringLiteral("mise-en-page.pdf"));
        imprime = TDossierPatient::enregistrerPdf(*rapport, chemin, *boites);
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

    // Printed in its own size and weight: the words are one line of that
    // font tall, and the line is as wide as the text set in it (a size off by
    // one point, or bold for regular, is off by more than these margins).
    for (const TMotLu &mot : mots)
        EXPECT_NEAR(mot.boite.height(), hauteurMm(police(b)), 0.15) << mot.texte.toStdString();
    EXPECT_NEAR(fin - debut, largeurMm(police(b), texte), 0.02 * largeurMm(police(b), texte));
}

// The items themselves, as the page's design sets them.
TEST_P(MiseEnPage, LaBoiteALaPlacePoliceEtAlignementDuDessin)
{
    const TBoiteTexte &b = GetParam();
    const auto *label = dynamic_cast<const TQRLabel *>(rapport->DetailBand1->item(QString::fromLatin1(b.nom)));
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->box().left(), b.gauche, 1e-9);
    EXPECT_NEAR(label->box().top(), b.haut, 1e-9);
    EXPECT_NEAR(label->box().width(), b.largeur, 1e-9);
    EXPECT_NEAR(label->box().height(), b.hauteur, 1e-9);
    EXPECT_EQ(label->font().family(), police(b).family());
    EXPECT_EQ(label->font().pointSizeF(), b.points);
    EXPECT_EQ(label->font().bold(), b.gras);
    EXPECT_FALSE(label->font().italic());
    EXPECT_EQ(label->alignment(), b.alignement);
    EXPECT_EQ(label->color(), QColor(Qt::white));
    EXPECT_EQ(label->fontColor(), QGuiApplication::palette().color(QPalette::WindowText));
}

INSTANTIATE_TEST_SUITE_P(ChaqueBoite, MiseEnPage, ::testing::ValuesIn(boitesTexte()),
                         [](const ::testing::TestParamInfo<TBoiteTexte> &info) { return std::string(info.param.nom); });

TEST_F(MiseEnPage, UneSeulePageA4)
{
    ASSERT_TRUE(pdf->valide()) << pdf->erreur().toStdString();
    EXPECT_EQ(pdf->pages(), 1);
    EXPECT_NEAR(pdf->taillePage().width(), 210.0, 0.5);
    EXPECT_NEAR(pdf->taillePage().height(), 297.0, 0.5);
    EXPECT_EQ(rapport->printedPages(), 1);
    // The document's name, its leading blank included.
    EXPECT_EQ(pdf->titre(), QStringLiteral(" Aperçu avant impression"));
}

TEST_F(MiseEnPage, ReglagesDeLaPageEtDuTravail)
{
    EXPECT_EQ(rapport->ReportTitle, QStringLiteral(" Aperçu avant impression"));
    EXPECT_EQ(rapport->Page.paperSize, QPageSize::A4);
    EXPECT_EQ(rapport->Page.orientation, QPageLayout::Portrait);
    EXPECT_EQ(rapport->Page.margins, QMarginsF(10.0, 10.0, 10.0, 10.0));
    EXPECT_EQ(rapport->Page.copies, 1);
    EXPECT_FALSE(rapport->Page.duplex);
    ASSERT_NE(rapport->detail(), nullptr);
    EXPECT_EQ(rapport->detail(), rapport->DetailBand1);
    EXPECT_EQ(rapport->DetailBand1->Name(), QStringLiteral("DetailBand1"));
    EXPECT_EQ(rapport->objectName(), QStringLiteral("QuickReportImage"));
    EXPECT_EQ(rapport->QRChart1->Chart()->objectName(), QStringLiteral("QRDBChart1"));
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

namespace {

// The page rasterised at ten pixels per millimetre, for the items that are
// not text: the colour bars, the banner and the chart.
class DessinDeLaPage : public MiseEnPage
{
protected:
    static constexpr int pixelsParMm = 10;

    static const QImage &page()
    {
        static const QImage image = TPdfLu::image(chemin, qRound(pixelsParMm * 25.4));
        return image;
    }
    static QColor couleurA(double xMm, double yMm)
    {
        return QColor(page().pixel(qRound(xMm * pixelsParMm), qRound(yMm * pixelsParMm)));
    }
    static bool blanc(const QColor &c) { return c.red() > 250 && c.green() > 250 && c.blue() > 250; }
    static bool proche(const QColor &a, const QColor &b)
    {
        return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
    }
    // The box, in millimetres from the paper's corner, of everything not white in `zone`.
    static QRectF encre(const QRectF &zone)
    {
        QRect r;
        const QRect pixels(qRound(zone.left() * pixelsParMm), qRound(zone.top() * pixelsParMm),
                           qRound(zone.width() * pixelsParMm), qRound(zone.height() * pixelsParMm));
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                if (!blanc(QColor(page().pixel(x, y))))
                    r |= QRect(x, y, 1, 1);
            }
        }
        return QRectF(r.left() / double(pixelsParMm), r.top() / double(pixelsParMm), r.width() / double(pixelsParMm),
                      r.height() / double(pixelsParMm));
    }
};

struct TBarre
{
    const char *nom;
    double gauche, haut, largeur, hauteur;
    QColor couleur;
};

TEST_F(DessinDeLaPage, LesBarresDeCouleurEtLeurIntervalleBlanc)
{
    ASSERT_FALSE(page().isNull());
    ASSERT_EQ(page().width(), 2100);
    const TBarre barres[] = {
        {"QRLabel20", 0.26, 0.00, 13.23, 40.48, QColor(182, 99, 105)},
        {"QRLabel24", 0.26, 42.33, 13.23, 235.21, QColor(77, 77, 57)},
    };
    constexpr double d = 0.3; // mm inside or outside each edge
    for (const TBarre &b : barres) {
        const QRectF r(margeGauche + b.gauche, margeHaut + b.haut, b.largeur, b.hauteur);
        for (const QPointF &dedans : {r.topLeft() + QPointF(d, d), r.bottomRight() - QPointF(d, d), r.center()})
            EXPECT_TRUE(proche(couleurA(dedans.x(), dedans.y()), b.couleur))
                << b.nom << " at " << dedans.x() << ", " << dedans.y();
        for (const QPointF &dehors : {QPointF(r.left() - d, r.center().y()), QPointF(r.right() + d, r.center().y()),
                                      QPointF(r.center().x(), r.top() - d), QPointF(r.center().x(), r.bottom() + d)})
            EXPECT_TRUE(blanc(couleurA(dehors.x(), dehors.y())))
                << b.nom << " outside at " << dehors.x() << ", " << dehors.y();
    }
    // The white gap of 1.85 mm between the bars.
    EXPECT_TRUE(blanc(couleurA(margeGauche + 7, margeHaut + 40.48 + 0.9)));
    // The lower bar ends 287.54 mm below the paper's top, in the bottom margin.
    EXPECT_TRUE(proche(couleurA(margeGauche + 7, 287.54 - d), QColor(77, 77, 57)));
}

TEST_F(DessinDeLaPage, LaBanniereEtLeGraphiqueRestentDansLeursBoites)
{
    ASSERT_FALSE(page().isNull());
    const double apresLesBarres = margeGauche + 13.49 + 0.3;
    // Above the title's letters, all the ink is the banner's.
    const QRectF banniere(margeGauche + 40.22, margeHaut + 4.23, 123.03, 23.55);
    const QRectF encreBanniere =
        encre(QRectF(apresLesBarres, 0.5, 209 - apresLesBarres, margeHaut + 27.25 + 0.5 - 0.5));
    ASSERT_FALSE(encreBanniere.isEmpty());
    EXPECT_GE(encreBanniere.left(), banniere.left() - 0.2);
    EXPECT_LE(encreBanniere.right(), banniere.right() + 0.2);
    EXPECT_GE(encreBanniere.top(), banniere.top() - 0.2);
    // The name in large letters fills most of the banner's width.
    EXPECT_GT(encreBanniere.width(), banniere.width() * 0.8);

    // Between the identity rows and the measurement rows, all the ink is the chart's.
    const QRectF graphique(margeGauche + 35.72, margeHaut + 81.23, 131.50, 99.75);
    const QRectF encreGraphique =
        encre(QRectF(apresLesBarres, graphique.top() + 0.3, 209 - apresLesBarres, graphique.height() - 0.6));
    ASSERT_FALSE(encreGraphique.isEmpty());
    EXPECT_GE(encreGraphique.left(), graphique.left() - 0.2);
    EXPECT_LE(encreGraphique.right(), graphique.right() + 0.2);
    // Scaled to fill its box: the bars and labels span most of it.
    EXPECT_GT(encreGraphique.width(), graphique.width() * 0.8);
    EXPECT_GT(encreGraphique.height(), graphique.height() * 0.8);
}

TEST_F(DessinDeLaPage, LOrdreDImpressionFaitCouvrirLeTitreParLaBanniereEtLesValeursParLesUnites)
{
    std::vector<QString> ordre;
    for (const TQRItem *item : rapport->DetailBand1->items())
        ordre.push_back(item->Name());
    const auto rang = [&](const char *nom) {
        return std::find(ordre.begin(), ordre.end(), QLatin1String(nom)) - ordre.begin();
    };
    EXPECT_EQ(rang("QRLabel20"), 0);
    EXPECT_EQ(rang("QRLabel24"), 1);
    EXPECT_GT(rang("QRImage2"), rang("QRLabel26"));
    EXPECT_GT(rang("QRLabel19"), rang("QRLabel42"));
    EXPECT_GT(rang("QRLabel33"), rang("QRLabel43"));
    // 37 text boxes, the warning's (empty here: TestAvertissementPapier), the
    // two colour bars, the banner and the chart.
    EXPECT_EQ(ordre.size(), boitesTexte().size() + 5u);
    EXPECT_EQ(ordre.size(), 42u);
    const TQRItem *titre = rapport->DetailBand1->item(QStringLiteral("QRLabel26"));
    const TQRItem *banniere = rapport->DetailBand1->item(QStringLiteral("QRImage2"));
    ASSERT_TRUE(titre && banniere);
    EXPECT_NEAR(banniere->box().bottom() - titre->box().top(), 0.53, 0.005);
    EXPECT_EQ(rapport->DetailBand1->size(), QSizeF(189.97, 286.28));
    EXPECT_EQ(rapport->DetailBand1->color(), QColor(Qt::white));
}

// The texts without a colour of their own take the system's window text,
// black by default; a dark desktop theme makes it light, and the sheet
// would come out white on its white boxes: it prints black then.
class EncreDuPapier : public ::testing::Test
{
protected:
    void TearDown() override { QGuiApplication::setPalette(avant); }

    static void texteDuSysteme(const QColor &couleur)
    {
        QPalette p = QGuiApplication::palette();
        p.setColor(QPalette::WindowText, couleur);
        QGuiApplication::setPalette(p);
    }

    const QPalette avant = QGuiApplication::palette();
};

TEST_F(EncreDuPapier, LeTexteDuSystemeSAUnLeBlancIlSImprimeEnNoir)
{
    struct TCas
    {
        QColor systeme, imprime;
    };
    const TCas cas[] = {
        {Qt::black, Qt::black},
        {QColor(0, 0, 128), QColor(0, 0, 128)},         // dark blue reads on white: kept
        {QColor(118, 118, 118), QColor(118, 118, 118)}, // the lightest grey at 4.5 to 1
        {QColor(130, 130, 130), Qt::black},
        {QColor(0xef, 0xf0, 0xf1), Qt::black}, // a dark theme's text (KDE Breeze Dark)
        {Qt::white, Qt::black},
    };
    const TQRLabel sansCouleur(QStringLiteral("essai"), QRectF(0, 0, 10, 5), QFont());
    TQRLabel enCouleur(QStringLiteral("essai"), QRectF(0, 0, 10, 5), QFont());
    enCouleur.setFontColor(QColor(160, 82, 0));
    for (const TCas &c : cas) {
        texteDuSysteme(c.systeme);
        EXPECT_EQ(sansCouleur.fontColor(), c.imprime) << c.systeme.name().toStdString();
        EXPECT_EQ(enCouleur.fontColor(), QColor(160, 82, 0)) << "a colour of its own is kept";
    }

    // The sheet itself, saved under a white window text: its captions are ink.
    texteDuSysteme(Qt::white);
    BoitesScriptees boites;
    const double valeurs[5] = {54.1666666666667, 48.75, 51.3, 47.0833333333333, 47.4502283105023};
    const std::unique_ptr<TChart> chart1 = graphiquePrincipal(valeurs);
    TQuickReportImage rapport;
    rapport.setGraphiqueEcran(chart1.get());
    remplir(rapport, valeursEssai);
    const QString chemin = sortie(QStringLiteral("theme-sombre.pdf"));
    ASSERT_TRUE(TDossierPatient::enregistrerPdf(rapport, chemin, boites))
        << boites.erreurs.join(QLatin1Char('\n')).toStdString();
    const QImage page = TPdfLu::image(chemin);
    ASSERT_FALSE(page.isNull());
    const TBoiteTexte &nom = boite("QRLabel14"); // "Nom"
    const double pixelsParMm = page.width() / 210.0;
    int sombres = 0;
    for (int y = int((margeHaut + nom.haut) * pixelsParMm); y < int((margeHaut + nom.haut + nom.hauteur) * pixelsParMm);
         ++y)
        for (int x = int((margeGauche + nom.gauche) * pixelsParMm);
             x < int((margeGauche + nom.gauche + nom.largeur) * pixelsParMm); ++x)
            if (qGray(page.pixel(x, y)) < 96)
                ++sombres;
    EXPECT_GT(sombres, 20) << "the caption \"Nom\" in dark ink";
}

} // namespace
