// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: quitting, right-clicks, the wheel and drags on
// the chart, printing, the shortcuts, the secondary windows.

#include "tests/programme/FenetrePrincipale.h"

#include "core/CalculClairance.h"
#include "report/Impression/QuickReportImage.h"
#include "report/QuickRep/QRLabel.h"
#include "ui/Propos/ProposForm.h"
#include "ui/composants/GradPan.h"
#include "ui/formules/FormuleForm.h"
#include "ui/graphique/Chart.h"

#include <QLabel>
#include <QShortcut>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// The test watches the finDemandee signal, so the window is still there for the second click: "no"
// must leave the signal unsent and the results untouched, "yes" must send it once.
TEST_F(FenetrePrincipale, QuitterNonPuisOui)
{
    QSignalSpy fin(fenetre.get(), &Tprogramform::finDemandee);
    boites.repondre(false);
    cliquer(fenetre->Image8);
    ASSERT_EQ(boites.questions.size(), 1);
    // The wording is written out in full, trailing spaces included, as the comparison is exact.
    // The right-click, menu key and Ctrl+Q tests compare with questionQuitter() instead and follow
    // any change made there.
    EXPECT_EQ(boites.questions.front(), QStringLiteral("Voulez-vous vraiment quitter le programme ?           "));
    EXPECT_EQ(fin.count(), 0);
    attendreResultats(resultats(), auDemarrage);

    boites.repondre(true);
    cliquer(fenetre->Image8);
    // The scripted boxes keep the questions already asked, so the second click brings the list to
    // two.
    EXPECT_EQ(boites.questions.size(), 2);
    EXPECT_EQ(fin.count(), 1);
}

// A place to right-click. The target is given as a function because the window does not exist yet
// when the parameters are built; the test body calls it on its own window.
struct ClicDroit
{
    const char *nom;
    std::function<QWidget *(Tprogramform &)> cible;
    QPoint point;
};

class ClicDroitSurLaFenetre : public FenetrePrincipale, public ::testing::WithParamInterface<ClicDroit>
{};

// A right-click is another way to the quit question: answered "yes", it sends the same signal as a
// click on the Image8 icon.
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

// The places go from the bare window to labels, the banner, pictures and an icon, so a child
// widget that kept the right-click for itself would fail under its own name. That name becomes
// part of the test's name, where googletest wants letters and digits without duplicates, hence
// "Entete" without accent.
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
    // Qt hands a keyboard context-menu event to the widget that has the focus, so this
    // precondition is what makes the test about the chart.
    ASSERT_TRUE(fenetre->Chart1->hasFocus());
    boites.repondre(false);
    // What the window system hands over for the context-menu key.
    QContextMenuEvent touche(QContextMenuEvent::Keyboard, QPoint(10, 10), fenetre->mapToGlobal(QPoint(10, 10)));
    // Sent to the QWindow, not to the chart, so that Qt's own routing to the focused widget is
    // part of what is tested.
    QApplication::sendEvent(fenetre->windowHandle(), &touche);
    // Comparing the whole list checks the wording and also that the question came once.
    EXPECT_EQ(boites.questions, QStringList{Tprogramform::questionQuitter()});
}

TEST_F(FenetrePrincipale, LaMoletteNeChangeRienAuGraphique)
{
    const TChartSettings avant = fenetre->Chart1->settings();
    const QPointF p(200, 150);
    // One notch is 120 in angleDelta, so these are one notch forward, one back, then three at once
    // (360).
    for (int crans : {1, -1, 3}) {
        QWheelEvent molette(p, fenetre->Chart1->mapToGlobal(p), QPoint(), QPoint(0, 120 * crans), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(fenetre->Chart1, &molette);
        // A wheel event left unaccepted goes on to the parent widget; accepted, it ends at the
        // chart.
        EXPECT_TRUE(molette.isAccepted());
    }
    EXPECT_EQ(fenetre->Chart1->settings(), avant);
    attendreSerieDesChamps(*fenetre);
}

// Each button drags 200 pixels right and 150 down, a move large enough for a zoom or a pan to show
// in the settings. They are compared once, after the three drags.
TEST_F(FenetrePrincipale, GlisserSurLeGraphiqueNeZoomeNiNeDeplace)
{
    const TChartSettings avant = fenetre->Chart1->settings();
    for (Qt::MouseButton bouton : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(fenetre->Chart1, bouton, {}, QPoint(100, 100));
        QTest::mouseMove(fenetre->Chart1, QPoint(300, 250));
        QTest::mouseRelease(fenetre->Chart1, bouton, {}, QPoint(300, 250));
    }
    EXPECT_EQ(fenetre->Chart1->settings(), avant);
}

// The window opens with a patient and results already on it, so labels still empty after "no" show
// that nothing was copied, neither an entry (QRLabel2) nor a result (QRLabel10).
TEST_F(FenetrePrincipale, ImprimerNonNeCopieRien)
{
    TQuickReportImage rapport;
    fenetre->setFenetres(nullptr, &rapport, nullptr);
    boites.repondre(false);
    cliquer(fenetre->Image11);
    EXPECT_EQ(boites.questions, QStringList{QStringLiteral("Imprimer le contenu de la fiche en cours ?         ")});
    EXPECT_EQ(rapport.QRLabel2->text(), QString());
    EXPECT_EQ(rapport.QRLabel10->text(), QString());
}

TEST_F(FenetrePrincipale, ImprimerOuiCopieLesTreizeTextesCommeAffiches)
{
    TQuickReportImage rapport;
    fenetre->setFenetres(nullptr, &rapport, nullptr);
    // "Nouveau" comes first as it empties the name too. What is left is the blank record: weight
    // 50, creatinine 5, no result, then the name put back by the next line.
    cliquer(fenetre->Image5);
    fenetre->EditNOM->setText(QStringLiteral("DURAND"));
    boites.repondre(true);
    cliquer(fenetre->Image11);
    EXPECT_EQ(rapport.QRLabel2->text(), QStringLiteral("DURAND"));
    EXPECT_EQ(rapport.QRLabel3->text(), QString());
    // An empty birth date goes out as the field shows it, the ten characters of the mask with
    // blanks for digits, and not as an empty text.
    EXPECT_EQ(rapport.QRLabel4->text(), QStringLiteral("  /  /    "));
    EXPECT_EQ(rapport.QRLabel5->text(), dateDuJour);
    EXPECT_EQ(rapport.QRLabel40->text(), QStringLiteral("Masculin"));
    EXPECT_EQ(rapport.QRLabel41->text(), QStringLiteral("Blanche"));
    EXPECT_EQ(rapport.QRLabel42->text(), QStringLiteral("50"));
    EXPECT_EQ(rapport.QRLabel43->text(), QStringLiteral("5"));
    for (TQRLabel *resultat :
         {rapport.QRLabel8, rapport.QRLabel10, rapport.QRLabel12, rapport.QRLabel18, rapport.QRLabel6})
        EXPECT_EQ(resultat->text(), QString());
    // No print run is left in progress once the click has returned.
    EXPECT_FALSE(rapport.printing());
}

// The labels on the sheet are not numbered in the order of the formulas: Levey goes to QRLabel6,
// Jelliffe to QRLabel18. The five startup estimates differ from one another, so two labels
// exchanged would fail here.
TEST_F(FenetrePrincipale, ImprimerCopieChaqueResultatDansSonElement)
{
    TQuickReportImage rapport;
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

// A command's name for the test, its keys as QKeySequence reads them, and the whole tooltip of its
// icon in UTF-8.
struct Raccourci
{
    const char *nom;
    const char *touches;
    const char *bulle;
};

class RaccourciDeCommande : public FenetrePrincipale, public ::testing::WithParamInterface<Raccourci>
{};

// Nothing is pressed here. One search looks for the keys among the window's QShortcut children,
// another for the tooltip among its icons; the effect of the keys is tested separately below.
TEST_P(RaccourciDeCommande, AfficheSesTouchesDansLaBulleDeLIcone)
{
    const Raccourci &r = GetParam();
    const QList<QShortcut *> raccourcis = fenetre->findChildren<QShortcut *>();
    // Parsed first, so that key sequences are compared and not their spelling.
    const QKeySequence touches(QLatin1String(r.touches));
    const bool trouve = std::any_of(raccourcis.begin(), raccourcis.end(),
                                    [&touches](const QShortcut *s) { return s->key() == touches; });
    EXPECT_TRUE(trouve) << r.touches;
    bool bulleTrouvee = false;
    for (TBoutonImage *icone : fenetre->findChildren<TBoutonImage *>())
        bulleTrouvee = bulleTrouvee || icone->toolTip() == QString::fromUtf8(r.bulle);
    EXPECT_TRUE(bulleTrouvee) << r.bulle;
}

// The tooltips are matched whole. The print icon's has three lines because it also announces the
// copy and PDF commands with their own keys.
INSTANTIATE_TEST_SUITE_P(
    Commandes, RaccourciDeCommande,
    ::testing::Values(
        Raccourci{"Nouveau", "Ctrl+N", "Nouveau (Ctrl+N)"}, Raccourci{"Calculer", "F9", "Calculer (F9)"},
        Raccourci{"Imprimer", "Ctrl+P",
                  "Imprimer (Ctrl+P)\nCopier les résultats (Ctrl+Shift+C)\nEnregistrer la fiche en PDF (Ctrl+Shift+S)"},
        Raccourci{"Formules", "F1", "Formules (F1)"}, Raccourci{"APropos", "Shift+F1", "A propos (Shift+F1)"},
        Raccourci{"Quitter", "Ctrl+Q", "Quitter (Ctrl+Q)"}),
    [](const ::testing::TestParamInfo<Raccourci> &info) { return std::string(info.param.nom); });

// Only the digits of the date are typed. F9 is sent to the date field, not to the window, so the
// shortcut has to work while a field is being edited.
TEST_F(FenetrePrincipale, CtrlNFaitNouveauEtF9Calcule)
{
    QTest::keyClick(fenetre.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(fenetre->EditNAISSANCE->texte(), QStringLiteral("  /  /    "));
    EXPECT_TRUE(fenetre->EditNOM->hasFocus());
    taperNaissance(QStringLiteral("09101966"));
    QTest::keyClick(fenetre->EditNAISSANCE, Qt::Key_F9);
    // Weight 50 and creatinine 5 now.
    EXPECT_FALSE(fenetre->EDITCOCKCROFT->texte().isEmpty());
    // The two estimates are close. Cockcroft follows weight over creatinine, so 50 kg and 5 mg/l
    // give 112.5 where the startup's 69 and 7 gave about 110.89.
    EXPECT_NE(fenetre->EDITCOCKCROFT->texte(), auDemarrage.cockcroft);
}

// Pressed in the name field, which must not keep Ctrl+Q for itself as a text edit could.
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
    TQuickReportImage rapport;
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
    // Set before the command runs, because the command does not return until its window closes.
    // The zero timer then fires inside that window's own event loop, where activeModalWidget() can
    // name it.
    QTimer::singleShot(0, [&vue] {
        vue = QApplication::activeModalWidget();
        if (vue)
            vue->close();
    });
    commande();
    // The caller compares this pointer with windows it owns, which closing does not destroy.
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
        // The base comes first: it makes the main window that the next line hands the two
        // secondary windows to. The report is left null since no case here prints.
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
    // The casts give both branches the one type that the conditional operator needs. A key or an
    // icon wired to the other window fails on this address.
    EXPECT_EQ(vue, c.formules ? static_cast<QWidget *>(&formules) : static_cast<QWidget *>(&propos));
    EXPECT_FALSE(propos.isVisible());
    EXPECT_FALSE(formules.isVisible());
    EXPECT_TRUE(boites.erreurs.isEmpty());
    // Consulting a secondary window must leave the patient's results as they were.
    attendreResultats(resultats(), auDemarrage);
}

// Each window is reached by its icon and by its key. F1 and Shift+F1 differ by the modifier alone,
// so the cases also check that one does not answer for the other.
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

} // namespace
