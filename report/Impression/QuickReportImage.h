// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The patient report: one A4 page with the patient's identity and entries,
// the five clearance estimates with their units and the results chart.
// Image11Click of the main window copies the field texts into the value
// items below and takes the main window's chart as it stands with them
// (figerGraphique), then calls Print(); during the run QuickRepNeedData
// copies that chart into QRChart1 with print colours (white panel, black
// category labels) and gives it back its own.

#include "report/QuickRep/QRChart.h"
#include "report/QuickRep/QRImage.h"
#include "report/QuickRep/QRLabel.h"
#include "report/QuickRep/QuickRep.h"
#include "ui/graphique/Chart.h"

#include "ui/commun/Fiche.h"
#include "ui/commun/PresentationEstimateurs.h"

#include <QPointer>

#include <array>
#include <memory>

class TQuickReportImage : public TQuickRep
{
    Q_OBJECT

public:
    explicit TQuickReportImage(QObject *parent = nullptr);
    ~TQuickReportImage() override;

    TQRBand *DetailBand1 = nullptr;

    // Value items, filled at print time from the main window's fields: the
    // eight entries, from name to creatinine, then each estimator's result
    // (PresentationEstimateurs.h says which is which).
    TQRLabel *QRLabel2 = nullptr;
    TQRLabel *QRLabel3 = nullptr;
    TQRLabel *QRLabel4 = nullptr;
    TQRLabel *QRLabel5 = nullptr;
    TQRLabel *QRLabel40 = nullptr;
    TQRLabel *QRLabel41 = nullptr;
    TQRLabel *QRLabel42 = nullptr;
    TQRLabel *QRLabel43 = nullptr;
    TQRLabel *QRLabel8 = nullptr;
    TQRLabel *QRLabel10 = nullptr;
    TQRLabel *QRLabel12 = nullptr;
    TQRLabel *QRLabel18 = nullptr;
    TQRLabel *QRLabel6 = nullptr;
    // The warning of the results (the main window's warning line), under them;
    // empty when there is none.
    TQRLabel *QRLabel44 = nullptr;

    // The value items of the entries, by their row in Rubriques.
    const std::array<TQRLabel *, NombreRubriques> &entrees() const { return m_entrees; }
    // The value item of the estimator of that row of Presentations.
    TQRLabel *resultat(int rangee) const { return m_resultats.at(rangee); }

    TQRImage *QRImage2 = nullptr;
    TQRChart *QRChart1 = nullptr;

    // The main window's chart, copied during every run.
    void setGraphiqueEcran(TChart *chart1) { m_chart1 = chart1; }
    // Takes the main window's chart as it stands, with the value items: the
    // runs after it copy this picture of it instead of the screen's, so
    // that the chart on paper shows the results printed beside it, whatever
    // the screen shows by the time the page is rendered (the print server is
    // asked first, and the window goes on meanwhile).
    void figerGraphique();
    // The chart taken by figerGraphique(), which the main window may still
    // change before the run (no results to go out); null before.
    TChart *graphiqueFige() { return m_graphiqueFige.get(); }

    // The data hook of the run; it leaves MoreData as it came.
    void QuickRepNeedData(TQuickRep *Sender, bool &MoreData);

    // Makes the chart held by Target a copy of Source: its series removed and
    // destroyed, every chart-level setting taken over, a clone of each of
    // Source's series (settings and points) attached. Source is unchanged.
    static void CopyChartToReport(const TChart *Source, TQRChart *Target);

private:
    static void copierGraphique(const TChart &source, TChart &copie);

    QPointer<TChart> m_chart1;
    std::unique_ptr<TChart> m_graphiqueFige; // never shown
    std::array<TQRLabel *, NombreRubriques> m_entrees{};
    std::array<TQRLabel *, NombrePresentations> m_resultats{};
};
