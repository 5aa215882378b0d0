// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QPainter;

// The round glossy icons of the main window's toolbar and the program's own
// icon, each drawn in its natural square (48 × 48, 256 × 256) with
// transparent corners.
class TIcones
{
public:
    static void nouveau(QPainter &painter);
    static void calculer(QPainter &painter);
    static void imprimer(QPainter &painter);
    static void formules(QPainter &painter);
    static void aPropos(QPainter &painter);
    static void quitter(QPainter &painter);
    static void application(QPainter &painter);

private:
    // The glass sphere every toolbar icon stands on.
    static void sphere(QPainter &painter, const QColor &teinte);
    // The reflection laid over the sphere and its symbol.
    static void reflet(QPainter &painter);
};
