// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// The thin frame of the flat fields: one logical pixel along each inner edge
// of `r`, filled rather than stroked so that it stays whole and sharp at any
// device pixel ratio.
inline void dessinerCadrePlat(QPainter &painter, const QRect &r, const QColor &couleur)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), couleur);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), couleur);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), couleur);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), couleur);
}
