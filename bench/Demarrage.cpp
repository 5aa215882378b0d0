// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start, as main() runs it (the four objects created, the
// main window shown and its first computation done), ending once the main
// window has painted its first frame.

#include "PremiereImage.h"
#include "Programme.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    TProgramme programme(application);
    PremiereImage::quitterApres(&programme.fenetrePrincipale());
    programme.montrer();
    return QApplication::exec();
}
