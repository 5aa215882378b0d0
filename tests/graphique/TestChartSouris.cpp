// SPDX-License-Identifier: GPL-3.0-or-later
// The chart under the mouse: wheel turns as far as the window's hook allows,
// presses that reach the window's hook, drags that change nothing.

#include "ChartLayout.h"
#include "ChartTemoin.h"

#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

class ChartSouris : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chart.resize(409, 313);
        temoin::configurer(chart);
        temoin::remplir(temoin::serie(chart), temoin::valeursDemarrage);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }

    bool molette(int angle)
    {
        const QPointF pos(200, 150);
        QWheelEvent event(pos, chart.mapToGlobal(pos), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&chart, &event);
        return event.isAccepted();
    }

    void glisser(Qt::MouseButton bouton, QPoint de, QPoint a)
    {
        QTest::mousePress(&chart, bouton, Qt::NoModifier, de);
        const QPoint milieu = (de + a) / 2;
        QMouseEvent mouvement(QEvent::MouseMove, milieu, chart.mapToGlobal(milieu), Qt::NoButton, bouton,
                              Qt::NoModifier);
        QApplication::sendEvent(&chart, &mouvement);
        QMouseEvent fin(QEvent::MouseMove, a, chart.mapToGlobal(a), Qt::NoButton, bouton, Qt::NoModifier);
        QApplication::sendEvent(&chart, &fin);
        QTest::mouseRelease(&chart, bouton, Qt::NoModifier, a);
    }

    void attendreMemeEchelle(const TAxisRange &v, const TAxisRange &h)
    {
        EXPECT_EQ(chart.verticalRange().minimum, v.minimum);
        EXPECT_EQ(chart.verticalRange().maximum, v.maximum);
        EXPECT_EQ(chart.horizontalRange().minimum, h.minimum);
        EXPECT_EQ(chart.horizontalRange().maximum, h.maximum);
        EXPECT_TRUE(chart.axis(TAxisId::Left).automatic);
        EXPECT_TRUE(chart.axis(TAxisId::Bottom).automatic);
    }

    TChart chart;
};

TEST_F(ChartSouris, EchelleAutomatiqueCouvreLesValeursEtZero)
{
    const TAxisRange v = chart.verticalRange();
    EXPECT_EQ(v.minimum, 0.0);
    EXPECT_EQ(v.maximum, 134.510563061613);
    const TAxisRange h = chart.horizontalRange();
    EXPECT_EQ(h.minimum, -0.5);
    EXPECT_EQ(h.maximum, 4.5);
}

TEST_F(ChartSouris, MoletteNonTraiteeDecaleDeTroisPourCentParCran)
{
    const TAxisRange avant = chart.verticalRange();
    const double etendue = avant.maximum - avant.minimum;
    EXPECT_TRUE(molette(QWheelEvent::DefaultDeltasPerStep));
    TAxisRange apres = chart.verticalRange();
    EXPECT_NEAR(apres.minimum, avant.minimum + 0.03 * etendue, 1e-9);
    EXPECT_NEAR(apres.maximum, avant.maximum + 0.03 * etendue, 1e-9);
    EXPECT_FALSE(chart.axis(TAxisId::Left).automatic);

    molette(-2 * QWheelEvent::DefaultDeltasPerStep);
    apres = chart.verticalRange();
    EXPECT_NEAR(apres.minimum, avant.minimum - 0.03 * etendue, 1e-9);
    EXPECT_NEAR(apres.maximum, avant.maximum - 0.03 * etendue, 1e-9);
}

TEST_F(ChartSouris, DemiCransCumules)
{
    const TAxisRange avant = chart.verticalRange();
    molette(QWheelEvent::DefaultDeltasPerStep / 2);
    EXPECT_TRUE(chart.axis(TAxisId::Left).automatic);
    molette(QWheelEvent::DefaultDeltasPerStep / 2);
    EXPECT_NEAR(chart.verticalRange().minimum, avant.minimum + 0.03 * (avant.maximum - avant.minimum), 1e-9);
}

TEST_F(ChartSouris, MoletteTraiteeNeChangeRien)
{
    int appels = 0;
    chart.onMouseWheel = [&appels](QWheelEvent *) {
        ++appels;
        return true;
    };
    const TAxisRange v = chart.verticalRange();
    const TAxisRange h = chart.horizontalRange();
    const QImage avant = chart.grab().toImage();
    EXPECT_TRUE(molette(3 * QWheelEvent::DefaultDeltasPerStep));
    EXPECT_TRUE(molette(-QWheelEvent::DefaultDeltasPerStep));
    EXPECT_EQ(appels, 2);
    attendreMemeEchelle(v, h);
    EXPECT_EQ(chart.grab().toImage(), avant);
}

TEST_F(ChartSouris, CrochetNonTraitantLaisseLaMoletteDefiler)
{
    chart.onMouseWheel = [](QWheelEvent *) { return false; };
    const double avant = chart.verticalRange().minimum;
    molette(QWheelEvent::DefaultDeltasPerStep);
    EXPECT_GT(chart.verticalRange().minimum, avant);
}

struct CasGlisser
{
    const char *nom;
    Qt::MouseButton bouton;
    QPoint de;
    QPoint a;
};

void PrintTo(const CasGlisser &c, std::ostream *os)
{
    *os << c.nom;
}

class ChartGlisserInterdit : public ChartSouris, public ::testing::WithParamInterface<CasGlisser>
{};

TEST_P(ChartGlisserInterdit, NiZoomNiDeplacement)
{
    const CasGlisser &c = GetParam();
    std::vector<Qt::MouseButton> appuis;
    chart.onMouseDown = [&appuis](QMouseEvent *e) { appuis.push_back(e->button()); };
    const TAxisRange v = chart.verticalRange();
    const TAxisRange h = chart.horizontalRange();
    const QImage avant = chart.grab().toImage();
    glisser(c.bouton, c.de, c.a);
    ASSERT_EQ(appuis.size(), 1u);
    EXPECT_EQ(appuis.front(), c.bouton);
    attendreMemeEchelle(v, h);
    EXPECT_EQ(chart.grab().toImage(), avant);
}

const CasGlisser glissers[] = {
    {"GaucheVersLeBasADroite", Qt::LeftButton, {60, 40}, {330, 260}},
    {"GaucheVersLeHautAGauche", Qt::LeftButton, {330, 260}, {60, 40}},
    {"DroitVersLaDroite", Qt::RightButton, {100, 150}, {300, 100}},
    {"DroitVersLeBas", Qt::RightButton, {200, 50}, {200, 250}},
    {"MilieuEnTravers", Qt::MiddleButton, {60, 40}, {330, 260}},
};

INSTANTIATE_TEST_SUITE_P(Glissers, ChartGlisserInterdit, ::testing::ValuesIn(glissers),
                         [](const ::testing::TestParamInfo<CasGlisser> &info) { return std::string(info.param.nom); });

TEST_F(ChartSouris, PrendLeFocusQuandLaFenetreLeDonne)
{
    chart.activateWindow();
    chart.setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([this] { return chart.hasFocus(); }, 1000));
}

TEST_F(ChartSouris, CurseurDeLaSerieAuDessusDesBarres)
{
    temoin::serie(chart).setCursor(Qt::PointingHandCursor);
    const TChartLayout layout(chart.settings(), {chart.series(0)}, QSizeF(chart.size()));
    const QPoint surBarre = layout.barFront(0, 2).center().toPoint();
    QTest::mouseMove(&chart, surBarre);
    EXPECT_EQ(chart.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(&chart, QPoint(3, 3));
    EXPECT_EQ(chart.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
