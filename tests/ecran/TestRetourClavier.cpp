// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server without a window manager (run by avec-xvfb), nothing
// hands the keyboard back to the main window when a box or a secondary window
// it opened goes away: X leaves the focus on the root window. Each command
// that opens one gives it back itself, so that the window's shortcuts (Ctrl+N
// for the next patient) and typing still reach it afterwards.

#include "DossierPatient.h"
#include "FlatEdit.h"
#include "FlatMaskEdit.h"
#include "Programme.h"

#include <QApplication>
#include <QDialog>
#include <QShortcut>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Closes the first modal window that opens, with Escape ("Non", "OK", or
// closing the dialog or secondary window), once it has the keyboard.
void fermerLaBoiteQuiVient(bool &vue)
{
    auto *minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, minuterie, [minuterie, &vue] {
        QWidget *boite = QApplication::activeModalWidget();
        if (!boite || !boite->isActiveWindow())
            return;
        vue = true;
        minuterie->deleteLater();
        QTest::keyClick(boite, Qt::Key_Escape);
    });
    minuterie->start(50);
}

struct TCas
{
    const char *nom;
    std::function<void(Tprogramform &)> commande;
};

} // namespace

TEST(RetourClavier, TheMainWindowHasTheKeyboardBackAfterEachBoxOrWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under avec-xvfb";
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    TProgramme programme(*application);
    Tprogramform &fenetre = programme.fenetrePrincipale();
    programme.montrer();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    fenetre.EditNOM->setFocus(Qt::OtherFocusReason);

    const TCas cas[] = {
        {"Imprimer, then Non", [](Tprogramform &f) { f.Image11Click(); }},
        {"Quitter, then Non", [](Tprogramform &f) { f.PopupMenu1Popup(); }},
        {"Formules, closed", [](Tprogramform &f) { f.Image2Click(); }},
        {"A propos, closed", [](Tprogramform &f) { f.Image7Click(); }},
        {"Enregistrer en PDF, cancelled", [](Tprogramform &f) { f.Dossier->RaccourciEnregistrer->activated(); }},
        {"an unreadable birth date's error box",
         [](Tprogramform &f) {
             f.EditNAISSANCE->setText(QStringLiteral("31/02/1966"));
             f.Image10Click();
         }},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.nom);
        bool vue = false;
        fermerLaBoiteQuiVient(vue);
        c.commande(fenetre);
        ASSERT_TRUE(vue) << "no box or window opened";
        EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.isActiveWindow(); }, 3000))
            << "the main window did not get the keyboard back";
        EXPECT_EQ(QApplication::focusWidget(), fenetre.EditNOM);
        // The keyboard given back, for the next case.
        fenetre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
}
