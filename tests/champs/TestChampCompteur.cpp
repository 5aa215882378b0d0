// SPDX-License-Identifier: GPL-3.0-or-later
// The integer spin field driven as a user drives it: arrows, keys, held buttons.

#include "FlatEdit.h"
#include "FlatSpinEditInteger.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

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

TEST_F(ChampCompteur, UnClicAilleursQueSurLesFlechesNeDonnePasLaFocalite)
{
    QTest::mouseClick(compteur, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(compteur->hasFocus());
    EXPECT_EQ(compteur->texte(), QStringLiteral("69"));
    EXPECT_EQ(compteur->focusPolicy(), Qt::NoFocus);
}

} // namespace
