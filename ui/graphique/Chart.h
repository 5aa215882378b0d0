// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chart panel: a plot of bar series in a 3-D box, with axes, title, foot,
// legend and value marks, painted with QPainter. Every chart-level setting is
// data (TChartSettings), so that one chart can take another's settings
// (assignSettings) and its series can be cloned into it: that is how the
// printed report copies the main window's chart. paintChart() draws the whole
// chart into any rectangle of any paint device, so the screen and the paper
// are drawn by the same code.

#include "BarSeries.h"
#include "ChartSettings.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QMouseEvent;
class QWheelEvent;
class TChartLayout;

struct TAxisRange
{
    double minimum = 0.0;
    double maximum = 0.0;
};

class TChart : public QWidget
{
    Q_OBJECT

public:
    explicit TChart(QWidget *parent = nullptr);
    ~TChart() override;

    // Chart-level settings, as a whole.
    const TChartSettings &settings() const { return m_settings; }
    void setSettings(const TChartSettings &settings);
    // Takes every chart-level setting of `source` (not its series).
    void assignSettings(const TChart &source);

    // The same settings one by one.
    QColor panelColor() const { return m_settings.panelColor; }
    void setPanelColor(const QColor &color);
    QColor backColor() const { return m_settings.backColor; }
    void setBackColor(const QColor &color);
    bool gradientVisible() const { return m_settings.gradient.visible; }
    void setGradientVisible(bool on);
    QImage backImage() const { return m_settings.backImage; }
    void setBackImage(const QImage &image);
    bool view3D() const { return m_settings.view3D; }
    void setView3D(bool on);
    int chart3DPercent() const { return m_settings.chart3DPercent; }
    void setChart3DPercent(int percent);
    bool view3DWalls() const { return m_settings.view3DWalls; }
    void setView3DWalls(bool on);
    QString titleText() const { return m_settings.title.text; }
    void setTitleText(const QString &text);
    bool titleVisible() const { return m_settings.title.visible; }
    void setTitleVisible(bool on);
    QString footText() const { return m_settings.foot.text; }
    void setFootText(const QString &text);
    bool footVisible() const { return m_settings.foot.visible; }
    void setFootVisible(bool on);
    bool legendVisible() const { return m_settings.legend.visible; }
    void setLegendVisible(bool on);
    const TChartAxis &axis(TAxisId id) const { return m_settings.axis(id); }
    void setAxis(TAxisId id, const TChartAxis &axis);
    QColor bottomAxisLabelColor() const { return m_settings.bottomAxis.labelsColor; }
    void setBottomAxisLabelColor(const QColor &color);
    bool clipPoints() const { return m_settings.clipPoints; }
    void setClipPoints(bool on);
    int maxPointsPerPage() const { return m_settings.maxPointsPerPage; }
    void setMaxPointsPerPage(int count);
    int page() const { return m_settings.page; }
    void setPage(int page);
    bool allowZoom() const { return m_settings.allowZoom; }
    void setAllowZoom(bool on);
    TPanningMode allowPanning() const { return m_settings.allowPanning; }
    void setAllowPanning(TPanningMode mode);

    // Series: the chart owns them and destroys them with itself.
    TBarSeries *addSeries(std::unique_ptr<TBarSeries> series);
    void removeAllSeries();
    int seriesCount() const { return static_cast<int>(m_series.size()); }
    TBarSeries *series(int i) const { return m_series.at(static_cast<size_t>(i)).get(); }

    // The ranges the axes show now (the automatic ones unless zoomed,
    // panned or scrolled), and the way back to the automatic ranges.
    TAxisRange verticalRange() const;
    TAxisRange horizontalRange() const;
    void undoZoom();

    // Draws the whole chart scaled into `target`, on any device: one
    // chart pixel is a device pixel on screen and 1/96 inch on paper.
    void paintChart(QPainter &painter, const QRectF &target) const;

    // Hooks for the window. onMouseWheel returning true means the turn is
    // handled and the chart does nothing with it; otherwise each notch
    // scrolls the vertical axes by 3 % of their range. onMouseDown runs on
    // every press, before any zoom or panning starts.
    std::function<bool(QWheelEvent *)> onMouseWheel;
    std::function<void(QMouseEvent *)> onMouseDown;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class TBarSeries;
    void seriesChanged();

    std::vector<const TBarSeries *> seriesList() const;
    TChartLayout layoutFor(const QSizeF &size) const;
    void paintLogical(QPainter &painter, const QSizeF &size) const;
    void scrollVertical(double fraction);
    void finishZoom(const QPoint &end);
    void updateCursor(const QPoint &pos);

    enum class Drag { None, Zoom, Pan };

    TChartSettings m_settings;
    std::vector<std::unique_ptr<TBarSeries>> m_series;
    Drag m_drag = Drag::None;
    QPoint m_dragStart;
    QPoint m_dragNow;
    int m_wheelRemainder = 0;
};
