// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>

// The surface a band is printed on: the painter of the page and the mapping
// from the report's millimetres to the device's pixels. Positions are given
// from the band's top-left corner; the band itself sits at `origine`, in
// millimetres from the paper's top-left corner (the printer works in
// full-page mode, so its unprintable border does not shift anything).
class TQRContexte
{
public:
    TQRContexte(QPainter &painter, qreal pixelsParPouce, QPointF origineMm)
        : painter(painter)
        , m_pixelsParMm(pixelsParPouce / 25.4)
        , m_origine(origineMm)
    {}

    QPainter &painter;

    qreal pixelsParMm() const { return m_pixelsParMm; }

    // A box given in millimetres from the band's corner, in device pixels.
    QRectF versPixels(const QRectF &boiteMm) const
    {
        return QRectF((m_origine.x() + boiteMm.left()) * m_pixelsParMm, (m_origine.y() + boiteMm.top()) * m_pixelsParMm,
                      boiteMm.width() * m_pixelsParMm, boiteMm.height() * m_pixelsParMm);
    }

private:
    qreal m_pixelsParMm;
    QPointF m_origine;
};
