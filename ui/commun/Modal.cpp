// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modal.h"

#include "Plateforme.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace {
// The window the last box gave the keyboard back to. X answers that request
// later: a box opened right after another one (the error box after the file
// dialog) finds no window active yet, and gives the keyboard back to this one.
QPointer<QWidget> dernierRendu;
} // namespace

int Modal::executer(QDialog &dialogue)
{
    QPointer<QWidget> avant = QApplication::activeWindow();
    if (!avant)
        avant = dernierRendu;
    const int resultat = dialogue.exec();
    // On Wayland the compositor gives the keyboard back to the window below.
    if (Plateforme::surWayland())
        return resultat;
    if (avant && avant->isVisible() && avant != &dialogue) {
        avant->activateWindow();
        dernierRendu = avant;
    }
    return resultat;
}
