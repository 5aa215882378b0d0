// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The formula markup of the symbol label, apart from any drawing surface:
// how a caption is cut into runs (a TSegment each here; the members the
// label's component names keep their name: NextRun, DrawRuns), which font
// and placement each run takes, how large the text box is and where it and
// every run go. The sizes of the runs come from a measuring function, so the
// same rules serve the screen, paper and tests.
//
// The markup: the caption is cut at every "$" into runs; the first character
// of a run may be an escape that chooses its font and placement, and is then
// not drawn:
//   "!"  strong font, hangs from the top of the text box
//   ">"  small font, hangs from the top (a raised exponent)
//   "<"  small font, stands on the bottom (a lowered index)
//   "~"  symbol font, hangs from the top
// Any other first character is text, and the run is in the normal font. Only
// that one character is examined, and no font carries over to the next run.
// Empty runs (a leading, doubled or final "$") take no part at all.

#include <QChar>
#include <QSize>
#include <QString>
#include <Qt>

#include <functional>
#include <vector>

enum class TPoliceSegment { Normale, Petite, Forte, Symbole };

enum class TPlacementSegment { Haut, Bas };

// A rectangle as left, top, right, bottom, right and bottom excluded.
struct TRectBalisage
{
    int L = 0;
    int T = 0;
    int R = 0;
    int B = 0;

    int largeur() const { return R - L; }
    int hauteur() const { return B - T; }
    bool operator==(const TRectBalisage &autre) const
    {
        return L == autre.L && T == autre.T && R == autre.R && B == autre.B;
    }
};

// One run once its escape has been applied: the text left to draw, its font
// and its placement.
struct TSegment
{
    QString texte;
    TPoliceSegment police = TPoliceSegment::Normale;
    TPlacementSegment placement = TPlacementSegment::Haut;
};

// A run as drawn: its measured size and the rectangle it is drawn into (text
// from its top-left corner, clipped to it).
struct TSegmentPlace
{
    TSegment segment;
    QSize taille;
    TRectBalisage rect;
};

// Width and height of a text in one of the four fonts.
using TMesureSegment = std::function<QSize(TPoliceSegment, const QString &)>;

class TBalisage
{
public:
    static constexpr QChar Delimiteur = QChar(u'$');

    // Cuts the next run off the remaining text: the text before the first
    // delimiter (the whole text when there is none); the remaining text
    // becomes what follows that delimiter.
    static void NextRun(QChar delimiteur, QString &reste, QString &run);

    // Applies the run's escape: gives the run's font, removes the escape from
    // the run, and returns the placement.
    static TPlacementSegment SelectRunFont(QString &run, TPoliceSegment &police);

    // Every non-empty run of the caption, in order, escape applied. A run made
    // of an escape alone is kept, with an empty text.
    static std::vector<TSegment> segments(const QString &caption);

    // The caption as it reads, for screen readers: the runs' texts in order,
    // a raised run after "puissance" and a lowered one after "indice" (a raised
    // "- 1,2" read flat would read as a subtraction), blanks run together.
    static QString texteLu(const QString &caption);

    // The size of a run; a run with nothing left to draw measures 0 x 0.
    static QSize mesurer(const TSegment &run, const TMesureSegment &mesure);

    // Width: the sum of the runs' widths. Height: four thirds of the tallest
    // run's height, fraction dropped.
    static QSize MeasureMarkup(const QString &caption, const TMesureSegment &mesure);

    // The text box placed in rect by the horizontal alignment (left, right,
    // centre) and the vertical one (top, centre, bottom); the halving drops the
    // fraction toward zero, negative values included.
    static TRectBalisage MarkupBox(const QString &caption, TRectBalisage rect, Qt::Alignment alignement,
                                   const TMesureSegment &mesure);

    // The runs laid out left to right in the box, each beginning where the
    // previous one's width ends; a bottom run stands on the box bottom.
    static std::vector<TSegmentPlace> placerSegments(const QString &caption, const TRectBalisage &boite,
                                                     const TMesureSegment &mesure);
};
