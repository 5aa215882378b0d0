// SPDX-License-Identifier: GPL-3.0-or-later
// A reference for the start-up figures, not a target: the bare window of
// FenetreNue.cpp with one line of text on it, to show what the first text
// alone costs (the font database read, one font loaded, its glyphs drawn).

#include "PremiereImage.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget fenetre(nullptr, Qt::FramelessWindowHint);
    fenetre.setFixedSize(769, 566);
    QLabel ligne(QStringLiteral("Calcul de la clairance de la créatinine"), &fenetre);
    ligne.move(20, 20);
    PremiereImage::quitterApres(&fenetre);
    fenetre.show();
    return QApplication::exec();
}
