// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The patient report: one A4 page with the patient's identity and entries,
// the five clearance estimates with their units and the results chart.
// Image11Click of the main window copies the thirteen field texts into the
// value items below, then calls Print(); during the run QuickRepNeedData
// copies the main window's chart into QRChart1 with print colours (white
// panel, black category labels) and gives the screen chart back its own.

#include "Chart.h"
#include "QRChart.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "QuickRep.h"

#include <QPointer>

class TBoites;

class TQuickReportImage : public TQuickRep
{
    Q_OBJECT

public:
    explicit TQuickReportImage(TBoites &boites, QObject *parent = nullptr);
    ~TQuickReportImage() override;

    TQRBand *DetailBand1 = nullptr;

    // Value items, filled at print time from the main window's fields.
    TQRLabel *QRLabel2 = nullptr;  // EditNOM
    TQRLabel *QRLabel3 = nullptr;  // EditPRENOM
    TQRLabel *QRLabel4 = nullptr;  // EditNAISSANCE
    TQRLabel *QRLabel5 = nullptr;  // EditEXAMEN
    TQRLabel *QRLabel40 = nullptr; // COMBOSEX
    TQRLabel *QRLabel41 = nullptr; // COMBOSKIN
    TQRLabel *QRLabel42 = nullptr; // EDITPOIDS
    TQRLabel *QRLabel43 = nullptr; // EDITCREAT
    TQRLabel *QRLabel8 = nullptr;  // EDITBJORNSSON
    TQRLabel *QRLabel10 = nullptr; // EDITCOCKCROFT
    TQRLabel *QRLabel12 = nullptr; // EDITGATES
    TQRLabel *QRLabel18 = nullptr; // EDITJELLIFFE
    TQRLabel *QRLabel6 = nullptr;  // EDITLEVEY

    TQRImage *QRImage2 = nullptr;
    TQRChart *QRChart1 = nullptr;

    // The main window's chart, copied during every run.
    void setChartSource(TChart *chart1) { m_chart1 = chart1; }

    // The data hook of the run; it leaves MoreData as it came.
    void QuickRepNeedData(TQuickRep *Sender, bool &MoreData);

    // Makes the chart held by Target a copy of Source: its series removed and
    // destroyed, every chart-level setting taken over, a clone of each of
    // Source's series (settings and points) attached. Source is unchanged.
    static void CopyChartToReport(const TChart *Source, TQRChart *Target);

private:
    QPointer<TChart> m_chart1;
};
