// SPDX-License-Identifier: GPL-3.0-or-later
// The report page rendered to PDF through the same code path as printing,
// against an empty A4 page rendered to PDF; and, as a reference, that page
// with one line of text.

#include "BarSeries.h"
#include "Boites.h"
#include "Chart.h"
#include "Polices.h"
#include "QuickReportImage.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

class BoitesMuettes : public TBoites
{
public:
    bool confirmer(const QString &) override { return true; }
    void erreur(const QString &message) override { qFatal("%s", qPrintable(message)); }
};

QTemporaryDir *dossier = nullptr;

void Rapport(benchmark::State &state)
{
    BoitesMuettes boites;
    TChart chart;
    auto series = std::make_unique<TBarSeries>();
    const double valeurs[] = {115.8717, 110.892857142857, 134.510563061613, 130.857142857143, 122.881571940242};
    const char *libelles[] = {"BJORNSSON", "COCKCROFT", "GATES", "JELLIFFE", "LEVEY MDRD"};
    for (int i = 0; i < 5; ++i)
        series->Add(valeurs[i], QString::fromLatin1(libelles[i]), QColor(255, 128, 128));
    chart.addSeries(std::move(series));

    TQuickReportImage rapport(boites);
    rapport.setChartSource(&chart);
    rapport.QRLabel2->setText(QStringLiteral("CREATININE"));
    rapport.QRLabel3->setText(QStringLiteral("Camille"));
    rapport.QRLabel8->setText(QStringLiteral("115,8717"));
    const QString chemin = dossier->filePath(QStringLiteral("rapport.pdf"));
    for (auto _ : state) {
        if (!rapport.imprimerPdf(chemin))
            state.SkipWithError("the report could not be rendered");
    }
}

// One A4 page rendered to PDF per iteration, with what dessiner puts on it.
template<typename Dessin>
void pageA4(benchmark::State &state, const QString &nomFichier, Dessin dessiner)
{
    const QString chemin = dossier->filePath(nomFichier);
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chemin);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter;
        if (!painter.begin(&printer))
            state.SkipWithError("the page could not be rendered");
        dessiner(painter);
        painter.end();
    }
}

void PageVide(benchmark::State &state)
{
    pageA4(state, QStringLiteral("vide.pdf"), [](QPainter &) {});
}

// A reference, not a target: the empty page with one line of the report's
// text, to show what the PDF writer's font embedding alone costs.
void PageTexte(benchmark::State &state)
{
    pageA4(state, QStringLiteral("texte.pdf"), [](QPainter &painter) {
        painter.setFont(Polices::arialPoints(12));
        painter.drawText(QPointF(1000, 1000), QStringLiteral("Calcul de la clairance de la créatinine"));
    });
}

} // namespace

BENCHMARK(Rapport)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageVide)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageTexte)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    Polices::installerSubstitutions();
    QTemporaryDir temporaire;
    dossier = &temporaire;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
