// KALDIRON: the program's start. The application is titled, Qt's own texts
// are put into French, the four objects are created hidden in their order,
// the main window is shown (its first show computes) and the event loop runs
// until the user answers "Oui" to the quit question. Nothing is written on
// the way out.

#include "BoitesEcran.h"
#include "FormuleForm.h"
#include "HorlogeSysteme.h"
#include "Identite.h"
#include "Polices.h"
#include "ProposForm.h"
#include "QuickReportImage.h"
#include "TraductionQt.h"
#include "programform.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kaldiron"));
    QApplication::setApplicationDisplayName(Identite::TitreApplication);
    Polices::installerSubstitutions();

    QTranslator traductionQt;
    installerTraductionQt(application, traductionQt);

    TBoitesEcran boites;
    THorlogeSysteme horloge;
    Tprogramform programform(boites, horloge);
    TProposForm ProposForm;
    TQuickReportImage QuickReportImage(boites);
    TFormuleForm FormuleForm;
    programform.setFenetres(&ProposForm, &QuickReportImage, &FormuleForm);
    QuickReportImage.setChartSource(programform.Chart1);
    QObject::connect(&programform, &Tprogramform::finDemandee, &application, &QCoreApplication::quit);

    programform.show();
    return QApplication::exec();
}
