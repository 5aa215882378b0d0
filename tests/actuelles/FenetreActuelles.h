// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window with "Équations actuelles" opened over it by F3 or the
// link, for the window's tests.

#include "tests/programme/FenetrePrincipale.h"

#include "ui/actuelles/ActuellesForm.h"
#include "ui/champs/FlatEdit.h"

#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

class Actuelles : public FenetrePrincipale
{
protected:
    // Starts `ouverture` (a key or a click that opens the window); `pendant`
    // runs while the window is open, then Escape closes it. True when the
    // window opened.
    bool ouvrir(const std::function<void()> &ouverture, const std::function<void(TActuellesForm &)> &pendant)
    {
        bool ouverte = false;
        QTimer::singleShot(0, fenetre.get(), [&] {
            TActuellesForm *f = fenetre->actuelles();
            if (!f || !f->isVisible())
                return; // it did not open: nothing to close
            ouverte = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
            pendant(*f);
            if (f->isVisible())
                QTest::keyClick(f, Qt::Key_Escape);
        });
        ouverture();
        if (TActuellesForm *f = fenetre->actuelles()) {
            EXPECT_FALSE(f->isVisible());
        }
        return ouverte;
    }

    bool ouvrirParF3(const std::function<void(TActuellesForm &)> &pendant)
    {
        // The shortcut is the active window's: the main window is made
        // active again after a window closed over it (on Qt's offscreen
        // platform nothing else does).
        return ouvrir(
            [this] {
                QApplication::setActiveWindow(fenetre.get());
                QTest::keyClick(fenetre.get(), Qt::Key_F3);
            },
            pendant);
    }

    // Types `texte` over what the field holds, as a user does: the field
    // takes the keyboard, its text is selected and replaced key by key.
    static void taper(TFlatEdit *champ, const QString &texte)
    {
        champ->setFocus(Qt::TabFocusReason);
        champ->selectAll();
        if (texte.isEmpty())
            QTest::keyClick(champ, Qt::Key_Backspace);
        else
            QTest::keyClicks(champ, texte);
    }

    static QStringList valeurs(const TActuellesForm &f)
    {
        QStringList v;
        for (const auto &l : f.Lignes)
            v << l.valeur->text();
        return v;
    }
};
