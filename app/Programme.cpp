// SPDX-License-Identifier: GPL-3.0-or-later
#include "Programme.h"

#include "Identite.h"
#include "Images.h"
#include "Polices.h"
#include "TraductionQt.h"

#include <QApplication>

TProgramme::Preparation::Preparation(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("kaldiron"));
    QGuiApplication::setDesktopFileName(Identite::IdApplication);
    QApplication::setWindowIcon(TImages::icone(TImage::IconeApplication));
    Polices::installerSubstitutions();
    installerTraductionQt(application, traductionQt);
}

TProgramme::TProgramme(QApplication &application)
    : m_preparation(application)
    , programform(m_boites, m_horloge)
    , ProposForm(&programform)
    , QuickReportImage(m_boites)
    , FormuleForm(&programform)
{
    programform.setFenetres(&ProposForm, &QuickReportImage, &FormuleForm);
    QuickReportImage.setGraphiqueEcran(programform.Chart1);
    QObject::connect(&programform, &Tprogramform::finDemandee, &application, &QCoreApplication::quit);
}

void TProgramme::montrer()
{
    programform.show();
}
