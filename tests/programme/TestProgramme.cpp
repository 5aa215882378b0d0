// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a physician drives it, with the boxes answered
// by script and a fixed calendar day in 2025 (a patient born in 1966 is 59).

#include "programform.h"

#include "AsUrlLabel.h"
#include "BarSeries.h"
#include "BoitesScriptees.h"
#include "Chart.h"
#include "FlatComboBox.h"
#include "FlatEdit.h"
#include "FlatMaskEdit.h"
#include "FlatSpinEditInteger.h"
#include "FormuleForm.h"
#include "GradPan.h"
#include "HorlogeFixe.h"
#include "Identite.h"
#include "ImagePeinte.h"
#include "ProposForm.h"
#include "QRLabel.h"
#include "QuickReportImage.h"
#include "TraductionQt.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// No print job may leave the tests: the printing system is one that is not there.
const bool sansImprimante = [] {
    setenv("CUPS_SERVER", "/nonexistent/kaldiron-tests-cups.sock", 1);
    return true;
}();

const QString dateDuJour = QStringLiteral("14/03/2025");

struct Resultats
{
    QString bjornsson, cockcroft, gates, jelliffe, levey;
};

// The five results of the start-up entries: man, white, born in 1966, 69 kg,
// creatinine 7 mg/l, in 2025.
const Resultats auDemarrage{QStringLiteral("115,8717"), QStringLiteral("110,892857142857"),
                            QStringLiteral("134,510563061613"), QStringLiteral("130,857142857143"),
                            QStringLiteral("122,881571940242")};

class FenetrePrincipale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sansImprimante);
        fenetre = std::make_unique<Tprogramform>(boites, horloge);
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    }

    Resultats resultats() const
    {
        return {fenetre->EDITBJORNSSON->texte(), fenetre->EDITCOCKCROFT->texte(), fenetre->EDITGATES->texte(),
                fenetre->EDITJELLIFFE->texte(), fenetre->EDITLEVEY->texte()};
    }

    void cliquer(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    void cliquerFleche(TFlatSpinEditInteger *spin, bool haut)
    {
        const QPoint p = (haut ? spin->flecheHaut() : spin->flecheBas()).center();
        QTest::mousePress(spin, Qt::LeftButton, {}, p);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, p);
    }

    // Types a birth date into the empty field, from its first position.
    void taperNaissance(const QString &chiffres)
    {
        fenetre->EditNAISSANCE->setFocus(Qt::TabFocusReason);
        QTest::keyClick(fenetre->EditNAISSANCE, Qt::Key_Home);
        QTest::keyClicks(fenetre->EditNAISSANCE, chiffres);
    }

    void clicDroit(QWidget *w, QPoint p)
    {
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
        QApplication::sendEvent(w, &e);
    }

    BoitesScriptees boites;
    HorlogeFixe horloge{QDate(2025, 3, 14)};
    std::unique_ptr<Tprogramform> fenetre;
};

void attendreResultats(const Resultats &obtenus, const Resultats &attendus)
{
    EXPECT_EQ(obtenus.bjornsson, attendus.bjornsson);
    EXPECT_EQ(obtenus.cockcroft, attendus.cockcroft);
    EXPECT_EQ(obtenus.gates, attendus.gates);
    EXPECT_EQ(obtenus.jelliffe, attendus.jelliffe);
    EXPECT_EQ(obtenus.levey, attendus.levey);
}

void attendreSerie(const TBarSeries &serie, const TClairances &c)
{
    struct Point
    {
        const char *libelle;
        double valeur;
        QColor couleur;
    };
    const Point attendus[] = {
        {"BJORNSSON", c.Bjornsson, QColor(255, 128, 128)}, {"COCKCROFT", c.Cockcroft, QColor(255, 128, 0)},
        {"GATES", c.Gates, QColor(255, 128, 128)},         {"JELLIFFE", c.Jelliffe, QColor(255, 128, 128)},
        {"LEVEY MDRD", c.Levey, QColor(168, 0, 0)},
    };
    ASSERT_EQ(serie.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(serie.x(i), i);
        EXPECT_EQ(serie.y(i), attendus[i].valeur) << attendus[i].libelle;
        EXPECT_EQ(serie.label(i), QLatin1String(attendus[i].libelle));
        EXPECT_EQ(serie.color(i), attendus[i].couleur) << attendus[i].libelle;
    }
}

TEST_F(FenetrePrincipale, DemarrageAfficheLesEntreesParDefautEtLesCinqResultats)
{
    EXPECT_EQ(fenetre->EditNOM->texte(), QStringLiteral("CREATININE"));
    EXPECT_EQ(fenetre->EditPRENOM->texte(), QStringLiteral("Camille"));
    EXPECT_EQ(fenetre->EditNAISSANCE->texte(), QStringLiteral("09/10/1966"));
    EXPECT_EQ(fenetre->EditEXAMEN->texte(), dateDuJour);
    EXPECT_EQ(fenetre->COMBOSEX->texte(), QStringLiteral("Masculin"));
    EXPECT_EQ(fenetre->COMBOSKIN->texte(), QStringLiteral("Blanche"));
    EXPECT_EQ(fenetre->EDITPOIDS->texte(), QStringLiteral("69"));
    EXPECT_EQ(fenetre->EDITCREAT->texte(), QStringLiteral("7"));
    attendreResultats(resultats(), auDemarrage);
    attendreSerie(*fenetre->Series1, fenetre->calcul().Resultats());
    EXPECT_TRUE(boites.questions.isEmpty());
    EXPECT_TRUE(boites.erreurs.isEmpty());
    EXPECT_TRUE(fenetre->Chart1->hasFocus());
}

TEST_F(FenetrePrincipale, LaFenetreEstSansCadreDeTailleFixeEtTitree)
{
    EXPECT_TRUE(fenetre->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(fenetre->size(), QSize(769, 566));
    EXPECT_EQ(fenetre->minimumSize(), fenetre->maximumSize());
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("KALDIRON Version 1.0 "));
    EXPECT_EQ(fenetre->palette().color(QPalette::Window), QColor(77, 77, 57));
    EXPECT_EQ(fenetre->GradPan1->geometry(), QRect(0, 0, 769, 105));
    EXPECT_EQ(fenetre->GradPan1->couleur(), QColor(176, 88, 95));
    EXPECT_EQ(fenetre->Image1->pos(), QPoint(152, 10));
    EXPECT_EQ(fenetre->Image3->pos(), QPoint(32, 136));
    EXPECT_EQ(fenetre->Chart1->geometry(), QRect(360, 184, 409, 313));
}

TEST_F(FenetrePrincipale, LeGraphiqueEstRegleCommeDessine)
{
    const TChart &g = *fenetre->Chart1;
    EXPECT_EQ(g.panelColor(), QColor(77, 77, 57));
    EXPECT_EQ(g.backColor(), QColor(77, 77, 57));
    EXPECT_FALSE(g.gradientVisible());
    EXPECT_TRUE(g.view3D());
    EXPECT_EQ(g.chart3DPercent(), 12);
    EXPECT_FALSE(g.view3DWalls());
    EXPECT_FALSE(g.titleVisible());
    EXPECT_FALSE(g.legendVisible());
    const TChartAxis &gauche = g.axis(TAxisId::Left);
    EXPECT_FALSE(gauche.visible || gauche.axisLine || gauche.grid || gauche.ticks || gauche.minorTicks ||
                 gauche.labelsVisible);
    EXPECT_TRUE(g.axis(TAxisId::Bottom).visible);
    EXPECT_EQ(g.bottomAxisLabelColor(), QColor(Qt::white));
    EXPECT_EQ(g.axis(TAxisId::Bottom).labelsFont.pixelSize(), 11);
    EXPECT_FALSE(g.axis(TAxisId::Depth).grid);
    EXPECT_FALSE(g.clipPoints());
    ASSERT_EQ(g.seriesCount(), 1);
    const TBarSeries &s = *fenetre->Series1;
    EXPECT_EQ(g.series(0), &s);
    EXPECT_EQ(s.barStyle(), TBarStyle::RectGradient);
    EXPECT_FALSE(s.dark3D());
    EXPECT_EQ(s.barWidthPercent(), 75);
    EXPECT_TRUE(s.marksVisible());
    EXPECT_EQ(s.marksFormat(), QStringLiteral("#,##0.##"));
    EXPECT_EQ(s.marksBackColor(), QColor(255, 255, 183));
    EXPECT_EQ(s.marksArrowLength(), 20);
    EXPECT_EQ(s.seriesColor(), QColor(255, 128, 0));
}

TEST_F(FenetrePrincipale, LesMarquesArrondissentADeuxDecimalesQuandLesChampsMontrentTout)
{
    EXPECT_EQ(fenetre->EDITCOCKCROFT->texte(), QStringLiteral("110,892857142857"));
    const TBarSeries &s = *fenetre->Series1;
    EXPECT_EQ(s.markText(0), QStringLiteral("115,87"));
    EXPECT_EQ(s.markText(1), QStringLiteral("110,89"));
    EXPECT_EQ(s.markText(2), QStringLiteral("134,51"));
    EXPECT_EQ(s.markText(3), QStringLiteral("130,86"));
    EXPECT_EQ(s.markText(4), QStringLiteral("122,88"));
}

TEST_F(FenetrePrincipale, NouveauViderLesEntreesEtMetLesBarresAZero)
{
    cliquer(fenetre->Image5);
    EXPECT_EQ(fenetre->EditNOM->texte(), QString());
    EXPECT_EQ(fenetre->EditPRENOM->texte(), QString());
    EXPECT_EQ(fenetre->EditNAISSANCE->texte(), QStringLiteral("  /  /    "));
    EXPECT_EQ(fenetre->EditEXAMEN->texte(), dateDuJour);
    EXPECT_EQ(fenetre->COMBOSEX->texte(), QStringLiteral("Masculin"));
    EXPECT_EQ(fenetre->COMBOSKIN->texte(), QStringLiteral("Blanche"));
    EXPECT_EQ(fenetre->EDITCREAT->texte(), QStringLiteral("5"));
    EXPECT_EQ(fenetre->EDITPOIDS->texte(), QStringLiteral("50"));
    attendreResultats(resultats(), {});
    attendreSerie(*fenetre->Series1, TClairances{});
    EXPECT_EQ(fenetre->Series1->markText(0), QStringLiteral("0"));
    EXPECT_TRUE(fenetre->EditNOM->hasFocus());
    EXPECT_EQ(fenetre->EditNOM->cursorPosition(), 0);
    EXPECT_TRUE(boites.erreurs.isEmpty());
}

TEST_F(FenetrePrincipale, ApresNouveauRienNeCalculeAvantQuUneDateSoitTapee)
{
    cliquer(fenetre->Image5);
    cliquer(fenetre->Image10);
    fenetre->COMBOSEX->setFocus();
    QTest::keyClick(fenetre->COMBOSEX, Qt::Key_Down); // the user picks "Féminin"
    ASSERT_EQ(fenetre->COMBOSEX->texte(), QStringLiteral("Féminin"));
    attendreResultats(resultats(), {});
    attendreSerie(*fenetre->Series1, TClairances{});
    EXPECT_TRUE(boites.erreurs.isEmpty());

    taperNaissance(QStringLiteral("09101966"));
    ASSERT_EQ(fenetre->EditNAISSANCE->texte(), QStringLiteral("09/10/1966"));
    cliquer(fenetre->Image10);
    EXPECT_FALSE(fenetre->EDITCOCKCROFT->texte().isEmpty());
    attendreSerie(*fenetre->Series1, fenetre->calcul().Resultats());
}

TEST_F(FenetrePrincipale, UnChoixDeLUtilisateurDansUneListeRecalculeAussitot)
{
    fenetre->COMBOSEX->setFocus();
    QTest::keyClick(fenetre->COMBOSEX, Qt::Key_Down);
    ASSERT_EQ(fenetre->COMBOSEX->texte(), QStringLiteral("Féminin"));
    const Resultats femme = resultats();
    EXPECT_NE(femme.cockcroft, auDemarrage.cockcroft);
    attendreSerie(*fenetre->Series1, fenetre->calcul().Resultats());

    fenetre->COMBOSKIN->setFocus();
    QTest::keyClick(fenetre->COMBOSKIN, Qt::Key_Down);
    ASSERT_EQ(fenetre->COMBOSKIN->texte(), QStringLiteral("Noire"));
    // Only Levey MDRD takes the skin colour.
    EXPECT_NE(resultats().levey, femme.levey);
    EXPECT_EQ(resultats().cockcroft, femme.cockcroft);
}

TEST_F(FenetrePrincipale, UnChoixFaitParLeCodeNeCalculeRien)
{
    fenetre->COMBOSEX->setCurrentIndex(1);
    fenetre->COMBOSKIN->setCurrentIndex(1);
    attendreResultats(resultats(), auDemarrage);
}

TEST_F(FenetrePrincipale, TournerLePoidsNeRecalculePasAvantCalculer)
{
    cliquerFleche(fenetre->EDITPOIDS, true);
    ASSERT_EQ(fenetre->EDITPOIDS->texte(), QStringLiteral("70"));
    attendreResultats(resultats(), auDemarrage);
    cliquerFleche(fenetre->EDITCREAT, false);
    ASSERT_EQ(fenetre->EDITCREAT->texte(), QStringLiteral("6"));
    attendreResultats(resultats(), auDemarrage);
    cliquer(fenetre->Image10);
    EXPECT_NE(resultats().cockcroft, auDemarrage.cockcroft);
}

TEST_F(FenetrePrincipale, LesCompteursRestentEntreUnEtDeuxCents)
{
    for (int i = 0; i < 10; ++i)
        cliquerFleche(fenetre->EDITCREAT, false);
    EXPECT_EQ(fenetre->EDITCREAT->texte(), QStringLiteral("1"));
    fenetre->EDITPOIDS->setText(QStringLiteral("198"));
    const QPoint p = fenetre->EDITPOIDS->flecheHaut().center();
    QTest::mousePress(fenetre->EDITPOIDS, Qt::LeftButton, {}, p);
    QTimer &repetition = fenetre->EDITPOIDS->minuterieRepetition();
    EXPECT_EQ(repetition.interval(), 400);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(QMetaObject::invokeMethod(&repetition, "timeout"));
    EXPECT_EQ(repetition.interval(), 100);
    QTest::mouseRelease(fenetre->EDITPOIDS, Qt::LeftButton, {}, p);
    EXPECT_EQ(fenetre->EDITPOIDS->texte(), QStringLiteral("200"));
    QTest::keyClick(fenetre->EDITPOIDS, Qt::Key_Up);
    EXPECT_EQ(fenetre->EDITPOIDS->texte(), QStringLiteral("200"));
}

TEST_F(FenetrePrincipale, UnChiffreTapeDansUnCompteurNeChangeRien)
{
    cliquerFleche(fenetre->EDITPOIDS, true);
    ASSERT_TRUE(fenetre->EDITPOIDS->hasFocus());
    QTest::keyClicks(fenetre->EDITPOIDS, QStringLiteral("5"));
    QTest::keyClick(fenetre->EDITPOIDS, Qt::Key_Backspace);
    EXPECT_EQ(fenetre->EDITPOIDS->texte(), QStringLiteral("70"));
}

TEST_F(FenetrePrincipale, LeNomPasseEnMajusculesTapeOuColle)
{
    fenetre->EditNOM->setFocus(Qt::TabFocusReason);
    fenetre->EditNOM->clear();
    QTest::keyClicks(fenetre->EditNOM, QStringLiteral("martin"));
    QApplication::clipboard()->setText(QStringLiteral("-dupont"));
    QTest::keySequence(fenetre->EditNOM, QKeySequence::Paste);
    EXPECT_EQ(fenetre->EditNOM->texte(), QStringLiteral("MARTIN-DUPONT"));
    // The first name keeps its case.
    fenetre->EditPRENOM->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(fenetre->EditPRENOM, QStringLiteral("x"));
    EXPECT_TRUE(fenetre->EditPRENOM->texte().endsWith(QLatin1Char('x')));
}

TEST_F(FenetrePrincipale, LaDateDeNaissanceIncompleteRetientLaFocalite)
{
    TFlatMaskEdit *date = fenetre->EditNAISSANCE;
    date->setFocus(Qt::TabFocusReason);
    QTest::keyClick(date, Qt::Key_End);
    QTest::keyClick(date, Qt::Key_Backspace);
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(date->cursorPosition(), 9);
    ASSERT_EQ(boites.erreurs.size(), 1);
    EXPECT_EQ(boites.erreurs.front(),
              QStringLiteral("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications"));

    // A click on another field does not take the focus either, nor does a
    // click on a list open it.
    cliquer(fenetre->EditPRENOM);
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(boites.erreurs.size(), 2);
    cliquer(fenetre->COMBOSEX);
    EXPECT_TRUE(date->hasFocus());
    EXPECT_FALSE(fenetre->COMBOSEX->view()->isVisible());
    EXPECT_EQ(boites.erreurs.size(), 3);

    // Escape gives the date back; then the field may be left.
    QTest::keyClick(date, Qt::Key_Escape);
    EXPECT_EQ(date->texte(), QStringLiteral("09/10/1966"));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(fenetre->EditEXAMEN->hasFocus());
    EXPECT_EQ(boites.erreurs.size(), 3);
}

TEST_F(FenetrePrincipale, LaDateDeLExamenNeSeChangePasAuClavier)
{
    fenetre->EditEXAMEN->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fenetre->EditEXAMEN, Qt::Key_Home);
    QTest::keyClicks(fenetre->EditEXAMEN, QStringLiteral("01"));
    QTest::keyClick(fenetre->EditEXAMEN, Qt::Key_Delete);
    EXPECT_EQ(fenetre->EditEXAMEN->texte(), dateDuJour);
    cliquer(fenetre->EditEXAMEN);
    EXPECT_FALSE(fenetre->EditEXAMEN->hasSelectedText());
}

struct DateIllisible
{
    const char *nom;
    const char *chiffres; // typed from the first position
    const char *texte;    // as the field then reads
    const char *message;  // in the error box; none: the date message
};

class DateDeNaissanceIllisible : public FenetrePrincipale, public ::testing::WithParamInterface<DateIllisible>
{};

TEST_P(DateDeNaissanceIllisible, LaisseLesResultatsEnPlaceEtLeDitDansLaBoiteDErreur)
{
    const DateIllisible &c = GetParam();
    const TClairances avant = fenetre->calcul().Resultats();
    fenetre->EditNAISSANCE->setText(QString());
    taperNaissance(QString::fromLatin1(c.chiffres));
    ASSERT_EQ(fenetre->EditNAISSANCE->texte(), QString::fromLatin1(c.texte));
    cliquer(fenetre->Image10);
    ASSERT_EQ(boites.erreurs.size(), 1);
    const QString attendu = c.message ? QString::fromUtf8(c.message)
                                      : QStringLiteral("'%1' n'est pas une date correcte").arg(QLatin1String(c.texte));
    EXPECT_EQ(boites.erreurs.front(), attendu);
    attendreResultats(resultats(), auDemarrage);
    attendreSerie(*fenetre->Series1, avant);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateDeNaissanceIllisible,
    ::testing::Values(
        DateIllisible{"TrenteEtUnFevrier", "31021966", "31/02/1966", nullptr},
        DateIllisible{"MoisTreize", "01131966", "01/13/1966", nullptr},
        DateIllisible{"JourSeulement", "12", "12/  /    ", nullptr},
        DateIllisible{"JourZero", "00101966", "00/10/1966", nullptr},
        DateIllisible{"NeeCetteAnnee", "01012025", "01/01/2025", "Division par zéro en virgule flottante"},
        DateIllisible{"NeeDansLAvenir", "01012030", "01/01/2030", "Opération en virgule flottante incorrecte"},
        // 66 is 2066 in 2025: a negative age.
        DateIllisible{"AnneeADeuxChiffres", "091066", "09/10/66  ", "Opération en virgule flottante incorrecte"}),
    [](const ::testing::TestParamInfo<DateIllisible> &info) { return std::string(info.param.nom); });

TEST_F(FenetrePrincipale, QuitterNonPuisOui)
{
    QSignalSpy fin(fenetre.get(), &Tprogramform::finDemandee);
    boites.repondre(false);
    cliquer(fenetre->Image8);
    ASSERT_EQ(boites.questions.size(), 1);
    EXPECT_EQ(boites.questions.front(), QStringLiteral("Voulez-vous vraiment quitter le programme ?           "));
    EXPECT_EQ(fin.count(), 0);
    attendreResultats(resultats(), auDemarrage);

    boites.repondre(true);
    cliquer(fenetre->Image8);
    EXPECT_EQ(boites.questions.size(), 2);
    EXPECT_EQ(fin.count(), 1);
}

struct ClicDroit
{
    const char *nom;
    std::function<QWidget *(Tprogramform &)> cible;
    QPoint point;
};

class ClicDroitSurLaFenetre : public FenetrePrincipale, public ::testing::WithParamInterface<ClicDroit>
{};

TEST_P(ClicDroitSurLaFenetre, PoseLaQuestionDeQuitter)
{
    const ClicDroit &c = GetParam();
    QWidget *cible = c.cible(*fenetre);
    QSignalSpy fin(fenetre.get(), &Tprogramform::finDemandee);
    boites.repondre(true);
    clicDroit(cible, c.point);
    ASSERT_EQ(boites.questions.size(), 1);
    EXPECT_EQ(boites.questions.front(), Tprogramform::questionQuitter());
    EXPECT_EQ(fin.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Endroits, ClicDroitSurLaFenetre,
    ::testing::Values(ClicDroit{"Fond", [](Tprogramform &f) -> QWidget * { return &f; }, QPoint(300, 300)},
                      ClicDroit{"Legende", [](Tprogramform &f) -> QWidget * { return f.Label3; }, QPoint(5, 5)},
                      ClicDroit{"Bandeau", [](Tprogramform &f) -> QWidget * { return f.GradPan1; }, QPoint(20, 20)},
                      ClicDroit{"Entete", [](Tprogramform &f) -> QWidget * { return f.Image1; }, QPoint(100, 40)},
                      ClicDroit{"Disque", [](Tprogramform &f) -> QWidget * { return f.Image3; }, QPoint(160, 160)},
                      ClicDroit{"Icone", [](Tprogramform &f) -> QWidget * { return f.Image5; }, QPoint(24, 24)},
                      ClicDroit{"Pied", [](Tprogramform &f) -> QWidget * { return f.Label1; }, QPoint(250, 12)}),
    [](const ::testing::TestParamInfo<ClicDroit> &info) { return std::string(info.param.nom); });

TEST_F(FenetrePrincipale, LaToucheMenuSurLeGraphiqueDemandeAussiDeQuitter)
{
    ASSERT_TRUE(fenetre->Chart1->hasFocus());
    boites.repondre(false);
    // What the window system hands over for the context-menu key.
    QContextMenuEvent touche(QContextMenuEvent::Keyboard, QPoint(10, 10), fenetre->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(fenetre->windowHandle(), &touche);
    EXPECT_EQ(boites.questions, QStringList{Tprogramform::questionQuitter()});
}

TEST_F(FenetrePrincipale, LaMoletteNeChangeRienAuGraphique)
{
    const TAxisRange avant = fenetre->Chart1->verticalRange();
    const QPointF p(200, 150);
    for (int crans : {1, -1, 3}) {
        QWheelEvent molette(p, fenetre->Chart1->mapToGlobal(p), QPoint(), QPoint(0, 120 * crans), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(fenetre->Chart1, &molette);
        EXPECT_TRUE(molette.isAccepted());
    }
    EXPECT_EQ(fenetre->Chart1->verticalRange().minimum, avant.minimum);
    EXPECT_EQ(fenetre->Chart1->verticalRange().maximum, avant.maximum);
    attendreSerie(*fenetre->Series1, fenetre->calcul().Resultats());
}

TEST_F(FenetrePrincipale, GlisserSurLeGraphiqueNeZoomeNiNeDeplace)
{
    const TAxisRange avant = fenetre->Chart1->verticalRange();
    for (Qt::MouseButton bouton : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(fenetre->Chart1, bouton, {}, QPoint(100, 100));
        QTest::mouseMove(fenetre->Chart1, QPoint(300, 250));
        QTest::mouseRelease(fenetre->Chart1, bouton, {}, QPoint(300, 250));
    }
    EXPECT_EQ(fenetre->Chart1->verticalRange().minimum, avant.minimum);
    EXPECT_EQ(fenetre->Chart1->verticalRange().maximum, avant.maximum);
}

TEST_F(FenetrePrincipale, OrdreDeTabulation)
{
    QWidget *const ordre[] = {fenetre->EditNOM,    fenetre->EditPRENOM,    fenetre->EditNAISSANCE,
                              fenetre->EditEXAMEN, fenetre->EDITCOCKCROFT, fenetre->EDITBJORNSSON,
                              fenetre->EDITGATES,  fenetre->EDITJELLIFFE,  fenetre->EDITLEVEY,
                              fenetre->COMBOSEX,   fenetre->COMBOSKIN,     fenetre->EditNOM};
    fenetre->EditNOM->setFocus(Qt::TabFocusReason);
    for (size_t i = 1; i < std::size(ordre); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), ordre[i]) << "after Tab " << i;
    }
    for (size_t i = std::size(ordre) - 1; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), ordre[i - 1]) << "after Shift+Tab " << i;
    }
}

TEST_F(FenetrePrincipale, TabDepuisLeGraphiqueVaAuResultatDeGates)
{
    ASSERT_TRUE(fenetre->Chart1->hasFocus());
    QTest::keyClick(fenetre->Chart1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fenetre->EDITGATES);
}

TEST_F(FenetrePrincipale, LesCompteursEtLeGraphiqueNeSontPasDesArretsDeTabulation)
{
    for (QWidget *w : std::initializer_list<QWidget *>{fenetre->EDITPOIDS, fenetre->EDITCREAT, fenetre->Chart1})
        EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << w->objectName().toStdString();
}

TEST_F(FenetrePrincipale, ImprimerNonNeCopieRien)
{
    TQuickReportImage rapport(boites);
    fenetre->setFenetres(nullptr, &rapport, nullptr);
    boites.repondre(false);
    cliquer(fenetre->Image11);
    EXPECT_EQ(boites.questions, QStringList{QStringLiteral("Imprimer le contenu de la fiche en cours ?         ")});
    EXPECT_EQ(rapport.QRLabel2->text(), QString());
    EXPECT_EQ(rapport.QRLabel10->text(), QString());
}

TEST_F(FenetrePrincipale, ImprimerOuiCopieLesTreizeTextesCommeAffiches)
{
    TQuickReportImage rapport(boites);
    fenetre->setFenetres(nullptr, &rapport, nullptr);
    cliquer(fenetre->Image5);
    fenetre->EditNOM->setText(QStringLiteral("DURAND"));
    boites.repondre(true);
    cliquer(fenetre->Image11);
    EXPECT_EQ(rapport.QRLabel2->text(), QStringLiteral("DURAND"));
    EXPECT_EQ(rapport.QRLabel3->text(), QString());
    EXPECT_EQ(rapport.QRLabel4->text(), QStringLiteral("  /  /    "));
    EXPECT_EQ(rapport.QRLabel5->text(), dateDuJour);
    EXPECT_EQ(rapport.QRLabel40->text(), QStringLiteral("Masculin"));
    EXPECT_EQ(rapport.QRLabel41->text(), QStringLiteral("Blanche"));
    EXPECT_EQ(rapport.QRLabel42->text(), QStringLiteral("50"));
    EXPECT_EQ(rapport.QRLabel43->text(), QStringLiteral("5"));
    for (TQRLabel *resultat :
         {rapport.QRLabel8, rapport.QRLabel10, rapport.QRLabel12, rapport.QRLabel18, rapport.QRLabel6})
        EXPECT_EQ(resultat->text(), QString());
    EXPECT_FALSE(rapport.printing());
}

TEST_F(FenetrePrincipale, ImprimerCopieChaqueResultatDansSonElement)
{
    TQuickReportImage rapport(boites);
    fenetre->setFenetres(nullptr, &rapport, nullptr);
    boites.repondre(true);
    cliquer(fenetre->Image11);
    EXPECT_EQ(rapport.QRLabel8->text(), auDemarrage.bjornsson);
    EXPECT_EQ(rapport.QRLabel10->text(), auDemarrage.cockcroft);
    EXPECT_EQ(rapport.QRLabel12->text(), auDemarrage.gates);
    EXPECT_EQ(rapport.QRLabel18->text(), auDemarrage.jelliffe);
    EXPECT_EQ(rapport.QRLabel6->text(), auDemarrage.levey);
    EXPECT_EQ(rapport.QRLabel2->text(), QStringLiteral("CREATININE"));
    EXPECT_EQ(rapport.QRLabel4->text(), QStringLiteral("09/10/1966"));
}

struct Raccourci
{
    const char *nom;
    const char *touches;
    const char *bulle;
};

class RaccourciDeCommande : public FenetrePrincipale, public ::testing::WithParamInterface<Raccourci>
{};

TEST_P(RaccourciDeCommande, AfficheSesTouchesDansLaBulleDeLIcone)
{
    const Raccourci &r = GetParam();
    const QList<QShortcut *> raccourcis = fenetre->findChildren<QShortcut *>();
    const QKeySequence touches(QLatin1String(r.touches));
    const bool trouve = std::any_of(raccourcis.begin(), raccourcis.end(),
                                    [&touches](const QShortcut *s) { return s->key() == touches; });
    EXPECT_TRUE(trouve) << r.touches;
    bool bulleTrouvee = false;
    for (TImagePeinte *icone : fenetre->findChildren<TImagePeinte *>())
        bulleTrouvee = bulleTrouvee || icone->toolTip() == QString::fromUtf8(r.bulle);
    EXPECT_TRUE(bulleTrouvee) << r.bulle;
}

INSTANTIATE_TEST_SUITE_P(
    Commandes, RaccourciDeCommande,
    ::testing::Values(
        Raccourci{"Nouveau", "Ctrl+N", "Nouveau (Ctrl+N)"}, Raccourci{"Calculer", "F9", "Calculer (F9)"},
        Raccourci{"Imprimer", "Ctrl+P",
                  "Imprimer (Ctrl+P)\nCopier les résultats (Ctrl+Shift+C)\nEnregistrer la fiche en PDF (Ctrl+Shift+S)"},
        Raccourci{"Formules", "F1", "Formules (F1)"}, Raccourci{"APropos", "Shift+F1", "A propos (Shift+F1)"},
        Raccourci{"Quitter", "Ctrl+Q", "Quitter (Ctrl+Q)"}),
    [](const ::testing::TestParamInfo<Raccourci> &info) { return std::string(info.param.nom); });

TEST_F(FenetrePrincipale, CtrlNFaitNouveauEtF9Calcule)
{
    QTest::keyClick(fenetre.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(fenetre->EditNAISSANCE->texte(), QStringLiteral("  /  /    "));
    EXPECT_TRUE(fenetre->EditNOM->hasFocus());
    taperNaissance(QStringLiteral("09101966"));
    QTest::keyClick(fenetre->EditNAISSANCE, Qt::Key_F9);
    // Weight 50 and creatinine 5 now.
    EXPECT_FALSE(fenetre->EDITCOCKCROFT->texte().isEmpty());
    EXPECT_NE(fenetre->EDITCOCKCROFT->texte(), auDemarrage.cockcroft);
}

TEST_F(FenetrePrincipale, CtrlQPoseLaMemeQuestion)
{
    QSignalSpy fin(fenetre.get(), &Tprogramform::finDemandee);
    boites.repondre(false);
    QTest::keyClick(fenetre->EditNOM, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(boites.questions, QStringList{Tprogramform::questionQuitter()});
    EXPECT_EQ(fin.count(), 0);
}

TEST_F(FenetrePrincipale, CtrlPPoseLaQuestionDImprimer)
{
    TQuickReportImage rapport(boites);
    fenetre->setFenetres(nullptr, &rapport, nullptr);
    boites.repondre(false);
    QTest::keyClick(fenetre.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(boites.questions, QStringList{Tprogramform::questionImprimer()});
}

// Opens a modal window through its command and notes which window was
// running modally, then closes it from inside its own event loop.
template<typename Commande>
QWidget *fenetreModaleOuvertePar(Commande &&commande)
{
    QWidget *vue = nullptr;
    QTimer::singleShot(0, [&vue] {
        vue = QApplication::activeModalWidget();
        if (vue)
            vue->close();
    });
    commande();
    return vue;
}

struct FenetreSecondaire
{
    const char *nom;
    std::function<void(Tprogramform &)> commande;
    bool formules; // else the About window
};

class OuvertureDUneFenetreSecondaire : public FenetrePrincipale, public ::testing::WithParamInterface<FenetreSecondaire>
{
protected:
    void SetUp() override
    {
        FenetrePrincipale::SetUp();
        fenetre->setFenetres(&propos, nullptr, &formules);
    }

    TProposForm propos;
    TFormuleForm formules;
};

TEST_P(OuvertureDUneFenetreSecondaire, LaMontreEnModal)
{
    const FenetreSecondaire &c = GetParam();
    QWidget *vue = fenetreModaleOuvertePar([this, &c] { c.commande(*fenetre); });
    EXPECT_EQ(vue, c.formules ? static_cast<QWidget *>(&formules) : static_cast<QWidget *>(&propos));
    EXPECT_FALSE(propos.isVisible());
    EXPECT_FALSE(formules.isVisible());
    EXPECT_TRUE(boites.erreurs.isEmpty());
    attendreResultats(resultats(), auDemarrage);
}

INSTANTIATE_TEST_SUITE_P(
    Commandes, OuvertureDUneFenetreSecondaire,
    ::testing::Values(
        FenetreSecondaire{"IconeFormules",
                          [](Tprogramform &f) { QTest::mouseClick(f.Image2, Qt::LeftButton, {}, QPoint(24, 24)); },
                          true},
        FenetreSecondaire{"ToucheF1", [](Tprogramform &f) { QTest::keyClick(f.EditNOM, Qt::Key_F1); }, true},
        FenetreSecondaire{"IconeAPropos",
                          [](Tprogramform &f) { QTest::mouseClick(f.Image7, Qt::LeftButton, {}, QPoint(24, 24)); },
                          false},
        FenetreSecondaire{"ToucheMajF1",
                          [](Tprogramform &f) { QTest::keyClick(f.EditNOM, Qt::Key_F1, Qt::ShiftModifier); }, false}),
    [](const ::testing::TestParamInfo<FenetreSecondaire> &info) { return std::string(info.param.nom); });

TEST_F(FenetrePrincipale, UneCreatinineDeDeuxCentsDonneUneBarreDeJelliffeNegative)
{
    fenetre->EDITCREAT->setText(QStringLiteral("200"));
    cliquer(fenetre->Image10);
    ASSERT_LT(fenetre->calcul().Resultats().Jelliffe, 0.0);
    EXPECT_TRUE(fenetre->EDITJELLIFFE->texte().startsWith(QLatin1Char('-')));
    EXPECT_TRUE(fenetre->Series1->markText(3).startsWith(QLatin1Char('-')));
    attendreSerie(*fenetre->Series1, fenetre->calcul().Resultats());
    const QString dossier = QStringLiteral(KALDIRON_DOSSIER_CAPTURES);
    fenetre->grab().save(QDir(dossier).filePath(QStringLiteral("programme-jelliffe-negatif.png")));
}

TEST(TraductionQt, LesTextesDeQtSontEnFrancais)
{
    QTranslator traduction;
    ASSERT_TRUE(installerTraductionQt(*QCoreApplication::instance(), traduction));
    // The entries of a text field's context menu.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("Cop&ier"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Tout sélectionner"));
    QCoreApplication::removeTranslator(&traduction);
}

QString nomAccessible(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

QString descriptionAccessible(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

TEST_F(FenetrePrincipale, LesChampsPortentUnNomFrancaisPourLesLecteursDEcran)
{
    const std::pair<QWidget *, const char *> noms[] = {
        {fenetre->EditNOM, "Nom"},
        {fenetre->EditPRENOM, "Prénom"},
        {fenetre->EditNAISSANCE, "Date de naissance"},
        {fenetre->EditEXAMEN, "Date de l'examen"},
        {fenetre->EDITPOIDS, "Poids corporel"},
        {fenetre->EDITCREAT, "Créatinine sérique"},
        {fenetre->EDITBJORNSSON, "Formule de BJORNSSON"},
        {fenetre->EDITCOCKCROFT, "Formule de COCKCROFT"},
        {fenetre->EDITGATES, "Formule de GATES"},
        {fenetre->EDITJELLIFFE, "Formule de JELLIFFE 2"},
        {fenetre->EDITLEVEY, "Formule de LEVEY MDRD 2"},
        {fenetre->Image5, "Nouveau"},
        {fenetre->Image10, "Calculer"},
        {fenetre->Image11, "Imprimer"},
        {fenetre->Image2, "Formules"},
        {fenetre->Image7, "A propos"},
        {fenetre->Image8, "Quitter"},
    };
    for (const auto &[w, nom] : noms)
        EXPECT_EQ(nomAccessible(w), QString::fromUtf8(nom)) << w->objectName().toStdString();
    EXPECT_TRUE(nomAccessible(fenetre->AsUrlLabel1).contains(Identite::AdresseCourriel));
}

// A list's accessible name is its current item on this desktop; its caption
// reaches the screen reader through the "labelled by" relation.
TEST_F(FenetrePrincipale, LesListesSontNommeesParLeurLegende)
{
    const std::pair<QWidget *, const char *> listes[] = {
        {fenetre->COMBOSEX, "Sexe du sujet"},
        {fenetre->COMBOSKIN, "Couleur de la peau"},
    };
    for (const auto &[liste, legende] : listes) {
        EXPECT_EQ(liste->accessibleName(), QString::fromUtf8(legende));
        const auto relations = QAccessible::queryAccessibleInterface(liste)->relations(QAccessible::Label);
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(relations.front().first->text(QAccessible::Name), QString::fromUtf8(legende));
    }
}

TEST_F(FenetrePrincipale, ChaqueResultatSeLitAvecSaValeurEtSonUnite)
{
    EXPECT_EQ(descriptionAccessible(fenetre->EDITCOCKCROFT), QStringLiteral("110,892857142857 ml/min"));
    EXPECT_EQ(descriptionAccessible(fenetre->EDITLEVEY), QStringLiteral("122,881571940242 ml/min"));
    cliquer(fenetre->Image5);
    EXPECT_EQ(descriptionAccessible(fenetre->EDITCOCKCROFT), QStringLiteral("aucun résultat"));
    EXPECT_EQ(descriptionAccessible(fenetre->EDITPOIDS), QStringLiteral("kg"));
    EXPECT_EQ(descriptionAccessible(fenetre->EDITCREAT), QStringLiteral("mg/l"));
}

// The captions: where they stand and what they say, checked against the
// text's measured width so that none is cut.
TEST_F(FenetrePrincipale, LesLegendesTiennentDansLeursCadres)
{
    int vues = 0;
    for (QLabel *l : fenetre->findChildren<QLabel *>()) {
        if (l->parentWidget() != fenetre.get() || l->text().isEmpty())
            continue;
        ++vues;
        const int largeur = QFontMetrics(l->font()).horizontalAdvance(l->text());
        EXPECT_LE(largeur, l->width() + 1) << l->objectName().toStdString();
    }
    EXPECT_GE(vues, 33);
    EXPECT_EQ(fenetre->Label2->text(), QStringLiteral("Date de l' examen"));
    EXPECT_EQ(fenetre->Label28->text(), QStringLiteral("JELLIFFE 2"));
    EXPECT_EQ(fenetre->Label11->geometry(), QRect(34, 327, 247, 20));
    EXPECT_TRUE(fenetre->Label11->font().bold());
    EXPECT_EQ(fenetre->Label6->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(fenetre->Label30->geometry(), QRect(401, 168, 57, 18));
    EXPECT_EQ(fenetre->Label1->font().pixelSize(), 19);
}

// Grabs of the window as a user sees it, for a look with one's own eyes.
TEST_F(FenetrePrincipale, CapturesAuDemarrageEtApresNouveau)
{
    const QString dossier = QStringLiteral(KALDIRON_DOSSIER_CAPTURES);
    const QImage demarrage = fenetre->grab().toImage();
    ASSERT_TRUE(demarrage.save(QDir(dossier).filePath(QStringLiteral("programme-demarrage.png"))));
    cliquer(fenetre->Image5);
    const QImage nouveau = fenetre->grab().toImage();
    ASSERT_TRUE(nouveau.save(QDir(dossier).filePath(QStringLiteral("programme-nouveau.png"))));
    // A few pixels that must hold whatever the fonts: window, band, fields.
    EXPECT_EQ(demarrage.pixelColor(5, 560), QColor(77, 77, 57));
    EXPECT_EQ(demarrage.pixelColor(5, 50), QColor(176, 88, 95));
    EXPECT_EQ(demarrage.pixelColor(248, 127), QColor(160, 150, 131));
    EXPECT_EQ(demarrage.pixelColor(350, 283), QColor(255, 255, 255)); // arrows of EDITPOIDS
    EXPECT_NE(demarrage, nouveau);
}

} // namespace
