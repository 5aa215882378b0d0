// SPDX-License-Identifier: GPL-3.0-or-later
// The flat fields driven as a user drives them: keys, clicks, focus changes.

#include "FlatComboBox.h"
#include "FlatEdit.h"
#include "FlatMaskEdit.h"
#include "FlatSpinEditInteger.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString masqueDate = QStringLiteral("!99/99/0000;1;_");

// Types a text key by key; unlike QTest::keyClicks it takes accented letters.
void taper(QWidget *champ, const QString &texte)
{
    for (const QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, champ, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// A window with the date field between two other fields, shown and active.
class ChampDate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fenetre = std::make_unique<QWidget>();
        fenetre->resize(300, 120);
        avant = new TFlatEdit(fenetre.get());
        avant->setGeometry(10, 10, 105, 19);
        date = new TFlatMaskEdit(masqueDate, fenetre.get());
        date->setGeometry(10, 40, 105, 19);
        apres = new TFlatEdit(fenetre.get());
        apres->setGeometry(10, 70, 105, 19);
        QObject::connect(date, &TFlatMaskEdit::saisieIncorrecte,
                         [this](const QString &message) { messages << message; });
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        date->setText(QStringLiteral("09/10/1966"));
        date->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(date->hasFocus());
    }

    // Erases the last digit of the year, as a user does with End and Backspace.
    void effacerDernierChiffre()
    {
        QTest::keyClick(date, Qt::Key_End);
        QTest::keyClick(date, Qt::Key_Backspace);
    }

    std::unique_ptr<QWidget> fenetre;
    TFlatEdit *avant = nullptr;
    TFlatMaskEdit *date = nullptr;
    TFlatEdit *apres = nullptr;
    QStringList messages;
};

TEST_F(ChampDate, LitUnBlancPourChaquePositionNonSaisie)
{
    date->setText(QString());
    EXPECT_EQ(date->texte(), QStringLiteral("  /  /    "));
    EXPECT_EQ(date->displayText(), QStringLiteral("__/__/____"));
    date->setText(QStringLiteral("09/10/1966"));
    EXPECT_EQ(date->texte(), QStringLiteral("09/10/1966"));
}

TEST_F(ChampDate, SaisieAuClavierRemplitLesPositionsDansLOrdre)
{
    date->setText(QString());
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, QStringLiteral("1203"));
    EXPECT_EQ(date->texte(), QStringLiteral("12/03/    "));
    QTest::keyClicks(date, QStringLiteral("1970"));
    EXPECT_EQ(date->texte(), QStringLiteral("12/03/1970"));
    EXPECT_EQ(date->premiereLacuneObligatoire(), -1);
}

TEST_F(ChampDate, ToucheTabulationRefuseeQuandUnChiffreDeLAnneeManque)
{
    effacerDernierChiffre();
    ASSERT_EQ(date->texte(), QStringLiteral("09/10/196 "));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(date->cursorPosition(), 9);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(),
              QStringLiteral("Valeur d'entrée incorrecte. Utiliser Echap pour abandonner les modifications"));
}

TEST_F(ChampDate, LeCurseurVaSurLaPremierePositionObligatoireVide)
{
    QTest::keyClick(date, Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(date, Qt::Key_Backspace);
    ASSERT_EQ(date->texte(), QStringLiteral("09/10/    "));
    QTest::keyClick(date, Qt::Key_Backtab);
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(date->cursorPosition(), 6);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(ChampDate, UnClicSurUnAutreChampNeLeFaitPasQuitter)
{
    effacerDernierChiffre();
    QTest::mouseClick(apres, Qt::LeftButton, {}, QPoint(20, 9));
    EXPECT_TRUE(date->hasFocus());
    EXPECT_FALSE(apres->hasFocus());
    EXPECT_EQ(date->cursorPosition(), 9);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(ChampDate, LaFocaliteRepriseParCodeEstRenduePuisSignalee)
{
    effacerDernierChiffre();
    apres->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(date->hasFocus());
    // The box opens once the change of focus is over.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(ChampDate, EntreeVerifieSansQuitter)
{
    effacerDernierChiffre();
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(date->cursorPosition(), 9);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(ChampDate, EchapRendLeTexteDAvantLEdition)
{
    effacerDernierChiffre();
    QTest::keyClick(date, Qt::Key_Escape);
    EXPECT_EQ(date->texte(), QStringLiteral("09/10/1966"));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(apres->hasFocus());
    EXPECT_TRUE(messages.isEmpty());
}

// Escape gives back the text the field had when the focus came to it, even
// after earlier edits that were left complete.
TEST_F(ChampDate, EchapApresUnRetourRendLeTexteDeLArrivee)
{
    date->setText(QString());
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, QStringLiteral("12031970"));
    QTest::keyClick(date, Qt::Key_Tab);
    ASSERT_TRUE(apres->hasFocus());
    date->setFocus(Qt::BacktabFocusReason);
    effacerDernierChiffre();
    ASSERT_EQ(date->texte(), QStringLiteral("12/03/197 "));
    QTest::keyClick(date, Qt::Key_Escape);
    EXPECT_EQ(date->texte(), QStringLiteral("12/03/1970"));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(apres->hasFocus());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ChampDate, EchapRendLesBlancsALeurPlace)
{
    date->setText(QString());
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, QStringLiteral("9/10/1966"));
    QTest::keyClick(date, Qt::Key_Tab);
    date->setFocus(Qt::BacktabFocusReason);
    effacerDernierChiffre();
    QTest::keyClick(date, Qt::Key_Escape);
    EXPECT_EQ(date->texte(), QStringLiteral(" 9/10/1966"));
    EXPECT_EQ(date->displayText(), QStringLiteral("_9/10/1966"));
}

TEST_F(ChampDate, EchapSurUnChampVideLeRendVide)
{
    date->setText(QString());
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, QStringLiteral("12"));
    QTest::keyClick(date, Qt::Key_Escape);
    EXPECT_EQ(date->texte(), QStringLiteral("  /  /    "));
    EXPECT_FALSE(date->isModified());
}

TEST_F(ChampDate, EchapApresUneSortieRefuseeRendLeTexteDAvantLEdition)
{
    effacerDernierChiffre();
    // The focus taken away from code comes back to the field: the same edit.
    apres->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(date->hasFocus());
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.size(), 1);
    QTest::keyClick(date, Qt::Key_Escape);
    EXPECT_EQ(date->texte(), QStringLiteral("09/10/1966"));
}

TEST_F(ChampDate, EchapApresLeMenuContextuelRendLeTexteDAvantLEdition)
{
    effacerDernierChiffre();
    // A context menu or another window takes the focus for a while; the
    // edit goes on when it comes back.
    for (Qt::FocusReason raison : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent sortie(QEvent::FocusOut, raison);
        QApplication::sendEvent(date, &sortie);
        QFocusEvent retour(QEvent::FocusIn, raison);
        QApplication::sendEvent(date, &retour);
    }
    QTest::keyClick(date, Qt::Key_Escape);
    EXPECT_EQ(date->texte(), QStringLiteral("09/10/1966"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ChampDate, UnChampNonModifieNEstPasVerifie)
{
    // Incomplete, but set from code: leaving it is not checked.
    date->setText(QStringLiteral("09/10/19"));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(apres->hasFocus());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ChampDate, LesPositionsFacultativesPeuventResterVides)
{
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClick(date, Qt::Key_Delete);
    ASSERT_EQ(date->texte(), QStringLiteral(" 9/10/1966"));
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(apres->hasFocus());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ChampDate, UneDateCompleteSeQuitteEtSeRetrouve)
{
    effacerDernierChiffre();
    QTest::keyClick(date, Qt::Key_7);
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(apres->hasFocus());
    EXPECT_EQ(date->texte(), QStringLiteral("09/10/1967"));
    EXPECT_TRUE(messages.isEmpty());
}

// Typed into the empty date field from its first position, and how the field
// then reads: a slash typed before a run of optional digits is full moves
// what was typed in it to its end, blanks in front.
struct SaisieDeDate
{
    const char *nom;
    const char *touches;
    const char *texte;
    const char *affiche;
};

class SaisieDansLeChampDate : public ChampDate, public ::testing::WithParamInterface<SaisieDeDate>
{};

TEST_P(SaisieDansLeChampDate, LesPositionsFacultativesLaisseesVidesSontEnTete)
{
    const SaisieDeDate &c = GetParam();
    date->setText(QString());
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, QString::fromLatin1(c.touches));
    EXPECT_EQ(date->texte(), QString::fromLatin1(c.texte));
    EXPECT_EQ(date->displayText(), QString::fromLatin1(c.affiche));
    // What was typed is an edit: leaving with the year complete is allowed.
    EXPECT_TRUE(date->isModified());
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(apres->hasFocus());
    EXPECT_TRUE(messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Saisies, SaisieDansLeChampDate,
                         ::testing::Values(SaisieDeDate{"JourAUnChiffre", "9/10/1966", " 9/10/1966", "_9/10/1966"},
                                           SaisieDeDate{"MoisAUnChiffre", "09/1/1966", "09/ 1/1966", "09/_1/1966"},
                                           SaisieDeDate{"JourEtMoisAUnChiffre", "9/1/1966", " 9/ 1/1966", "_9/_1/1966"},
                                           SaisieDeDate{"JourSaute", "/10/1966", "  /10/1966", "__/10/1966"},
                                           SaisieDeDate{"ToutAuComplet", "09/10/1966", "09/10/1966", "09/10/1966"},
                                           SaisieDeDate{"ChiffresSeuls", "09101966", "09/10/1966", "09/10/1966"},
                                           SaisieDeDate{"BlancTapeAuJour", " 9101966", " 9/10/1966", "_9/10/1966"},
                                           SaisieDeDate{"BlancTapeAuMois", "09 11966", "09/ 1/1966", "09/_1/1966"},
                                           SaisieDeDate{"BlancsTapesPartout", "  101966", "  /10/1966", "__/10/1966"}),
                         [](const ::testing::TestParamInfo<SaisieDeDate> &info) {
                             return std::string(info.param.nom);
                         });

TEST_F(ChampDate, LaBarreTapeeApresUnSeulChiffreSeDefaitEnUneFois)
{
    date->setText(QString());
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, QStringLiteral("9/"));
    ASSERT_EQ(date->texte(), QStringLiteral(" 9/  /    "));
    EXPECT_EQ(date->cursorPosition(), 3);
    QTest::keyClicks(date, QStringLiteral("10"));
    EXPECT_EQ(date->texte(), QStringLiteral(" 9/10/    "));
}

// The mouse-inert fields and the upper-case field.
class ChampsTexte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fenetre = std::make_unique<QWidget>();
        fenetre->resize(300, 100);
        saisie = new TFlatEdit(fenetre.get());
        saisie->setGeometry(10, 10, 105, 19);
        inerte = new TFlatEdit(fenetre.get());
        inerte->setGeometry(10, 40, 105, 19);
        inerte->setReadOnly(true);
        inerte->setInerteSouris(true);
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        saisie->setFocus();
    }

    std::unique_ptr<QWidget> fenetre;
    TFlatEdit *saisie = nullptr;
    TFlatEdit *inerte = nullptr;
};

TEST_F(ChampsTexte, MajusculesPourLesLettresTapeesEtCollees)
{
    saisie->setMajuscules(true);
    saisie->clear();
    taper(saisie, QStringLiteral("dupré "));
    EXPECT_EQ(saisie->texte(), QStringLiteral("DUPRÉ "));
    QApplication::clipboard()->setText(QStringLiteral("de la tour"));
    QTest::keySequence(saisie, QKeySequence::Paste);
    EXPECT_EQ(saisie->texte(), QStringLiteral("DUPRÉ DE LA TOUR"));
}

TEST_F(ChampsTexte, SansMajusculesLeTexteResteCommeTape)
{
    saisie->clear();
    QTest::keyClicks(saisie, QStringLiteral("Camille"));
    EXPECT_EQ(saisie->texte(), QStringLiteral("Camille"));
}

TEST_F(ChampsTexte, UnClicGaucheSurUnChampInerteNePlaceRienNiNeSelectionne)
{
    inerte->setText(QStringLiteral("110,892857142857"));
    inerte->setCursorPosition(0);
    QTest::mouseClick(inerte, Qt::LeftButton, {}, QPoint(60, 9));
    EXPECT_FALSE(inerte->hasFocus());
    EXPECT_TRUE(saisie->hasFocus());
    EXPECT_EQ(inerte->cursorPosition(), 0);
    QTest::mouseDClick(inerte, Qt::LeftButton, {}, QPoint(60, 9));
    EXPECT_FALSE(inerte->hasSelectedText());
    // A drag across it selects nothing either.
    QTest::mousePress(inerte, Qt::LeftButton, {}, QPoint(2, 9));
    QTest::mouseMove(inerte, QPoint(100, 9));
    QTest::mouseRelease(inerte, Qt::LeftButton, {}, QPoint(100, 9));
    EXPECT_FALSE(inerte->hasSelectedText());
}

TEST_F(ChampsTexte, UnAppuiSurUnChampInerteCommenceUnGlissementQueRienNAccepte)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QTest::mousePress(inerte, Qt::LeftButton, {}, QPoint(30, 9));
    EXPECT_TRUE(inerte->glissementEnCours());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QTest::mouseRelease(inerte, Qt::LeftButton, {}, QPoint(80, 9));
    EXPECT_FALSE(inerte->glissementEnCours());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // An ordinary field starts nothing.
    QTest::mousePress(saisie, Qt::LeftButton, {}, QPoint(30, 9));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QTest::mouseRelease(saisie, Qt::LeftButton, {}, QPoint(30, 9));
}

TEST_F(ChampDate, UnBlancTapeDansLAnneeObligatoireEstRefuse)
{
    date->setText(QString());
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, QStringLiteral("0910 1966"));
    EXPECT_EQ(date->texte(), QStringLiteral("09/10/1966"));
}

// A read-only field: every text written shows from its first character,
// the same text written again included; the user's own keys still move the
// caret; the tooltip carries the whole text.
TEST_F(ChampsTexte, UnChampEnLectureSeuleMontreChaqueTexteDepuisSonDebut)
{
    const QString long1 = QStringLiteral("-0,0111111111111111");
    const QString long2 = QStringLiteral("0,782282965597605");
    inerte->setText(long1);
    EXPECT_EQ(inerte->cursorPosition(), 0);
    EXPECT_EQ(inerte->toolTip(), long1);
    inerte->setText(long2);
    EXPECT_EQ(inerte->cursorPosition(), 0);
    EXPECT_EQ(inerte->toolTip(), long2);

    // Tab selects the whole text, the caret at its start.
    QTest::keyClick(saisie, Qt::Key_Tab);
    ASSERT_TRUE(inerte->hasFocus());
    EXPECT_EQ(inerte->selectedText(), long2);
    EXPECT_EQ(inerte->cursorPosition(), 0);
    QTest::keyClick(inerte, Qt::Key_End);
    EXPECT_EQ(inerte->cursorPosition(), long2.size());
    inerte->setText(long2);
    EXPECT_EQ(inerte->cursorPosition(), 0);

    inerte->clear();
    EXPECT_TRUE(inerte->toolTip().isEmpty());
    // An editable field keeps the caret where writing puts it.
    saisie->setText(long1);
    EXPECT_EQ(saisie->cursorPosition(), long1.size());
    EXPECT_TRUE(saisie->toolTip().isEmpty());
}

TEST_F(ChampsTexte, UnChampEnLectureSeuleSEcritDeGaucheADroiteSousUneDispositionInversee)
{
    fenetre->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(saisie->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(inerte->layoutDirection(), Qt::LeftToRight);
}

TEST_F(ChampsTexte, LaTabulationAtteintToujoursLeChampInerte)
{
    EXPECT_TRUE(inerte->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(saisie, Qt::Key_Tab);
    EXPECT_TRUE(inerte->hasFocus());
}

// The integer spin field.
class ChampCompteur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fenetre = std::make_unique<QWidget>();
        fenetre->resize(300, 100);
        autre = new TFlatEdit(fenetre.get());
        autre->setGeometry(10, 10, 105, 19);
        compteur = new TFlatSpinEditInteger(fenetre.get());
        compteur->setGeometry(10, 40, 105, 20);
        compteur->setBornes(1, 200);
        compteur->setText(QStringLiteral("69"));
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        autre->setFocus();
    }

    void appuyer(const QRect &fleche) { QTest::mousePress(compteur, Qt::LeftButton, {}, fleche.center()); }
    void relacher(const QRect &fleche) { QTest::mouseRelease(compteur, Qt::LeftButton, {}, fleche.center()); }

    // One tick of the repeat timer, as the event loop would deliver it.
    void tic() { ASSERT_TRUE(QMetaObject::invokeMethod(&compteur->minuterieRepetition(), "timeout")); }

    std::unique_ptr<QWidget> fenetre;
    TFlatEdit *autre = nullptr;
    TFlatSpinEditInteger *compteur = nullptr;
};

TEST_F(ChampCompteur, LesFlechesAjoutentOuRetirentUnEtDonnentLaFocalite)
{
    appuyer(compteur->flecheHaut());
    relacher(compteur->flecheHaut());
    EXPECT_EQ(compteur->texte(), QStringLiteral("70"));
    EXPECT_TRUE(compteur->hasFocus());
    appuyer(compteur->flecheBas());
    relacher(compteur->flecheBas());
    appuyer(compteur->flecheBas());
    relacher(compteur->flecheBas());
    EXPECT_EQ(compteur->texte(), QStringLiteral("68"));
}

TEST_F(ChampCompteur, LesFlechesDuClavierQuandIlALaFocalite)
{
    compteur->setFocus();
    QTest::keyClick(compteur, Qt::Key_Up);
    EXPECT_EQ(compteur->texte(), QStringLiteral("70"));
    QTest::keyClick(compteur, Qt::Key_Down);
    QTest::keyClick(compteur, Qt::Key_Down);
    EXPECT_EQ(compteur->texte(), QStringLiteral("68"));
}

TEST_F(ChampCompteur, NeSortJamaisDeSesBornes)
{
    compteur->setText(QStringLiteral("2"));
    compteur->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(compteur, Qt::Key_Down);
    EXPECT_EQ(compteur->texte(), QStringLiteral("1"));
    compteur->setText(QStringLiteral("199"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(compteur, Qt::Key_Up);
    EXPECT_EQ(compteur->texte(), QStringLiteral("200"));
}

TEST_F(ChampCompteur, UneFlecheTenueRepeteApres400PuisToutesLes100Millisecondes)
{
    compteur->setText(QStringLiteral("196"));
    appuyer(compteur->flecheHaut());
    EXPECT_EQ(compteur->texte(), QStringLiteral("197"));
    QTimer &minuterie = compteur->minuterieRepetition();
    ASSERT_TRUE(minuterie.isActive());
    EXPECT_EQ(minuterie.interval(), 400);
    tic();
    EXPECT_EQ(compteur->texte(), QStringLiteral("198"));
    EXPECT_EQ(minuterie.interval(), 100);
    for (int i = 0; i < 5; ++i)
        tic();
    // Held on: it stops at the limit.
    EXPECT_EQ(compteur->texte(), QStringLiteral("200"));
    relacher(compteur->flecheHaut());
    EXPECT_FALSE(minuterie.isActive());
    tic();
    EXPECT_EQ(compteur->texte(), QStringLiteral("200"));
}

TEST_F(ChampCompteur, LaRepetitionTourneVraimentAvecLaBoucleDEvenements)
{
    compteur->setText(QStringLiteral("10"));
    appuyer(compteur->flecheBas());
    // Bounded real wait: first repeat at 400 ms, then every 100 ms.
    QTRY_VERIFY_WITH_TIMEOUT(compteur->valeur() <= 7, 2000);
    relacher(compteur->flecheBas());
    const int apresRelache = compteur->valeur();
    QTest::qWait(250);
    EXPECT_EQ(compteur->valeur(), apresRelache);
}

struct ToucheRefusee
{
    const char *nom;
    int touche;
    Qt::KeyboardModifiers modificateurs;
    const char *texte;
};

class ToucheRefuseeDansUnCompteur : public ChampCompteur, public ::testing::WithParamInterface<ToucheRefusee>
{};

TEST_P(ToucheRefuseeDansUnCompteur, NeChangeRien)
{
    const ToucheRefusee &t = GetParam();
    QApplication::clipboard()->setText(QStringLiteral("123"));
    compteur->setFocus();
    compteur->setCursorPosition(1);
    QKeyEvent appui(QEvent::KeyPress, t.touche, t.modificateurs, QString::fromUtf8(t.texte));
    QApplication::sendEvent(compteur, &appui);
    EXPECT_TRUE(appui.isAccepted());
    EXPECT_EQ(compteur->texte(), QStringLiteral("69"));
}

INSTANTIATE_TEST_SUITE_P(Touches, ToucheRefuseeDansUnCompteur,
                         ::testing::Values(ToucheRefusee{"Chiffre", Qt::Key_5, Qt::NoModifier, "5"},
                                           ToucheRefusee{"Lettre", Qt::Key_A, Qt::NoModifier, "a"},
                                           ToucheRefusee{"Espace", Qt::Key_Space, Qt::NoModifier, " "},
                                           ToucheRefusee{"RetourArriere", Qt::Key_Backspace, Qt::NoModifier, ""},
                                           ToucheRefusee{"Suppression", Qt::Key_Delete, Qt::NoModifier, ""},
                                           ToucheRefusee{"Entree", Qt::Key_Return, Qt::NoModifier, "\r"},
                                           ToucheRefusee{"Couper", Qt::Key_X, Qt::ControlModifier, ""},
                                           ToucheRefusee{"Coller", Qt::Key_V, Qt::ControlModifier, ""},
                                           ToucheRefusee{"CollerMajInser", Qt::Key_Insert, Qt::ShiftModifier, ""},
                                           ToucheRefusee{"CouperMajSuppr", Qt::Key_Delete, Qt::ShiftModifier, ""}),
                         [](const ::testing::TestParamInfo<ToucheRefusee> &info) {
                             return std::string(info.param.nom);
                         });

TEST_F(ChampCompteur, UnClicAilleursQueSurLesFlechesNeDonnePasLaFocalite)
{
    QTest::mouseClick(compteur, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(compteur->hasFocus());
    EXPECT_EQ(compteur->texte(), QStringLiteral("69"));
    EXPECT_EQ(compteur->focusPolicy(), Qt::NoFocus);
}

TEST(ListeDeroulante, NonModifiableAvecSesElementsDeTreizePixels)
{
    TFlatComboBox liste;
    liste.addItems({QStringLiteral("Masculin"), QStringLiteral("Féminin")});
    liste.setCouleur(QColor(255, 248, 179));
    EXPECT_FALSE(liste.isEditable());
    EXPECT_EQ(liste.texte(), QStringLiteral("Masculin"));
    liste.setCurrentIndex(1);
    EXPECT_EQ(liste.texte(), QStringLiteral("Féminin"));
    EXPECT_EQ(liste.view()->sizeHintForRow(0), 13);
    EXPECT_EQ(liste.view()->palette().color(QPalette::Base), QColor(255, 248, 179));
}

TEST(ListeDeroulante, LaMoletteNeChangeLeChoixQueSiLaListeALaFocalite)
{
    QWidget fenetre;
    fenetre.resize(200, 60);
    auto *autre = new TFlatEdit(&fenetre);
    autre->setGeometry(0, 0, 100, 19);
    auto *liste = new TFlatComboBox(&fenetre);
    liste->setGeometry(0, 30, 105, 19);
    liste->setFocusPolicy(Qt::StrongFocus);
    liste->addItems({QStringLiteral("Masculin"), QStringLiteral("Féminin")});
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    autre->setFocus();
    QSignalSpy choix(liste, &QComboBox::activated);
    auto tourner = [liste] {
        const QPointF p(20, 9);
        QWheelEvent molette(p, liste->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
        QApplication::sendEvent(liste, &molette);
    };
    tourner();
    EXPECT_EQ(liste->currentIndex(), 0);
    EXPECT_EQ(choix.count(), 0);
    liste->setFocus();
    tourner();
    EXPECT_EQ(liste->currentIndex(), 1);
    EXPECT_EQ(choix.count(), 1);
}

TEST(ListeDeroulante, SaListeOuverteMontreSesElementsSurSaCouleur)
{
    TFlatComboBox liste;
    liste.resize(105, 19);
    liste.addItems({QStringLiteral("Masculin"), QStringLiteral("Féminin")});
    liste.setCouleur(QColor(255, 248, 179));
    liste.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    liste.showPopup();
    QWidget *popup = liste.view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    const QImage image = popup->grab().toImage();
    EXPECT_EQ(liste.view()->visualRect(liste.model()->index(1, 0)).height(), 13);
    // The item not under the pointer shows the list colour.
    const QRect second = liste.view()->visualRect(liste.model()->index(1, 0));
    const QPoint dansLaVue = liste.view()->viewport()->mapTo(popup, second.topRight() + QPoint(-3, 6));
    EXPECT_EQ(image.pixelColor(dansLaVue), QColor(255, 248, 179));
    liste.hidePopup();
}

TEST(ListeDeroulante, DessineSaCouleurEtUneZoneBlanchePourLaFleche)
{
    TFlatComboBox liste;
    liste.addItem(QStringLiteral("Blanche"));
    liste.setCouleur(QColor(255, 248, 179));
    liste.resize(105, 19);
    const QImage image = liste.grab().toImage();
    const QRect fleche = liste.zoneFleche();
    EXPECT_EQ(image.pixelColor(fleche.left() + 2, fleche.top() + 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(fleche.left() - 6, liste.height() - 3), QColor(255, 248, 179));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(160, 150, 131));
}

TEST(ChampPlat, CadreFinDeSaCouleurAuLieuDUneBordureEnCreux)
{
    TFlatEdit champ;
    champ.resize(105, 19);
    const QImage image = champ.grab().toImage();
    for (const QPoint &p : {QPoint(0, 0), QPoint(104, 18), QPoint(50, 0), QPoint(0, 9)})
        EXPECT_EQ(image.pixelColor(p), QColor(160, 150, 131)) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
}

TEST(ChampPlat, LeCadreResteEntierADeuxPixelsParPixel)
{
    TFlatEdit champ;
    champ.resize(105, 19);
    QImage image(210, 38, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::transparent);
    champ.render(&image);
    const QColor cadre(160, 150, 131);
    // Both device pixels of each logical frame pixel, on all four sides.
    for (const QPoint &p : {QPoint(0, 10), QPoint(1, 10), QPoint(208, 10), QPoint(209, 10), QPoint(100, 0),
                            QPoint(100, 1), QPoint(100, 36), QPoint(100, 37)})
        EXPECT_EQ(image.pixelColor(p), cadre) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixelColor(207, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 10), QColor(Qt::white));
}

} // namespace
