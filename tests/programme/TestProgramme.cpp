// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the entries to the results: start-up, "Nouveau", the
// lists, the spin fields, the name and the dates, what cannot be computed.

#include "tests/programme/FenetrePrincipale.h"

#include "core/CalculClairance.h"
#include "ui/champs/FlatComboBox.h"
#include "ui/graphique/Chart.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QDir>
#include <QTimer>

namespace {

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
    attendreSerieDesChamps(*fenetre);
    EXPECT_TRUE(boites.questions.isEmpty());
    EXPECT_TRUE(boites.erreurs.isEmpty());
    EXPECT_TRUE(fenetre->Chart1->hasFocus());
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
    attendreSerieDesChamps(*fenetre);
}

TEST_F(FenetrePrincipale, UnChoixDeLUtilisateurDansUneListeRecalculeAussitot)
{
    fenetre->COMBOSEX->setFocus();
    QTest::keyClick(fenetre->COMBOSEX, Qt::Key_Down);
    ASSERT_EQ(fenetre->COMBOSEX->texte(), QStringLiteral("Féminin"));
    const Resultats femme = resultats();
    EXPECT_NE(femme.cockcroft, auDemarrage.cockcroft);
    attendreSerieDesChamps(*fenetre);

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
    fenetre->EDITPOIDS->setValue(196);
    const QPoint p = fenetre->EDITPOIDS->flecheHaut().center();
    QTest::mousePress(fenetre->EDITPOIDS, Qt::LeftButton, {}, p);
    // Held on: it repeats up to the limit and stops there (bounded real wait:
    // first repeat at 400 ms, then every 100 ms).
    EXPECT_TRUE(QTest::qWaitFor([this] { return fenetre->EDITPOIDS->value() == 200; }, 3000));
    QTest::qWait(250);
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
    fenetre->EditNAISSANCE->setText(QString());
    taperNaissance(QString::fromLatin1(c.chiffres));
    ASSERT_EQ(fenetre->EditNAISSANCE->texte(), QString::fromLatin1(c.texte));
    cliquer(fenetre->Image10);
    ASSERT_EQ(boites.erreurs.size(), 1);
    const QString attendu = c.message ? QString::fromUtf8(c.message)
                                      : QStringLiteral("'%1' n'est pas une date correcte").arg(QLatin1String(c.texte));
    EXPECT_EQ(boites.erreurs.front(), attendu);
    // In place, and out of date: the entries shown are not theirs.
    attendreResultats(resultats(), auDemarrage);
    attendreSerieDesChamps(*fenetre, true);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateDeNaissanceIllisible,
    ::testing::Values(
        DateIllisible{"TrenteEtUnFevrier", "31021966", "31/02/1966", nullptr},
        DateIllisible{"MoisTreize", "01131966", "01/13/1966", nullptr},
        DateIllisible{"JourSeulement", "12", "12/  /    ", nullptr},
        DateIllisible{"JourZero", "00101966", "00/10/1966", nullptr},
        // The estimators' message, then the cause: the age the date gives,
        // and how a year typed on two digits was read.
        DateIllisible{"NeeCetteAnnee", "01012025", "01/01/2025",
                      "Division par zéro en virgule flottante.\n"
                      "La date de naissance lue est le 01/01/2025 : elle donne un âge de 0 an."},
        DateIllisible{"NeeDansLAvenir", "01012030", "01/01/2030",
                      "Opération en virgule flottante incorrecte.\n"
                      "La date de naissance lue est le 01/01/2030 : elle donne un âge inférieur à 0 (-5 ans)."},
        // 66 is 2066 in 2025: a negative age.
        DateIllisible{"AnneeADeuxChiffres", "091066", "09/10/66  ",
                      "Opération en virgule flottante incorrecte.\n"
                      "La date de naissance lue est le 09/10/2066 (l'année « 66 », tapée sur deux chiffres, est lue "
                      "2066) : elle donne un âge inférieur à 0 (-41 ans)."},
        // 25 is this year.
        DateIllisible{"AnneeADeuxChiffresCetteAnnee", "010125", "01/01/25  ",
                      "Division par zéro en virgule flottante.\n"
                      "La date de naissance lue est le 01/01/2025 (l'année « 25 », tapée sur deux chiffres, est lue "
                      "2025) : elle donne un âge de 0 an."}),
    [](const ::testing::TestParamInfo<DateIllisible> &info) { return std::string(info.param.nom); });

TEST_F(FenetrePrincipale, UneCreatinineDeDeuxCentsDonneUneBarreDeJelliffeNegative)
{
    fenetre->EDITCREAT->setValue(200);
    cliquer(fenetre->Image10);
    ASSERT_LT(fenetre->Series1->y(3), 0.0);
    EXPECT_TRUE(fenetre->EDITJELLIFFE->texte().startsWith(QLatin1Char('-')));
    EXPECT_TRUE(fenetre->Series1->markText(3).startsWith(QLatin1Char('-')));
    attendreSerieDesChamps(*fenetre);
    const QString dossier = QStringLiteral(KALDIRON_DOSSIER_CAPTURES);
    fenetre->grab().save(QDir(dossier).filePath(QStringLiteral("programme-jelliffe-negatif.png")));
}

} // namespace
