// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The running program: the application set up (titles, font mapping, Qt's
// own texts in French) and the four objects created hidden, in their order:
// the main window, the About window, the report, the formula sheet. They
// live as long as this object.

#include "BoitesEcran.h"
#include "FormuleForm.h"
#include "HorlogeSysteme.h"
#include "ProposForm.h"
#include "QuickReportImage.h"
#include "programform.h"

#include <QTranslator>

class QApplication;

class TProgramme
{
public:
    explicit TProgramme(QApplication &application);

    // Shows the main window; its first show runs the first computation.
    void montrer();

    Tprogramform &fenetrePrincipale() { return programform; }

private:
    // Set up before any window is built: the fonts mapped, Qt's own texts
    // in French.
    struct Preparation
    {
        explicit Preparation(QApplication &application);
        QTranslator traductionQt;
    };

    Preparation m_preparation;
    TBoitesEcran m_boites;
    THorlogeSysteme m_horloge;
    // Declared, hence created, in the order of the program's start. The
    // secondary windows are windows of the main window (their parent), and
    // go before it.
    Tprogramform programform;
    TProposForm ProposForm;
    TQuickReportImage QuickReportImage;
    TFormuleForm FormuleForm;
};
