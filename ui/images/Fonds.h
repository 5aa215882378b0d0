// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

// The quiet background pictures: the main window's disc, the formula sheet's
// background and the About window's emblem, each drawn in its natural square.
class TFonds
{
public:
    static void disqueFond(QPainter &painter);    // 321 × 321
    static void fondFormules(QPainter &painter);  // 320 × 320
    static void emblemePropos(QPainter &painter); // 105 × 105
};
