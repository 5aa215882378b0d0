// SPDX-License-Identifier: GPL-3.0-or-later
// main() of the GUI test programs: the real widgets on Qt's offscreen
// platform, under the French locale, with the program's font mapping.

#include "Polices.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    setenv("LANG", "fr_FR.UTF-8", 1);
    QApplication app(argc, argv);
    Polices::installerSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
