// SPDX-License-Identifier: GPL-3.0-or-later
#include "BarSeries.h"

#include "Chart.h"
#include "FloatFormat.h"

#include <QLocale>

std::unique_ptr<TBarSeries> TBarSeries::clone() const
{
    auto copy = std::make_unique<TBarSeries>();
    copyInto(*copy);
    return copy;
}

void TBarSeries::copyInto(TBarSeries &copy) const
{
    copy.m_settings = m_settings;
    copy.m_points = m_points;
    copy.changed();
}

void TBarSeries::Clear()
{
    if (m_points.isEmpty())
        return;
    m_points.clear();
    changed();
}

int TBarSeries::Add(double y, const QString &label, const QColor &color)
{
    Point p;
    p.x = m_points.size();
    p.y = y;
    p.label = label;
    p.color = color;
    m_points.append(p);
    changed();
    return m_points.size() - 1;
}

QColor TBarSeries::pointColor(int i) const
{
    const QColor own = m_points.at(i).color;
    return own.isValid() ? own : m_settings.seriesColor;
}

QString TBarSeries::markText(int i) const
{
    const Point &p = m_points.at(i);
    const QString value = TFloatFormat::format(p.y, m_settings.marks.format, QLocale::system());
    switch (m_settings.marks.style) {
    case TMarksStyle::Value:
        return value;
    case TMarksStyle::Label:
        return p.label.isEmpty() ? value : p.label;
    case TMarksStyle::LabelValue:
        return p.label.isEmpty() ? value : p.label + QLatin1Char(' ') + value;
    }
    return value;
}

void TBarSeries::changed()
{
    if (m_chart)
        m_chart->seriesChanged();
}

void TBarSeries::setSettings(const TBarSeriesSettings &settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    changed();
}

namespace {
template<typename T>
bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
} // namespace

void TBarSeries::setTitle(const QString &title)
{
    if (assign(m_settings.title, title))
        changed();
}

void TBarSeries::setBarStyle(TBarStyle style)
{
    if (assign(m_settings.barStyle, style))
        changed();
}

void TBarSeries::setDark3D(bool on)
{
    if (assign(m_settings.dark3D, on))
        changed();
}

void TBarSeries::setBarWidthPercent(int percent)
{
    if (assign(m_settings.barWidthPercent, qBound(1, percent, 100)))
        changed();
}

void TBarSeries::setUseOrigin(bool on)
{
    if (assign(m_settings.useOrigin, on))
        changed();
}

void TBarSeries::setOrigin(double origin)
{
    if (assign(m_settings.origin, origin))
        changed();
}

void TBarSeries::setOutlineVisible(bool on)
{
    if (assign(m_settings.outlineVisible, on))
        changed();
}

void TBarSeries::setSeriesColor(const QColor &color)
{
    if (assign(m_settings.seriesColor, color))
        changed();
}

void TBarSeries::setShowInLegend(bool on)
{
    if (assign(m_settings.showInLegend, on))
        changed();
}

void TBarSeries::setCursor(Qt::CursorShape cursor)
{
    if (assign(m_settings.cursor, cursor))
        changed();
}

void TBarSeries::setMarks(const TSeriesMarks &marks)
{
    if (assign(m_settings.marks, marks))
        changed();
}

void TBarSeries::setMarksVisible(bool on)
{
    if (assign(m_settings.marks.visible, on))
        changed();
}

void TBarSeries::setMarksStyle(TMarksStyle style)
{
    if (assign(m_settings.marks.style, style))
        changed();
}

void TBarSeries::setMarksFormat(const QString &format)
{
    if (assign(m_settings.marks.format, format))
        changed();
}

void TBarSeries::setMarksBackColor(const QColor &color)
{
    if (assign(m_settings.marks.backColor, color))
        changed();
}

void TBarSeries::setMarksArrowLength(int pixels)
{
    if (assign(m_settings.marks.arrowLength, qMax(0, pixels)))
        changed();
}
