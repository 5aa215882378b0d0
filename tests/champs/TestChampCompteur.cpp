// SPDX-License-Identifier: GPL-3.0-or-later
// The integer spin field driven as a user drives it: arrows, keys, held buttons.

#include "FlatEdit.h"
#include "FlatSpinEditInteger.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace {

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

// Each key from a starting value, in a field that has the focus.
struct CasTouche
{
    const char *nom;
    const char *avant;
    int touche;
    const char *apres;
};

class ToucheDUnCompteur : public ChampCompteur, public ::testing::WithParamInterface<CasTouche>
{};

TEST_P(ToucheDUnCompteur, DonneLaValeurAttendue)
{
    const CasTouche &c = GetParam();
    compteur->setText(QString::fromLatin1(c.avant));
    compteur->setFocus(Qt::TabFocusReason);
    QTest::keyClick(compteur, Qt::Key(c.touche));
    EXPECT_EQ(compteur->texte(), QString::fromLatin1(c.apres));
    EXPECT_FALSE(compteur->minuterieRepetition().isActive()) << "released, nothing repeats";
}

INSTANTIATE_TEST_SUITE_P(Touches, ToucheDUnCompteur,
                         ::testing::Values(CasTouche{"Haut", "69", Qt::Key_Up, "70"},
                                           CasTouche{"Bas", "69", Qt::Key_Down, "68"},
                                           CasTouche{"PagePrecedente", "69", Qt::Key_PageUp, "79"},
                                           CasTouche{"PageSuivante", "69", Qt::Key_PageDown, "59"},
                                           CasTouche{"Debut", "69", Qt::Key_Home, "1"},
                                           CasTouche{"Fin", "69", Qt::Key_End, "200"},
                                           CasTouche{"HautAuMaximum", "200", Qt::Key_Up, "200"},
                                           CasTouche{"BasAuMinimum", "1", Qt::Key_Down, "1"},
                                           CasTouche{"PagePrecedenteJusquAuMaximum", "195", Qt::Key_PageUp, "200"},
                                           CasTouche{"PageSuivanteJusquAuMinimum", "5", Qt::Key_PageDown, "1"},
                                           CasTouche{"PagePrecedenteAuMaximum", "200", Qt::Key_PageUp, "200"},
                                           CasTouche{"GauchePourRien", "69", Qt::Key_Left, "69"},
                                           CasTouche{"DroitePourRien", "69", Qt::Key_Right, "69"}),
                         [](const ::testing::TestParamInfo<CasTouche> &info) { return std::string(info.param.nom); });

// The keyboard's own repeat, as X delivers it while a key is held.
void repetitionDuClavier(QWidget *w, int touche)
{
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w, &relache);
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w, &appui);
}

TEST_F(ChampCompteur, UneToucheTenueRepeteCommeUneFlecheTenue)
{
    compteur->setText(QStringLiteral("20"));
    compteur->setFocus(Qt::TabFocusReason);
    QTest::keyPress(compteur, Qt::Key_PageDown);
    EXPECT_EQ(compteur->texte(), QStringLiteral("10"));
    QTimer &minuterie = compteur->minuterieRepetition();
    ASSERT_TRUE(minuterie.isActive());
    EXPECT_EQ(minuterie.interval(), 400);
    // The keyboard's repeats are left aside: the field keeps its own pace.
    for (int i = 0; i < 5; ++i)
        repetitionDuClavier(compteur, Qt::Key_PageDown);
    EXPECT_EQ(compteur->texte(), QStringLiteral("10"));
    ASSERT_TRUE(minuterie.isActive());
    tic();
    EXPECT_EQ(compteur->texte(), QStringLiteral("1"));
    EXPECT_EQ(minuterie.interval(), 100);
    tic();
    EXPECT_EQ(compteur->texte(), QStringLiteral("1"));
    QTest::keyRelease(compteur, Qt::Key_PageDown);
    EXPECT_FALSE(minuterie.isActive());

    // Up held then Down pressed: Down takes over; its release ends it.
    QTest::keyPress(compteur, Qt::Key_Up);
    tic();
    EXPECT_EQ(compteur->texte(), QStringLiteral("3"));
    QTest::keyPress(compteur, Qt::Key_Down);
    tic();
    EXPECT_EQ(compteur->texte(), QStringLiteral("1"));
    QTest::keyRelease(compteur, Qt::Key_Up);
    EXPECT_TRUE(minuterie.isActive()) << "the release of a key no longer held";
    QTest::keyRelease(compteur, Qt::Key_Down);
    EXPECT_FALSE(minuterie.isActive());
}

TEST_F(ChampCompteur, LaRepetitionSArreteQuandLaFocalitePart)
{
    compteur->setFocus(Qt::TabFocusReason);
    QTest::keyPress(compteur, Qt::Key_Up);
    ASSERT_TRUE(compteur->minuterieRepetition().isActive());
    autre->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(compteur->minuterieRepetition().isActive());
    EXPECT_EQ(compteur->texte(), QStringLiteral("70"));
}

// The focus shows as in a field entered by Tab: the whole text selected,
// whatever key or arrow changed the value, and nothing selected once it left.
TEST_F(ChampCompteur, LaFocaliteSeVoit)
{
    EXPECT_FALSE(compteur->hasSelectedText());
    QTest::keyClick(autre, Qt::Key_Tab);
    ASSERT_TRUE(compteur->hasFocus());
    EXPECT_EQ(compteur->selectedText(), QStringLiteral("69"));
    for (int touche : {Qt::Key_Up, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageDown}) {
        QTest::keyClick(compteur, Qt::Key(touche));
        EXPECT_EQ(compteur->selectedText(), compteur->text()) << "after key " << touche;
    }
    EXPECT_EQ(compteur->text(), QStringLiteral("190"));
    EXPECT_EQ(compteur->cursorPosition(), 0) << "shown from its first digit";
    autre->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(compteur->hasSelectedText());
    appuyer(compteur->flecheBas());
    relacher(compteur->flecheBas());
    ASSERT_TRUE(compteur->hasFocus());
    EXPECT_EQ(compteur->selectedText(), QStringLiteral("189"));
}

TEST_F(ChampCompteur, UnTexteQuiNEstPasUnEntierDansLesBornesNeS_yEcritPas)
{
    const std::pair<const char *, const char *> cas[] = {
        {"abc", "69"}, {"12,5", "69"}, {"", "69"},     {"999", "200"},
        {"0", "1"},    {"-7", "1"},    {" 42 ", "42"}, {"99999999999999999999", "42"},
    };
    for (const auto &[ecrit, lu] : cas) {
        compteur->setText(QString::fromLatin1(ecrit));
        EXPECT_EQ(compteur->texte(), QString::fromLatin1(lu)) << "written: " << ecrit;
    }
}

TEST_F(ChampCompteur, SaBulleNommeLesTouches)
{
    compteur->setToolTip(QStringLiteral("69 kg"));
    const QString bulle = compteur->bulleAffichee();
    EXPECT_TRUE(bulle.startsWith(QStringLiteral("69 kg\n")));
    for (const char *mot : {"↑", "↓", "Page préc.", "Page suiv.", "10", "Début : 1", "Fin : 200"})
        EXPECT_TRUE(bulle.contains(QString::fromUtf8(mot))) << mot;
    QHelpEvent aide(QEvent::ToolTip, QPoint(10, 10), compteur->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(compteur, &aide);
    EXPECT_EQ(QToolTip::text(), bulle);
    QToolTip::hideText();
    compteur->setToolTip(QString());
    EXPECT_EQ(compteur->bulleAffichee(), compteur->aideClavier());
}

TEST_F(ChampCompteur, UnClicAilleursQueSurLesFlechesNeDonnePasLaFocalite)
{
    QTest::mouseClick(compteur, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(compteur->hasFocus());
    EXPECT_EQ(compteur->texte(), QStringLiteral("69"));
    EXPECT_EQ(compteur->focusPolicy(), Qt::TabFocus);
}

} // namespace
