// SPDX-License-Identifier: GPL-3.0-or-later
#include "Chart.h"

#include "ChartLayout.h"
#include "DessinGraphique.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// The wheel scrolls the vertical axes by this share of their range per notch.
constexpr double wheelStep = 0.03;

} // namespace

TChart::TChart(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
}

TChart::~TChart()
{
    // The series go first, while the chart is still whole.
    m_series.clear();
}

QSize TChart::sizeHint() const
{
    const QFontMetrics fm(m_settings.bottomAxis.labelsFont);
    return QSize(fm.horizontalAdvance(QLatin1Char('M')) * 36, fm.height() * 20);
}

QSize TChart::minimumSizeHint() const
{
    const QFontMetrics fm(m_settings.bottomAxis.labelsFont);
    return QSize(fm.horizontalAdvance(QLatin1Char('M')) * 8, fm.height() * 6);
}

// Series

TBarSeries *TChart::addSeries(std::unique_ptr<TBarSeries> series)
{
    if (!series)
        return nullptr;
    // The chart is the series' parent object: that is how the series knows
    // its chart. The chart's own list owns it.
    series->setParent(this);
    connect(series.get(), &TBarSeries::changed, this, qOverload<>(&TChart::update));
    m_series.push_back(std::move(series));
    update();
    return m_series.back().get();
}

void TChart::removeAllSeries()
{
    if (m_series.empty())
        return;
    m_series.clear();
    update();
}

std::vector<const TBarSeries *> TChart::seriesList() const
{
    std::vector<const TBarSeries *> list;
    list.reserve(m_series.size());
    for (const auto &s : m_series)
        list.push_back(s.get());
    return list;
}

// Scale

TAxisRange TChart::verticalRange() const
{
    const TChartAxis &a = m_settings.leftAxis;
    return a.automatic ? TChartLayout::automaticVertical(seriesList()) : TAxisRange{a.minimum, a.maximum};
}

TAxisRange TChart::horizontalRange() const
{
    const TChartAxis &a = m_settings.bottomAxis;
    return a.automatic ? TChartLayout::automaticHorizontal(seriesList()) : TAxisRange{a.minimum, a.maximum};
}

void TChart::scrollVertical(double fraction)
{
    const TAxisRange r = verticalRange();
    const double offset = (r.maximum - r.minimum) * fraction;
    for (TAxisId id : {TAxisId::Left, TAxisId::Right}) {
        TChartAxis &a = m_settings.axis(id);
        a.automatic = false;
        a.minimum = r.minimum + offset;
        a.maximum = r.maximum + offset;
    }
    update();
}

// Drawing

void TChart::paintChart(QPainter &painter, const QRectF &target) const
{
    DessinGraphique::dessiner(painter, target, m_settings, seriesList());
}

void TChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintChart(painter, QRectF(rect()));
}

// Mouse

void TChart::wheelEvent(QWheelEvent *event)
{
    if (onMouseWheel && onMouseWheel(event)) {
        event->accept();
        return;
    }
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    m_wheelRemainder -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        scrollVertical(wheelStep * notches);
    event->accept();
}

void TChart::mousePressEvent(QMouseEvent *event)
{
    if (onMouseDown)
        onMouseDown(event);
    event->accept();
}

void TChart::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

// The pointer takes the cursor of the series under it.
void TChart::mouseMoveEvent(QMouseEvent *event)
{
    const TChartLayout layout(m_settings, seriesList(), QSizeF(size()));
    size_t series = 0;
    int point = 0;
    if (layout.barAt(event->position(), series, point))
        setCursor(m_series[series]->cursor());
    else
        unsetCursor();
}
