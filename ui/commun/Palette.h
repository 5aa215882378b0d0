// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's colours, each named once: every window, the chart and the
// printed sheet take theirs from here.

#include <QRgb>

namespace Palette {

// The header band of every window (TGradPan), the colour its gradient starts
// from; on the page of "Équations actuelles", the rule under its title.
inline constexpr QRgb Bandeau = qRgb(176, 88, 95);
// The main window's ground, the chart's panel on screen and the sheet's
// dark colour bar.
inline constexpr QRgb BrunFonce = qRgb(77, 77, 57);
// The secondary windows' ground.
inline constexpr QRgb Feuille = qRgb(140, 132, 104);
// The lists and spin fields of the main window, the author's credit, the
// units of the formula sheet and the rows of today's laboratories.
inline constexpr QRgb JaunePale = qRgb(255, 248, 179);
// The main window's link, and the formula sheet's exponents, under the pointer.
inline constexpr QRgb JauneVif = qRgb(255, 255, 128);
// The secondary windows' links under the pointer, and the formula sheet's note.
inline constexpr QRgb Orange = qRgb(255, 209, 87);
// Captions of the formula sheet's variables and the heads of the table of
// "Équations actuelles".
inline constexpr QRgb VertGris = qRgb(177, 202, 147);
// The outlines of the bars over the stages and the lines of the KDIGO grid
// in "Équations actuelles".
inline constexpr QRgb Contour = qRgb(40, 40, 30);

} // namespace Palette
