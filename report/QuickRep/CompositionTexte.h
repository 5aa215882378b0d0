// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a text is set in a box of the report. A text that fits, as the lines
// word-wrapped to the box's width that fit whole in the box's height, is set
// that way in its font. Otherwise nothing of it is lost and nothing drawn
// outside its room (the box, or the box with blank space around it):
// - one line, in the largest smaller size of the same face (steps of half a
//   point, not below 6 pt) at which it fits, on the baseline it would have
//   in its own size;
// - failing that, word-wrapped (a word wider than the line broken after a
//   hyphen or between letters) in the largest size at which the lines fit
//   the room's height, from the box's top; the box grows down with them;
// - failing that too, the lines of 6 pt that fit, the last one ended by "…"
//   to show that the text goes on.
// A line runs past the box's edge opposite the alignment when the room
// extends there (a clearance written with all its digits), never past the
// room.

#include <QFont>
#include <QRectF>
#include <QStringList>

#include <limits>

class QFontMetricsF;
class QPaintDevice;

namespace CompositionTexte {

// The smallest size a text is set in to keep it whole.
constexpr qreal taillePlancher = 6.0;

// Where a word wider than the line goes: whole on a line of its own, or
// broken after its last hyphen that fits, else after its last letter that
// fits.
enum class TMotLarge { Entier, Coupe };

// The text broken into lines no wider than `largeur`: breaks fall on
// blanks, which are dropped at the break; a line that is not broken keeps
// its blanks (leading and trailing ones count for the alignment); a word
// wider than the line goes as `motLarge` says. "\n" starts a new line.
// With a `plafond`, the text is cut no further than one line past it (the
// lines that come after are not made): enough to tell that it does not fit.
QStringList couper(const QString &texte, const QFontMetricsF &metriques, qreal largeur,
                   TMotLarge motLarge = TMotLarge::Entier, qsizetype plafond = std::numeric_limits<qsizetype>::max());

// The lines that fit whole in a box of that height.
QStringList lignesQuiTiennent(const QString &texte, const QFontMetricsF &metriques, qreal largeur, qreal hauteur);

// How the text is set in a box and room given in the device's pixels.
struct TComposition
{
    QFont police;       // the font the lines are drawn in
    QStringList lignes; // from the top
    qreal base = 0;     // the first line's baseline
    qreal interligne = 0;
};
TComposition composer(const QString &texte, const QFont &policePropre, Qt::Alignment alignement,
                      const QPaintDevice *device, const QRectF &boite, const QRectF &place);

} // namespace CompositionTexte
