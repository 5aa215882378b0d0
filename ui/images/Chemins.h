// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainterPath>

// Shape arithmetic for the pictures that must stay exact outside the screen
// too: the SVG writer of the desktop icon knows no clipping, so a shape cut
// to another is computed as a path.
namespace Chemins {

// a ∩ b. Qt's path clipper works on straight segments; the shapes are
// enlarged before the cut so that its segments stay far below a device pixel
// at any scale the pictures are drawn at.
QPainterPath intersection(const QPainterPath &a, const QPainterPath &b);

} // namespace Chemins
