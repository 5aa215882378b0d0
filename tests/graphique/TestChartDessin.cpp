// The chart's drawing: what the bars, marks and labels look like on screen
// and on paper. The pictures are also written to the build directory.

#include "ChartLayout.h"
#include "ChartTemoin.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QString apercu(const QString &nom)
{
    return QDir(QStringLiteral(KALDIRON_DOSSIER_APERCUS)).filePath(nom);
}

QImage dessiner(const TChart &chart, const QSize &taille, qreal ratio = 1.0)
{
    QImage image(taille * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter p(&image);
    chart.paintChart(p, QRectF(QPointF(0, 0), QSizeF(taille)));
    p.end();
    return image;
}

TEST(ChartDessin, ApercusEcrits)
{
    TChart chart;
    chart.resize(409, 313);
    temoin::configurer(chart);
    temoin::remplir(temoin::serie(chart), temoin::valeursDemarrage);
    EXPECT_TRUE(chart.grab().save(apercu(QStringLiteral("chart-demarrage.png"))));

    chart.setPanelColor(Qt::white);
    chart.setBottomAxisLabelColor(Qt::black);
    EXPECT_TRUE(chart.grab().save(apercu(QStringLiteral("chart-impression.png"))));
    chart.setPanelColor(temoin::olive);
    chart.setBottomAxisLabelColor(Qt::white);

    temoin::remplir(temoin::serie(chart), {0, 0, 0, 0, 0});
    EXPECT_TRUE(chart.grab().save(apercu(QStringLiteral("chart-zero.png"))));

    temoin::remplir(temoin::serie(chart), {61.2, 55.0, 48.7, -7.25, 50.3});
    EXPECT_TRUE(chart.grab().save(apercu(QStringLiteral("chart-negatif.png"))));

    temoin::remplir(temoin::serie(chart), temoin::valeursDemarrage);
    EXPECT_TRUE(dessiner(chart, QSize(409, 313), 2.0).save(apercu(QStringLiteral("chart-demarrage-2x.png"))));

    TChart defaut;
    defaut.resize(409, 313);
    auto s = std::make_unique<TBarSeries>();
    s->setTitle(QStringLiteral("Series1"));
    for (double v : {12.0, 30.5, 22.25, 8.0})
        s->Add(v, QString(), QColor());
    defaut.addSeries(std::move(s));
    defaut.setTitleText(QStringLiteral("TChart"));
    EXPECT_TRUE(defaut.grab().save(apercu(QStringLiteral("chart-defaut.png"))));
}

} // namespace
