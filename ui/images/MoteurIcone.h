// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Images.h"

#include <QIconEngine>

// A QIcon engine that draws one of the program's pictures at whatever size
// and pixel density the desktop asks for (window icon, taskbar, switcher).
class TMoteurIcone : public QIconEngine
{
public:
    explicit TMoteurIcone(TImage image);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    TImage m_image;
};
