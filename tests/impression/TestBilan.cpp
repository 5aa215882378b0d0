// SPDX-License-Identifier: GPL-3.0-or-later
// The assessment of "Équations actuelles" on paper, read back from its PDF
// with poppler's tools: one A4 page, every text box at its place, the parts
// one under the other, the KDIGO grid with the patient's cell marked, and a
// page that stays one page however many rows the window shows.

#include "report/Impression/BilanActuelles.h"
#include "report/QuickRep/QRItem.h"
#include "report/QuickRep/QRLabel.h"
#include "tests/impression/PdfLu.h"
#include "tests/impression/RapportDeTest.h"
#include "tests/support/BoitesScriptees.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <memory>
#include <numeric>

using namespace RapportDeTest;

namespace {

TContenuBilan contenuDEssai(int lignes = 11, bool grille = true)
{
    TContenuBilan c;
    c.patient = {{"Nom", "DUPONT", ""},
                 {"Prénom", "Marie", ""},
                 {"Date de naissance", "12/03/1950", ""},
                 {"Date de l'examen", "20/12/2026", ""},
                 {"Sexe", "Féminin", ""},
                 {"Poids", "65", "kg"}};
    const TLigneBilan modeles[] = {
        {"Créatinine", "106", "µmol/l"},
        {"Cystatine C", "1,4", "mg/l"},
        {"Albuminurie", "12", "mg/mmol"},
        {"CKD-EPI 2021", "46", "ml/min/1,73 m²"},
        {"EKFC", "44", "ml/min/1,73 m²"},
        {"MDRD IDMS", "45", "ml/min/1,73 m²"},
        {"CKD-EPI cystatine C", "41", "ml/min/1,73 m²"},
        {"CKD-EPI créat.-cystatine", "44", "ml/min/1,73 m²"},
        {"EKFC cystatine C", "47", "ml/min/1,73 m²"},
        {"BJORNSSON", "48,75", "ml/min"},
        {"COCKCROFT", "51,3", "ml/min"},
    };
    for (int i = 0; i < lignes; ++i)
        c.lignes.push_back(modeles[i % std::size(modeles)]);
    for (const char *nom : {"CKD-EPI 2021", "EKFC", "MDRD IDMS"})
        c.barres.push_back({QString::fromUtf8(nom), 45.0, QColor(150, 200, 255), QString(), QStringLiteral("45")});
    if (grille)
        c.grille = DessinGrille::TContenu{uaMgParMmol, 3, 1}; // G3b A2
    c.remarques = {QStringLiteral("Stade G3b selon CKD-EPI 2021 créatinine–cystatine C."),
                   QStringLiteral("G3b A2 : risque très élevé (KDIGO 2024)")};
    c.equations = {QStringLiteral("CKD-EPI 2021 = 142 × min(Scr/κ ; 1)$>α$ × 0,9938$>âge$"),
                   QStringLiteral("Inker LA et al., N Engl J Med 2021;385:1737-49.")};
    return c;
}

class Bilan : public ::testing::Test
{
protected:
    // The page printed into a PDF file, and read back.
    std::unique_ptr<TPdfLu> imprimer(const TContenuBilan &contenu, const QString &nom)
    {
        bilan.setContenu(contenu);
        chemin = sortie(nom);
        QFile fichier(chemin);
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        EXPECT_TRUE(bilan.printTo(fichier));
        fichier.close();
        auto lu = std::make_unique<TPdfLu>(chemin);
        EXPECT_TRUE(lu->valide()) << lu->erreur().toStdString();
        return lu;
    }

    const TQRItem *item(const QString &nom) const { return bilan.detail()->item(nom); }

    BoitesScriptees boites;
    TBilanActuelles bilan;
    QString chemin;
};

// Every text item prints its text at its box's left edge (right edge for the
// values) and top, on one A4 page under the document's name.
TEST_F(Bilan, UnePageA4ChaqueTexteALaPlaceDeSaBoite)
{
    const auto lu = imprimer(contenuDEssai(), QStringLiteral("bilan.pdf"));
    EXPECT_EQ(lu->pages(), 1);
    EXPECT_NEAR(lu->taillePage().width(), 210.0, 0.5);
    EXPECT_NEAR(lu->taillePage().height(), 297.0, 0.5);
    EXPECT_EQ(lu->titre(), QStringLiteral("Équations actuelles"));
    int textes = 0;
    for (const TQRItem *i : bilan.detail()->items()) {
        const auto *label = dynamic_cast<const TQRLabel *>(i);
        if (!label || label->text().isEmpty())
            continue;
        ++textes;
        SCOPED_TRACE(label->Name().toStdString());
        const QRectF boite = label->box().translated(margeGauche, margeHaut);
        const QVector<TMotLu> mots =
            lu->chercherLigne(label->text().section(QLatin1Char(' '), 0, 3), boite.top() + 0.5, 2.0);
        ASSERT_FALSE(mots.isEmpty()) << label->text().toStdString() << "; page: " << lu->texte().toStdString();
        if (label->alignment() & Qt::AlignRight)
            EXPECT_NEAR(mots.last().boite.right(), boite.right(), 0.6);
        else
            EXPECT_NEAR(mots.first().boite.left(), boite.left(), 0.6);
        EXPECT_GE(mots.first().boite.top(), boite.top() - 0.6);
        EXPECT_LE(mots.last().boite.bottom(), boite.bottom() + 0.6);
    }
    // The title, then every text of the content that is not empty.
    const TContenuBilan c = contenuDEssai();
    int attendus = 1 + c.remarques.size();
    for (const auto *lignes : {&c.patient, &c.lignes}) {
        for (const TLigneBilan &l : *lignes)
            attendus += !l.legende.isEmpty() + !l.valeur.isEmpty() + !l.unite.isEmpty();
    }
    EXPECT_EQ(textes, attendus);
    // The equations are text too.
    EXPECT_TRUE(lu->texte().contains(QStringLiteral("N Engl J Med 2021;385:1737-49."))) << lu->texte().toStdString();
    EXPECT_TRUE(lu->texte().contains(QStringLiteral("min(Scr/κ"))) << lu->texte().toStdString();
}

// The parts stand one under the other, in the page's order, none over
// another, all within the band.
TEST_F(Bilan, LesPartiesLUneSousLAutre)
{
    for (const bool grille : {true, false}) {
        SCOPED_TRACE(grille ? "with the grid" : "without the grid");
        bilan.setContenu(contenuDEssai(11, grille));
        QStringList ordre = {"Titre",          "Filet",     "Patient2Legende", "Ligne0Legende",
                             "Ligne10Legende", "Graphique", "Remarque0",       "Remarque1"};
        if (grille)
            ordre << "Grille";
        ordre << "Equations";
        double bas = 0.0;
        for (const QString &nom : ordre) {
            const TQRItem *i = item(nom);
            ASSERT_NE(i, nullptr) << nom.toStdString();
            EXPECT_GE(i->box().top(), bas - 1e-9) << nom.toStdString();
            bas = i->box().bottom();
        }
        EXPECT_LE(bas, TBilanActuelles::Hauteur);
        EXPECT_EQ(item(QStringLiteral("Grille")) != nullptr, grille);
    }
}

// The grid on paper: the patient's cell carries the dark mark, the others
// their level's colour (read from the page at 150 dpi).
TEST_F(Bilan, LaGrilleMarqueLaCaseDuPatient)
{
    imprimer(contenuDEssai(), QStringLiteral("bilan-grille.pdf"));
    const QImage page = TPdfLu::image(chemin, 150);
    ASSERT_FALSE(page.isNull());
    const TQRItem *grille = item(QStringLiteral("Grille"));
    ASSERT_NE(grille, nullptr);
    // Where the drawing puts each cell, on the item's box.
    const QSizeF taille = TBilanActuelles::tailleGrille();
    const QRectF boite = grille->box().translated(margeGauche, margeHaut);
    const double echelle = std::min(boite.width() / taille.width(), boite.height() / taille.height());
    const DessinGrille::TDisposition d =
        DessinGrille::disposition(QRectF(QPointF(0, 0), taille), TBilanActuelles::apparenceGrille());
    const auto pixel = [&](QPointF logique) {
        const QPointF mm = boite.topLeft() + logique * echelle;
        return page.pixelColor((mm * 150.0 / 25.4).toPoint());
    };
    for (int g = 0; g < NombreCategoriesDebit; ++g) {
        for (int a = 0; a < NombreCategoriesAlbuminurie; ++a) {
            const QRectF c = d.cellule(g, a);
            const QColor centre = pixel(c.center());
            if (g == 3 && a == 1) {
                EXPECT_LT(centre.lightness(), 60) << "the patient's cell";
            } else {
                const QColor attendue = DessinGrille::couleur(GrilleRisque[g][a]);
                EXPECT_NEAR(centre.red(), attendue.red(), 12) << g << "," << a;
                EXPECT_NEAR(centre.green(), attendue.green(), 12) << g << "," << a;
                EXPECT_NEAR(centre.blue(), attendue.blue(), 12) << g << "," << a;
            }
        }
    }
}

// However many rows the window shows, the page stays one page: the chart
// gives up room down to its least height, its bars apart, and everything
// stays on the band.
TEST_F(Bilan, ResteUnePageAvecBeaucoupDeLignes)
{
    TContenuBilan contenu = contenuDEssai(24);
    contenu.barres.clear();
    for (const char *nom : {"BJORNSSON", "COCKCROFT", "GATES", "JELLIFFE", "LEVEY", "CKD-EPI", "EKFC", "MDRD"})
        contenu.barres.push_back({QString::fromLatin1(nom), 60.0, QColor(150, 200, 255), QString(), "60"});
    const auto lu = imprimer(contenu, QStringLiteral("bilan-long.pdf"));
    EXPECT_EQ(lu->pages(), 1);
    // The chart, made smaller, keeps its bars apart: no two names of bars
    // over one another.
    ASSERT_NE(item(QStringLiteral("Graphique")), nullptr);
    const QRectF graphique = item(QStringLiteral("Graphique"))->box().translated(margeGauche, margeHaut);
    QVector<QRectF> noms;
    for (const TMotLu &mot : lu->mots()) {
        for (const TBarreStade &b : contenu.barres) {
            if (mot.texte == b.nom && graphique.contains(mot.boite.center()))
                noms << mot.boite;
        }
    }
    ASSERT_EQ(noms.size(), contenu.barres.size());
    std::sort(noms.begin(), noms.end(), [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
    for (qsizetype i = 1; i < noms.size(); ++i)
        EXPECT_GE(noms[i].top(), noms[i - 1].bottom() - 0.2) << i;
    for (const TQRItem *i : bilan.detail()->items())
        EXPECT_LE(i->box().bottom(), TBilanActuelles::Hauteur + 1e-9) << i->Name().toStdString();
    EXPECT_TRUE(lu->texte().contains(QStringLiteral("1737-49.")));
}

// The chart over the stages on paper with the eleven estimates, the three
// of the cystatin C after the eight in their own colour: read back from the
// page (pdftoppm at 150 dpi), every bar in its colour where the drawing puts
// it; every name whole (pdftotext), left of the bars and within the chart's
// box, none over another.
TEST_F(Bilan, LeGraphiqueMontreLesOnzeEstimationsAvecLaCystatineC)
{
    const QColor couleurs[] = {QColor(255, 128, 128), QColor(255, 128, 0), QColor(150, 200, 255),
                               QColor(214, 200, 255)};
    const struct
    {
        const char *nom;
        double valeur;
        int couleur;
    } estimations[] = {
        {"BJORNSSON", 57.34, 0},
        {"COCKCROFT", 54.76, 1},
        {"GATES", 58.16, 0},
        {"JELLIFFE 2", 59.43, 0},
        {"LEVEY MDRD 2", 55.03, 0},
        {"CKD-EPI 2021", 58, 2},
        {"EKFC", 54, 2},
        {"MDRD IDMS", 52, 2},
        {"CKD-EPI cystatine C", 105, 3},
        {"CKD-EPI créat.-cystatine", 84, 3},
        {"EKFC cystatine C", 90, 3},
    };
    TContenuBilan contenu = contenuDEssai();
    contenu.barres.clear();
    for (const auto &e : estimations)
        contenu.barres.push_back({QString::fromUtf8(e.nom), e.valeur, couleurs[e.couleur], QString(),
                                  QLocale(QLocale::French).toString(e.valeur)});
    const auto lu = imprimer(contenu, QStringLiteral("bilan-cystatine.pdf"));
    ASSERT_EQ(lu->pages(), 1);
    const QImage page = TPdfLu::image(chemin, 150);
    ASSERT_FALSE(page.isNull());

    const TQRItem *graphique = item(QStringLiteral("Graphique"));
    ASSERT_NE(graphique, nullptr);
    const QRectF boite = graphique->box().translated(margeGauche, margeHaut);
    const QSizeF taille = bilan.tailleGraphique();
    EXPECT_GE(taille.height(), DessinStades::hauteurMinimale(TBilanActuelles::apparenceStades(), 11));
    const double echelle = std::min(boite.width() / taille.width(), boite.height() / taille.height());
    const auto mm = [&](const QRectF &logique) {
        return QRectF(boite.topLeft() + logique.topLeft() * echelle, logique.size() * echelle);
    };
    const DessinStades::TDisposition d =
        DessinStades::disposition(QRectF(QPointF(0, 0), taille), TBilanActuelles::apparenceStades(), contenu.barres);
    QRectF nomPrecedent;
    for (int i = 0; i < contenu.barres.size(); ++i) {
        const TBarreStade &b = contenu.barres[i];
        SCOPED_TRACE(b.nom.toStdString());
        // The bar's middle, away from its outline.
        const QRectF barre = mm(DessinStades::rectangleBarre(d, contenu.barres, i));
        const QColor c =
            page.pixelColor((QPointF(barre.left() + barre.width() * 0.6, barre.center().y()) * 150.0 / 25.4).toPoint());
        EXPECT_NEAR(c.red(), b.couleur.red(), 12);
        EXPECT_NEAR(c.green(), b.couleur.green(), 12);
        EXPECT_NEAR(c.blue(), b.couleur.blue(), 12);
        // Its name on its row, whole between the box's left edge and the bars.
        const QRectF rangee = mm(d.rangee(i));
        const QVector<TMotLu> nom = lu->chercherLigne(b.nom, rangee.top(), rangee.height() / 2);
        ASSERT_FALSE(nom.isEmpty()) << lu->texte().toStdString();
        const QRectF encre = std::accumulate(nom.begin(), nom.end(), nom.first().boite,
                                             [](const QRectF &r, const TMotLu &m) { return r.united(m.boite); });
        EXPECT_GE(encre.left(), boite.left() - 0.1);
        EXPECT_LE(encre.right(), barre.left());
        EXPECT_GE(encre.top(), nomPrecedent.bottom() - 0.2);
        nomPrecedent = encre;
    }
}

} // namespace
