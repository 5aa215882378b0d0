// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickRep.h"

#include "Boites.h"
#include "QRContexte.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>

TQuickRep::TQuickRep(TBoites &boites, QObject *parent)
    : QObject(parent)
    , m_boites(boites)
{}

TQuickRep::~TQuickRep() = default;

TQRBand *TQuickRep::creerDetail(const QString &nom, const QSizeF &tailleMm)
{
    m_detail = std::make_unique<TQRBand>(nom, tailleMm);
    return m_detail.get();
}

QString TQuickRep::messageAucuneImprimante()
{
    return QStringLiteral("Aucune imprimante n'est installée : la fiche n'a pas été imprimée. "
                          "Ctrl+Maj+S enregistre la fiche en PDF");
}

QString TQuickRep::messageAucuneImprimanteParDefaut()
{
    return QStringLiteral("Aucune imprimante par défaut n'est définie : la fiche n'a pas été imprimée. "
                          "Ctrl+Maj+S enregistre la fiche en PDF");
}

QString TQuickRep::messageImprimanteArretee(const QString &imprimante)
{
    return QStringLiteral("L'imprimante « %1 » est arrêtée ou en erreur : la fiche n'a pas été imprimée")
        .arg(imprimante);
}

QString TQuickRep::messageRefus(const QString &destination)
{
    return QStringLiteral("L'impression sur « %1 » a été refusée : la fiche n'a pas été imprimée").arg(destination);
}

QString TQuickRep::messageEchec(const QString &destination)
{
    return QStringLiteral("L'impression sur « %1 » a échoué : la fiche n'a pas été imprimée").arg(destination);
}

void TQuickRep::Print()
{
    if (m_enCours)
        return;
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        m_boites.erreur(messageAucuneImprimante());
        return;
    }
    const QPrinterInfo imprimante = QPrinterInfo::defaultPrinter();
    if (imprimante.isNull()) {
        m_boites.erreur(messageAucuneImprimanteParDefaut());
        return;
    }
    if (imprimante.state() == QPrinter::Error || imprimante.state() == QPrinter::Aborted) {
        m_boites.erreur(messageImprimanteArretee(imprimante.printerName()));
        return;
    }
    QPrinter printer(imprimante, QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    executer(printer, imprimante.printerName());
}

bool TQuickRep::imprimerPdf(const QString &chemin)
{
    if (m_enCours)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(chemin);
    return executer(printer, chemin);
}

void TQuickRep::regler(QPrinter &printer) const
{
    // Full-page mode: the painter's origin is the paper's corner, so every
    // position is measured from the paper's edges whatever the printer's
    // unprintable border.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(Page.papier));
    printer.setPageOrientation(Page.orientation);
    printer.setPageMargins(Page.marges, QPageLayout::Millimeter);
    printer.setCopyCount(Page.copies);
    printer.setCollateCopies(false);
    printer.setDuplex(Page.rectoVerso ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    printer.setPaperSource(QPrinter::Auto);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setColorMode(QPrinter::Color);
    printer.setDocName(ReportTitle);
    printer.setCreator(QCoreApplication::applicationName());
}

bool TQuickRep::executer(QPrinter &printer, const QString &destination)
{
    if (m_enCours)
        return false;
    m_enCours = true;
    m_pages = 0;
    const auto finDeRun = qScopeGuard([this] { m_enCours = false; });

    regler(printer);
    QPainter painter;
    const auto fermer = qScopeGuard([&painter] {
        if (painter.isActive())
            painter.end();
    });

    bool MoreData = true;
    for (;;) {
        if (OnNeedData)
            OnNeedData(this, MoreData);
        QCoreApplication::processEvents();
        if (!MoreData || !m_detail)
            break;
        if (!painter.isActive()) {
            if (!painter.begin(&printer)) {
                m_boites.erreur(messageRefus(destination));
                return false;
            }
        } else if (!printer.newPage()) {
            m_boites.erreur(messageEchec(destination));
            return false;
        }
        // The band is taller than the room between the margins; it prints
        // whole all the same, from the top-left margin corner.
        TQRContexte contexte(painter, printer.resolution(), QPointF(Page.marges.left(), Page.marges.top()));
        m_detail->Print(contexte);
        ++m_pages;
        QCoreApplication::processEvents();
        MoreData = false;
    }

    if (painter.isActive()) {
        const bool fini = painter.end();
        if (!fini || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
            m_boites.erreur(messageEchec(destination));
            return false;
        }
    }
    return true;
}
