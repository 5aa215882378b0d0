// SPDX-License-Identifier: GPL-3.0-or-later
// "Équations actuelles" as the physician reaches it: F3 or the link on the
// main window computes from the entries shown and opens the window over the
// main window; Escape or a right-click closes it. Its layout, its values for
// an adult and for a child, a failed computation, and the copy from it.

#include "tests/actuelles/FenetreActuelles.h"

#include "tests/actuelles/EcranDesTests.h"

#include "ui/CLabels/OHSymbLabel.h"
#include "ui/actuelles/ActuellesForm.h"
#include "ui/actuelles/GraphiqueStades.h"
#include "ui/actuelles/GrilleRisque.h"
#include "ui/champs/FlatComboBox.h"
#include "ui/commun/Defilement.h"
#include "ui/commun/Polices.h"
#include "ui/composants/AsUrlLabel.h"
#include "ui/programme/DossierPatient.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <cstdlib>
#include <functional>

namespace {

// The window's table: each label where it stands, in the window, none over
// another.
TEST_F(Actuelles, Disposition)
{
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        EXPECT_EQ(f.size(), QSize(1280, 696));
        EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(f.isModal());
        const struct
        {
            QWidget *w;
            QRect position;
        } attendus[] = {
            {f.Entrees[0].legende, {24, 60, 84, 22}},
            {f.Entrees[0].champ, {112, 60, 76, 22}},
            {f.Entrees[0].unites, {194, 60, 80, 22}},
            {f.Entrees[0].erreur, {24, 84, 329, 16}},
            {f.Entrees[1].legende, {361, 60, 84, 22}},
            {f.Entrees[1].champ, {449, 60, 76, 22}},
            {f.Entrees[1].unite, {531, 60, 80, 22}},
            {f.Entrees[2].legende, {24, 104, 84, 22}},
            {f.Entrees[2].champ, {112, 104, 76, 22}},
            {f.Entrees[2].unite, {194, 104, 80, 22}},
            {f.Entrees[3].legende, {361, 104, 84, 22}},
            {f.Entrees[3].unites, {531, 104, 80, 22}},
            {f.Entrees[3].erreur, {361, 128, 329, 16}},
            {f.LabelCreatUtilisee, {24, 150, 674, 18}},
            {f.LabelCause, {24, 170, 674, 18}},
            {f.LabelNom, {24, 194, 200, 18}},
            {f.LabelAnnee, {228, 194, 48, 18}},
            {f.LabelValeur, {290, 194, 130, 18}},
            {f.LabelUnite, {432, 194, 132, 18}},
            {f.LabelDesindexe, {568, 194, 130, 18}},
            {f.Lignes[0].nom, {24, 214, 200, 20}},
            {f.Lignes[4].valeur, {290, 294, 130, 20}},
            {f.Lignes[5].nom, {24, 320, 200, 20}},
            {f.Lignes[7].unite, {432, 360, 266, 20}},
            {f.Lignes[7].desindexe, {568, 360, 130, 20}},
            {f.LignesCystatine[0].nom, {24, 386, 200, 20}},
            {f.LignesCystatine[2].desindexe, {568, 426, 130, 20}},
            {f.LignesPosologie[0].nom, {24, 452, 200, 20}},
            {f.LignesPosologie[2].unite, {432, 492, 266, 20}},
            {f.LabelCorpulence, {24, 514, 674, 18}},
            {f.LabelEquations, {24, 540, 674, 140}},
            {f.LabelTitreGrille, {722, 60, 534, 18}},
            {f.Grille, {722, 80, 534, 156}},
            {f.LabelGrille, {722, 240, 534, 18}},
            {f.Graphique, {722, 264, 534, 200}},
            {f.LabelNote, {722, 470, 534, 48}},
            {f.LabelRisque, {722, 522, 534, 20}},
            {f.LabelEquationsCystatine, {722, 548, 534, 140}},
        };
        for (const auto &a : attendus) {
            EXPECT_EQ(a.w->geometry(), a.position) << a.w->objectName().toStdString();
            EXPECT_TRUE(f.rect().contains(a.w->geometry())) << a.w->objectName().toStdString();
        }
        // The window's blocks, none over another: the band, the lines under
        // it, the table, the equations; the grid, the chart, the stage and
        // risk lines, the cystatin C's equations.
        const QRect bande(f.Entrees.front().legende->geometry().topLeft(),
                          f.Entrees.back().erreur->geometry().bottomRight());
        const QRect table(f.LabelNom->geometry().topLeft(), f.LignesPosologie.back().unite->geometry().bottomRight());
        const struct
        {
            const char *nom;
            QRect rect;
        } blocs[] = {
            {"band", bande},
            {"LabelCreatUtilisee", f.LabelCreatUtilisee->geometry()},
            {"LabelCause", f.LabelCause->geometry()},
            {"table", table},
            {"LabelCorpulence", f.LabelCorpulence->geometry()},
            {"LabelEquations", f.LabelEquations->geometry()},
            {"LabelTitreGrille", f.LabelTitreGrille->geometry()},
            {"Grille", f.Grille->geometry()},
            {"LabelGrille", f.LabelGrille->geometry()},
            {"Graphique", f.Graphique->geometry()},
            {"LabelNote", f.LabelNote->geometry()},
            {"LabelRisque", f.LabelRisque->geometry()},
            {"LabelEquationsCystatine", f.LabelEquationsCystatine->geometry()},
        };
        for (const auto &a : blocs) {
            for (const auto &b : blocs) {
                if (&a < &b) {
                    EXPECT_FALSE(a.rect.intersects(b.rect)) << a.nom << " over " << b.nom;
                }
            }
        }
        // On a screen that holds it, nothing scrolls.
        EXPECT_FALSE(f.Defilement->barreVerticale()->isVisible());
        EXPECT_FALSE(f.Defilement->barreHorizontale()->isVisible());
        const QStringList noms = {"BJORNSSON",    "COCKCROFT",    "GATES", "JELLIFFE 2",
                                  "LEVEY MDRD 2", "CKD-EPI 2021", "EKFC",  "MDRD IDMS"};
        const QStringList annees = {"1979", "1976", "1985", "1973", "2000", "2021", "2021", "2007"};
        for (int i = 0; i < TActuellesForm::NombreLignes; ++i) {
            EXPECT_EQ(f.Lignes[i].nom->text(), noms[i]);
            EXPECT_EQ(f.Lignes[i].annee->text(), annees[i]);
            EXPECT_EQ(f.Lignes[i].unite->text(), i < 5 ? QStringLiteral("ml/min") : QStringLiteral("ml/min/1,73 m²"));
            if (i > 0) {
                EXPECT_GE(f.Lignes[i].nom->geometry().top(), f.Lignes[i - 1].nom->geometry().bottom() + 1);
            }
        }
        // The equations' lines, one under the other in their box, each
        // typeset within its label, a line of the label's font high; those of
        // the cystatin C in theirs.
        const auto verifierLignes = [](const QWidget *boite, const auto &lignes) {
            for (std::size_t i = 0; i < lignes.size(); ++i) {
                const TOHSymbLabel *ligne = lignes[i];
                SCOPED_TRACE(ligne->objectName().toStdString());
                EXPECT_TRUE(boite->rect().contains(ligne->geometry()));
                if (i > 0) {
                    EXPECT_EQ(ligne->geometry().top(), lignes[i - 1]->geometry().bottom() + 1);
                }
                const QSize texte = ligne->MeasureMarkup(ligne->text());
                EXPECT_LE(texte.width(), ligne->width());
                EXPECT_LE(ligne->fontMetrics().height(), ligne->height());
            }
        };
        verifierLignes(f.LabelEquations, f.LignesEquations);
        verifierLignes(f.LabelEquationsCystatine, f.LignesEquationsCystatine);
        // The grid is whole in its place.
        EXPECT_LE(f.Grille->minimumSizeHint().width(), f.Grille->width());
        EXPECT_LE(f.Grille->minimumSizeHint().height(), f.Grille->height());
        f.grab().save(QDir(QStringLiteral(KALDIRON_DOSSIER_CAPTURES)).filePath(QStringLiteral("actuelles.png")));
    }));
}

// The window on the screens physicians have, at the density the test runs
// at (1x, 1.5x, 2x): whole where the screen's available area holds it (a
// laptop of 1366 × 768 under a panel of 68 pixels, 1280 × 1024, at 100 %),
// otherwise as large as that area with its content scrolling (the same
// laptop at 150 % or 200 %, a netbook of 1024 × 600). Each Tab stop of the
// band is scrolled into view from the far corner, the stage line can be
// brought into view and the wheel scrolls.
TEST_F(Actuelles, WholeOnALaptopScreenScrolledOnASmallerOne)
{
    const double ppp = QGuiApplication::primaryScreen()->devicePixelRatio();
    const struct
    {
        const char *nom;
        QSize pixels;
        bool entiere; // at 1x
    } ecrans[] = {
        {"portable 1366 x 768, panneau de 68 px", {1366, 700}, true},
        {"1280 x 1024", {1280, 1024}, true},
        {"netbook 1024 x 600, panneau de 24 px", {1024, 576}, false},
    };
    for (const auto &e : ecrans) {
        SCOPED_TRACE(e.nom);
        ASSERT_TRUE(EcranDesTests::definir(e.pixels));
        const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_TRUE(ouvrirParF3([&](TActuellesForm &f) {
            const QSize surface = f.Defilement->surface();
            EXPECT_EQ(surface, QSize(1280, 696));
            const bool entiere = surface.width() <= zone.width() && surface.height() <= zone.height();
            if (ppp == 1.0) {
                EXPECT_EQ(entiere, e.entiere);
            }
            // Within the screen's available area, frame included.
            EXPECT_TRUE(zone.contains(f.frameGeometry())) << f.frameGeometry().x() << "," << f.frameGeometry().y();
            QScrollBar *verticale = f.Defilement->barreVerticale();
            QScrollBar *horizontale = f.Defilement->barreHorizontale();
            if (entiere) {
                EXPECT_EQ(f.size(), surface);
                EXPECT_FALSE(verticale->isVisible());
                EXPECT_FALSE(horizontale->isVisible());
                return;
            }
            EXPECT_EQ(f.width(), std::min(zone.width(), surface.width() + verticale->width()));
            EXPECT_EQ(f.height(), std::min(zone.height(), surface.height() + horizontale->height()));
            const QRect vue(QPoint(0, 0), f.Defilement->partieVisible().size());
            EXPECT_EQ(verticale->isVisible(), vue.height() < surface.height());
            EXPECT_EQ(horizontale->isVisible(), vue.width() < surface.width());
            EXPECT_EQ(verticale->maximum(), surface.height() - vue.height());
            EXPECT_EQ(horizontale->maximum(), surface.width() - vue.width());
            // The bars at the window's edges, over nothing of the view.
            for (const QScrollBar *barre : {verticale, horizontale}) {
                if (barre->isVisible()) {
                    EXPECT_TRUE(f.rect().contains(barre->geometry()));
                    EXPECT_FALSE(vue.intersects(barre->geometry()));
                }
            }
            // From the far corner, Tab brings every stop of the band into
            // view, the last (the albuminuria's unit) included.
            verticale->setValue(verticale->maximum());
            horizontale->setValue(horizontale->maximum());
            EXPECT_FALSE(vue.contains(f.Entrees.front().champ->geometry()));
            QWidget *dernier = f.Entrees[TActuellesForm::entreeAlbuminurie].unites;
            bool vuDernier = false;
            for (int i = 0; i < 8 && !vuDernier; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget *focus = QApplication::focusWidget();
                ASSERT_TRUE(focus && f.isAncestorOf(focus));
                EXPECT_TRUE(vue.contains(focus->geometry())) << focus->objectName().toStdString();
                vuDernier = focus == dernier;
            }
            EXPECT_TRUE(vuDernier);
            // Every child keeps its place on the surface: the offset is the
            // bars' values.
            EXPECT_EQ(f.LabelNom->pos(), QPoint(24, 194) - f.Defilement->partieVisible().topLeft());
            // The stage line and the equations at the bottom can be reached:
            // whole, or from their top-left corner where the view is smaller.
            for (const QWidget *w : {static_cast<QWidget *>(f.LabelNote), f.LabelEquationsCystatine}) {
                f.Defilement->montrer(w->geometry());
                const QRect montre = vue.intersected(w->geometry());
                EXPECT_EQ(montre.topLeft(), w->geometry().topLeft()) << w->objectName().toStdString();
                EXPECT_EQ(montre.size(), w->size().boundedTo(vue.size())) << w->objectName().toStdString();
            }
            // The wheel, over a line that does not take it, scrolls.
            verticale->setValue(0);
            const QPoint sous = f.LabelCreatUtilisee->geometry().center();
            QWindowSystemInterface::handleWheelEvent(f.windowHandle(), sous, f.mapToGlobal(sous), QPoint(),
                                                     QPoint(0, -120));
            QWindowSystemInterface::flushWindowSystemEvents();
            EXPECT_GT(verticale->value(), 0);
        }));
    }
    EXPECT_TRUE(EcranDesTests::retablir());
}

TEST_F(Actuelles, AdultAtStartUpEntries)
{
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        // Born 09/10/1966 and seen 14/03/2025: the five at 59 years, the
        // three at 58, the completed years at the examination.
        EXPECT_EQ(valeurs(f), (QStringList{"115,87", "110,89", "134,51", "130,86", "122,88", "107", "97", "116"}));
        EXPECT_EQ(f.Lignes[0].valeur->toolTip(), QStringLiteral("115,8717 ml/min"));
        EXPECT_TRUE(f.Lignes[5].valeur->toolTip().startsWith(QStringLiteral("106,80")));
        EXPECT_TRUE(f.Lignes[5].valeur->toolTip().endsWith(QStringLiteral(" ml/min/1,73 m²")));
        EXPECT_EQ(f.Lignes[6].valeur->accessibleName().left(10), QStringLiteral("EKFC : 97,"));
        // One stage, CKD-EPI 2021's, and the other two beside it.
        EXPECT_EQ(f.LabelNote->text(),
                  QStringLiteral("Stade G1 selon CKD-EPI 2021 (107 ml/min/1,73 m²) ; EKFC et MDRD IDMS : même stade."
                                 " Les cinq formules donnent des clairances en ml/min : elles figurent pour "
                                 "comparaison et sans stade."));
        EXPECT_EQ(f.Graphique->barres().size(), 8);
        for (int i = 0; i < 8; ++i)
            EXPECT_FALSE(f.Graphique->rectangleBarre(i).isEmpty()) << i;
        EXPECT_EQ(f.Graphique->accessibleDescription(), f.LabelNote->text());
    }));
}

// A screen reader meets each row once, as its value reads it ("LEVEY MDRD 2 :
// 122,88... ml/min"): the row's name and unit are left out of the tree, and
// no other object of the window says the name again.
TEST_F(Actuelles, EachRowIsReadOnceByItsValue)
{
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        QAccessibleInterface *fenetre = QAccessible::queryAccessibleInterface(&f);
        QStringList noms;
        for (int i = 0; i < fenetre->childCount(); ++i)
            noms << fenetre->child(i)->text(QAccessible::Name);
        const QString tout = noms.join(QStringLiteral(" | "));
        EXPECT_EQ(tout.count(QStringLiteral("LEVEY MDRD 2")), 1) << tout.toStdString();
        EXPECT_EQ(tout.count(QStringLiteral("CKD-EPI 2021 :")), 1) << tout.toStdString();
        EXPECT_TRUE(noms.contains(f.Lignes[4].valeur->accessibleName()));
        EXPECT_TRUE(f.Lignes[4].valeur->accessibleName().startsWith(QStringLiteral("LEVEY MDRD 2 : 122,88")));
    }));
}

TEST_F(Actuelles, ChildBelowEighteen)
{
    fenetre->EditNAISSANCE->setText(QStringLiteral("01/01/2010")); // 15 years in 2025
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        // CKD-EPI 2021 and MDRD IDMS from 18 years; EKFC, the
        // full-age-spectrum equation, from 2.
        for (int i : {5, 7}) {
            EXPECT_EQ(f.Lignes[i].valeur->text(), QStringLiteral("—")) << i;
            EXPECT_EQ(f.Lignes[i].unite->text(), QStringLiteral("ne s'applique pas avant 18 ans")) << i;
            EXPECT_TRUE(f.Graphique->rectangleBarre(i).isEmpty()) << i;
            EXPECT_EQ(f.Graphique->barres()[i].absence, QStringLiteral("ne s'applique pas avant 18 ans"));
        }
        EXPECT_EQ(f.Lignes[6].valeur->text(), QStringLiteral("109"));
        EXPECT_EQ(f.Lignes[6].unite->text(), QStringLiteral("ml/min/1,73 m²"));
        EXPECT_FALSE(f.Graphique->rectangleBarre(6).isEmpty());
        EXPECT_FALSE(f.Lignes[0].valeur->text().isEmpty());
        // From 2 to 17 years, EKFC's stage.
        EXPECT_EQ(
            f.LabelNote->text(),
            QStringLiteral("Stade G1 selon EKFC (109 ml/min/1,73 m²) ; CKD-EPI 2021 et MDRD IDMS ne s'appliquent "
                           "pas avant 18 ans. Les cinq formules donnent des clairances en ml/min : elles figurent "
                           "pour comparaison et sans stade."));
    }));
    // The copy says so too.
    fenetre->copier();
    const QString copie = QApplication::clipboard()->text();
    EXPECT_TRUE(copie.contains(QStringLiteral("\nCKD-EPI 2021 : ne s'applique pas avant 18 ans\n")))
        << copie.toStdString();
    EXPECT_TRUE(copie.contains(QStringLiteral("\nEKFC : 109 ml/min/1,73 m²\n"))) << copie.toStdString();
}

// The stage of each estimate is read from what the table writes: LEVEY MDRD 2
// written 59,6 is in G3a, below 60, while CKD-EPI 2021 at 59.6 is reported
// 60, in G2, as a laboratory reports it; the note and the bars' marks write
// each value as the table does, and each bar ends at the value written.
// A patient whose computation gives these estimates, whatever the creatinine.
TPatientActuelles patientDonnant(const TEstimationsActuelles &e)
{
    TPatientActuelles patient;
    patient.calcule = true;
    patient.entrees.Age = patient.entrees.AgeExamen = 50;
    patient.entrees.Poids = 69;
    patient.entrees.Creat = 10.0;
    patient.entrees.Sexe = sxMasculin;
    patient.calculer = [e](double) { return e; };
    return patient;
}

// The stage is CKD-EPI 2021's as the table writes it: 59.6 is reported 60, in
// G2, and EKFC's 62 with it; a LEVEY MDRD 2 written 59,6 is drawn on the
// same axis, below 60, but given no stage: the five are clearances.
TEST(ActuellesSeule, TheStageIsTheReferenceEquations)
{
    const QLocale francais(QLocale::French, QLocale::France);
    TEstimationsActuelles e;
    e.calculees = true;
    e.clairances = TClairances{75.0, 80.254, 70.0, 61.0, 59.6};
    e.debits = TDebitsFiltration{59.6, 62.0, 44.4};
    TActuellesForm f;
    f.setPatient(patientDonnant(e), francais);

    QStringList valeurs, marques;
    for (const auto &l : f.Lignes)
        valeurs << l.valeur->text();
    for (const TBarreStade &b : f.Graphique->barres())
        marques << b.texte;
    const QStringList attendues = {"75", "80,25", "70", "61", "59,6", "60", "62", "44"};
    EXPECT_EQ(valeurs, attendues);
    EXPECT_EQ(marques, attendues);
    EXPECT_EQ(f.LabelNote->text(),
              QStringLiteral("Stade G2 selon CKD-EPI 2021 (60 ml/min/1,73 m²) ; EKFC : même stade ; MDRD IDMS : stade "
                             "G3b (44). Les cinq formules donnent des clairances en ml/min : elles figurent pour "
                             "comparaison et sans stade."));
    EXPECT_EQ(f.Graphique->accessibleDescription(), f.LabelNote->text());
    EXPECT_EQ(f.Graphique->barres()[4].valeur, 59.6);
    EXPECT_EQ(f.Graphique->barres()[5].valeur, 60.0);
    EXPECT_LT(f.Graphique->rectangleBarre(4).right(), f.Graphique->abscisse(60));
    EXPECT_EQ(f.Graphique->rectangleBarre(5).right(), f.Graphique->abscisse(60));

    // The three's values with the locale's groups, as the five's: one rule.
    e.clairances.Cockcroft = 2777.7777;
    e.debits.Mdrd175 = 1180.2;
    f.setPatient(patientDonnant(e), francais);
    EXPECT_EQ(f.Lignes[1].valeur->text(), QStringLiteral("2\u202f777,78"));
    EXPECT_EQ(f.Lignes[7].valeur->text(), QStringLiteral("1\u202f180"));
    EXPECT_TRUE(f.LabelNote->text().contains(QStringLiteral("MDRD IDMS : stade G1 (1\u202f180)")))
        << f.LabelNote->text().toStdString();
}

// The creatinine spun to 15 without "Calculer": the window shows the values
// for 15 mg/l, and so does the main window behind it.
TEST_F(Actuelles, ComputesFromTheEntriesShown)
{
    fenetre->EDITCREAT->setValue(15);
    ASSERT_EQ(fenetre->EDITJELLIFFE->texte(), auDemarrage.jelliffe);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        const QStringList v = valeurs(f);
        EXPECT_EQ(v.mid(5), (QStringList{"54", "51", "48"}));
        EXPECT_EQ(v[3], QStringLiteral("54,67"));
        EXPECT_EQ(f.LabelNote->text(),
                  QStringLiteral("Stade G3a selon CKD-EPI 2021 (54 ml/min/1,73 m²) ; EKFC et MDRD IDMS : même stade."
                                 " Les cinq formules donnent des clairances en ml/min : elles figurent pour "
                                 "comparaison et sans stade."));
    }));
    EXPECT_EQ(fenetre->EDITJELLIFFE->texte(), QStringLiteral("54,6666666666667"));
}

// A birth date in the current year: the computation fails, its box is
// shown, and the window does not open.
TEST_F(Actuelles, FailedComputationOpensNothing)
{
    fenetre->EditNAISSANCE->setText(QStringLiteral("01/01/2025"));
    EXPECT_FALSE(ouvrirParF3([](TActuellesForm &) { ADD_FAILURE() << "the window opened"; }));
    ASSERT_EQ(boites.erreurs.size(), 1);
    EXPECT_TRUE(boites.erreurs.front().startsWith(QStringLiteral("Division par zéro en virgule flottante")));
    EXPECT_EQ(fenetre->EDITLEVEY->texte(), auDemarrage.levey);
}

TEST_F(Actuelles, AfterNouveauNothingIsShown)
{
    QTest::mouseClick(fenetre->Image5, Qt::LeftButton);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        for (const QString &v : valeurs(f))
            EXPECT_TRUE(v.isEmpty());
        EXPECT_EQ(f.LabelNote->text(), QStringLiteral("Aucune estimation : la date de naissance n'est pas saisie."));
    }));
}

TEST_F(Actuelles, TheLinkOpensItAndARightClickClosesIt)
{
    TAsUrlLabel *lien = fenetre->AsUrlLabel2;
    EXPECT_EQ(lien->text(), QStringLiteral("Équations actuelles (F3)"));
    EXPECT_EQ(lien->font(), Polices::arial(11));
    EXPECT_TRUE(lien->cible().isEmpty());
    EXPECT_EQ(lien->couleurSurvol(), QColor(255, 209, 87));
    EXPECT_EQ(lien->geometry().top(), 474);
    EXPECT_GT(lien->geometry().top(), fenetre->EDITLEVEY->geometry().bottom());
    EXPECT_LT(lien->geometry().bottom(), fenetre->Label1->geometry().top());
    EXPECT_TRUE(lien->focusPolicy() & Qt::TabFocus);

    bool fermeeParClicDroit = false;
    ASSERT_TRUE(ouvrir([&] { cliquer(lien); },
                       [&](TActuellesForm &f) {
                           clicDroit(f.Graphique, f.Graphique->rect().center());
                           fermeeParClicDroit = !f.isVisible();
                       }));
    EXPECT_TRUE(fermeeParClicDroit);

    // From the keyboard: Return on the link.
    lien->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(ouvrir([&] { QTest::keyClick(lien, Qt::Key_Return); }, [](TActuellesForm &) {}));
}

// At 1x, 1.5x and 2x (the test's declarations set the density): the window
// is drawn at the screen's density, and the chart's bands meet on a sharp
// edge, not on an enlargement's blur.
TEST_F(Actuelles, DrawnForThePixelDensity)
{
    const char *ppp = std::getenv("KALDIRON_PPP_ATTENDUE");
    const double attendue = ppp ? QByteArray(ppp).toDouble() : 1.0; // whatever the locale
    ASSERT_TRUE(ouvrirParF3([attendue](TActuellesForm &f) {
        ASSERT_EQ(f.devicePixelRatioF(), attendue);
        const QImage image = f.grab().toImage();
        EXPECT_EQ(image.size(), QSize(qRound(1280 * attendue), qRound(696 * attendue)));
        image.save(QDir(QStringLiteral(KALDIRON_DOSSIER_CAPTURES))
                       .filePath(QStringLiteral("actuelles-%1x.png").arg(attendue)));

        const QImage graphique = f.Graphique->grab().toImage();
        const double y = (f.Graphique->disposition().trace.top() + 2) * attendue;
        for (int limite : {15, 30, 45, 60, 90}) {
            const int x = qRound(f.Graphique->abscisse(limite) * attendue);
            const QRgb gauche = graphique.pixel(x - 4, int(y));
            const QRgb droite = graphique.pixel(x + 4, int(y));
            EXPECT_NE(gauche, droite) << limite;
            int melanges = 0;
            for (int i = x - 4; i <= x + 4; ++i) {
                const QRgb p = graphique.pixel(i, int(y));
                melanges += p != gauche && p != droite;
            }
            EXPECT_LE(melanges, 1) << "the edge at " << limite << " is blurred";
        }
    }));
}

// The three equations as the symbol label typesets them: the same texts as
// when they were written on one line with "^" before each exponent, every
// exponent in the small font with its baseline above the line's; drawn, the
// exponent α stands clear above the line's baseline. A screen reader reads
// each line in words, the exponents after "puissance".
TEST(ActuellesSeule, TheEquationsAreTypesetWithTheirExponentsRaised)
{
    TActuellesForm f;
    QStringList lignes;
    for (const TOHSymbLabel *ligne : f.LignesEquations) {
        QString texte;
        for (const TSegment &run : TBalisage::segments(ligne->text())) {
            if (run.police == TPoliceSegment::Petite && run.placement == TPlacementSegment::Haut)
                texte += u'^';
            else
                EXPECT_EQ(run.police, TPoliceSegment::Normale) << run.texte.toStdString();
            texte += run.texte;
        }
        lignes << texte;
    }
    EXPECT_EQ(lignes.join(u' '),
              QStringLiteral(
                  "CKD-EPI 2021 = 142 × min(Scr/κ ; 1)^α × max(Scr/κ ; 1)^−1,200 × 0,9938^âge × 1,012 (femmes) ; "
                  "Scr en mg/dl, κ = 0,7 (femmes) ou 0,9 (hommes), α = −0,241 (femmes) ou −0,302 (hommes). "
                  "Inker LA et al., N Engl J Med 2021;385:1737-49. "
                  "EKFC = 107,3 × (Scr/Q)^α × 0,990^(âge − 40) après 40 ans ; α = −0,322 si Scr/Q < 1, −1,132 sinon ; "
                  "Scr en µmol/l, Q = 80 (hommes) ou 62 (femmes) après 25 ans, fonction de l'âge jusqu'à 25 ans. "
                  "Pottel H et al., Ann Intern Med 2021;174:183-91. "
                  "MDRD IDMS = 175 × Scr^−1,154 × âge^−0,203 × 0,742 (femmes) × 1,212 (peau noire) ; Scr en mg/dl, "
                  "dosage standardisé (IDMS). Levey AS et al., Clin Chem 2007;53:766-72. "
                  "CKD-EPI 2021 et MDRD IDMS dès 18 ans, EKFC dès 2 ans, à l'âge révolu à l'examen ; les cinq "
                  "formules en ml/min. "
                  "Surface corporelle = 0,007184 × poids^0,425 × taille^0,725 (kg, cm). Du Bois D, Du Bois EF, Arch "
                  "Intern Med 1916;17:863-71. "
                  "Poids idéal (Devine) = 50 kg (hommes) ou 45,5 kg (femmes) + 2,3 kg par pouce au-delà de 152,4 cm ; "
                  "ajusté = idéal + 0,4 × (total − idéal). "
                  "Schwartz au lit = 0,413 × taille (cm) / Scr (mg/dl), de 1 à 17 ans. Schwartz GJ et al., J Am Soc "
                  "Nephrol 2009;20:629-37."));
    // Each equation starts a line.
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("CKD-EPI 2021 = ")));
    EXPECT_TRUE(lignes[2].startsWith(QStringLiteral("EKFC = ")));
    EXPECT_TRUE(lignes[4].startsWith(QStringLiteral("MDRD IDMS = ")));
    EXPECT_TRUE(lignes[6].startsWith(QStringLiteral("CKD-EPI 2021 et MDRD IDMS dès")));

    // Baselines: every exponent's above its line's, by two pixels at least.
    int exposants = 0;
    for (const TOHSymbLabel *ligne : f.LignesEquations) {
        const QFontMetrics normale(ligne->runFont(TPoliceSegment::Normale), ligne);
        const QFontMetrics petite(ligne->runFont(TPoliceSegment::Petite), ligne);
        EXPECT_LT(ligne->runFont(TPoliceSegment::Petite).pixelSize(), ligne->font().pixelSize());
        EXPECT_EQ(ligne->runColor(TPoliceSegment::Petite), ligne->fontColor());
        const TRectBalisage boite =
            ligne->MarkupBox(ligne->text(), {0, 0, ligne->width(), ligne->height()}, ligne->alignment());
        int ligneDeBase = -1;
        for (const TSegmentPlace &p : TBalisage::placerSegments(ligne->text(), boite, ligne->runMeasure())) {
            if (p.segment.police == TPoliceSegment::Normale) {
                ligneDeBase = p.rect.T + normale.ascent();
                continue;
            }
            ++exposants;
            ASSERT_GE(ligneDeBase, 0) << "an exponent after its base";
            EXPECT_LE(p.rect.T + petite.ascent(), ligneDeBase - 2) << p.segment.texte.toStdString();
        }
    }
    EXPECT_EQ(exposants, 9);

    // Drawn at the screen's density: the lowest row the exponent α of the
    // first line inks lies above the line's baseline.
    const TOHSymbLabel *premiere = f.LignesEquations[0];
    const QImage image = f.grab().toImage();
    const qreal ppp = image.devicePixelRatio();
    const QPoint origine = premiere->mapTo(&f, QPoint(0, 0));
    const TRectBalisage boite =
        premiere->MarkupBox(premiere->text(), {0, 0, premiere->width(), premiere->height()}, premiere->alignment());
    const std::vector<TSegmentPlace> places =
        TBalisage::placerSegments(premiere->text(), boite, premiere->runMeasure());
    ASSERT_GE(places.size(), 2u);
    ASSERT_EQ(places[1].segment.texte, QStringLiteral("α"));
    const QRgb fond = image.pixel(int((origine.x() - 4) * ppp), int((origine.y() + 2) * ppp));
    int basEncre = -1;
    for (int y = int(origine.y() * ppp); y < int((origine.y() + premiere->height()) * ppp); ++y)
        for (int x = int((origine.x() + places[1].rect.L) * ppp);
             x < int((origine.x() + places[1].rect.L + places[1].taille.width()) * ppp); ++x)
            if (qGray(image.pixel(x, y)) > qGray(fond) + 60)
                basEncre = y;
    ASSERT_GE(basEncre, 0) << "α is drawn";
    const QFontMetrics normale(premiere->font(), premiere);
    const double ligneDeBase = (origine.y() + normale.ascent()) * ppp;
    EXPECT_LE(basEncre, ligneDeBase - 2 * ppp) << "α's lowest row " << basEncre << ", the baseline " << ligneDeBase;

    // Read in words.
    QStringList lues;
    for (TOHSymbLabel *ligne : f.LignesEquations) {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(ligne);
        ASSERT_TRUE(interface);
        const QString nom = interface->text(QAccessible::Name);
        EXPECT_FALSE(nom.contains(u'$')) << nom.toStdString();
        if (QAccessibleTextInterface *texte = interface->textInterface()) {
            EXPECT_FALSE(texte->text(0, texte->characterCount()).contains(u'$'));
        }
        lues << nom;
    }
    EXPECT_EQ(lues[0], QStringLiteral("CKD-EPI 2021 = 142 × min(Scr/κ ; 1) puissance α × max(Scr/κ ; 1) puissance "
                                      "−1,200 × 0,9938 puissance âge × 1,012 (femmes) ; Scr en mg/dl,"));
    EXPECT_EQ(lues[2], QStringLiteral("EKFC = 107,3 × (Scr/Q) puissance α × 0,990 puissance (âge − 40) après 40 ans ; "
                                      "α = −0,322 si Scr/Q < 1, −1,132 sinon ; Scr en µmol/l,"));
    EXPECT_EQ(lues[4], QStringLiteral("MDRD IDMS = 175 × Scr puissance −1,154 × âge puissance −0,203 × 0,742 (femmes) "
                                      "× 1,212 (peau noire) ; Scr en mg/dl, dosage standardisé (IDMS)."));
    EXPECT_EQ(lues[5], QStringLiteral("Levey AS et al., Clin Chem 2007;53:766-72."));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.LabelEquations)->text(QAccessible::Name),
              QStringLiteral("Les équations et leurs références"));
}

// The window drawn into a picture of its size at the screen's density. At a
// fractional density the last device row and column, and those under the
// chart's lower and right edges, are only partly covered by any widget, and
// grab() does not clear what an opaque window leaves uncovered: those pixels
// would keep what the memory held before. Here the picture starts from one
// colour, so that two drawings of the same window are the same pixels.
QImage dessinee(QWidget *w)
{
    const qreal ppp = w->devicePixelRatioF();
    QImage image(w->size() * ppp, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ppp);
    image.fill(Qt::magenta);
    w->render(&image, QPoint(), QRegion(w->rect()), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

// Outside the link's rectangle the main window is drawn as without it.
TEST_F(Actuelles, TheLinkChangesNothingElseOnTheMainWindow)
{
    const QImage avec = dessinee(fenetre.get());
    ASSERT_EQ(avec.size(), fenetre->grab().size()) << "the size grab() gives";
    fenetre->AsUrlLabel2->hide();
    const QImage sans = dessinee(fenetre.get());
    ASSERT_EQ(avec.size(), sans.size());
    // In device pixels, with the pixel antialiasing may touch around it.
    const double ppp = avec.devicePixelRatio();
    const QRectF logique = fenetre->AsUrlLabel2->geometry();
    const QRect lien = QRectF(logique.topLeft() * ppp, logique.size() * ppp).toAlignedRect().adjusted(-1, -1, 1, 1);
    int differents = 0, dansLeLien = 0;
    for (int y = 0; y < avec.height(); ++y) {
        for (int x = 0; x < avec.width(); ++x) {
            if (avec.pixel(x, y) == sans.pixel(x, y))
                continue;
            if (lien.contains(x, y))
                ++dansLeLien;
            else
                ++differents;
        }
    }
    EXPECT_EQ(differents, 0);
    EXPECT_GT(dansLeLien, 50) << "the link is drawn";
}

TEST_F(Actuelles, CopyFromTheWindowCarriesTheThree)
{
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        QApplication::clipboard()->clear();
        QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString texte = QApplication::clipboard()->text();
        EXPECT_TRUE(texte.contains(QStringLiteral("\nFormule de LEVEY MDRD 2 : 122,881571940242 ml/min\n"
                                                  "Créatinine (Équations actuelles) : 7 mg/l\n"
                                                  "Taille (Équations actuelles) :\n"
                                                  "Cystatine C (Équations actuelles) :\n"
                                                  "Albuminurie (Équations actuelles) :\n"
                                                  "CKD-EPI 2021 : 107 ml/min/1,73 m²\n"
                                                  "EKFC : 97 ml/min/1,73 m²\n"
                                                  "MDRD IDMS : 116 ml/min/1,73 m²\n")))
            << texte.toStdString();
        const QMimeData *donnees = QApplication::clipboard()->mimeData();
        ASSERT_TRUE(donnees && donnees->hasHtml());
        EXPECT_TRUE(donnees->html().contains(QStringLiteral("<td>CKD-EPI 2021</td><td align=\"right\">107</td>")));
    }));
}

} // namespace
