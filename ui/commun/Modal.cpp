// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

int Modal::executer(QDialog &dialogue)
{
    const QPointer<QWidget> avant = QApplication::activeWindow();
    const int resultat = dialogue.exec();
    if (avant && avant->isVisible() && avant != &dialogue)
        avant->activateWindow();
    return resultat;
}
