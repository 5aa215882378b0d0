// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "QRItem.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include <optional>

class QFontMetricsF;
class QPaintDevice;

// A text box: its box is first filled with its colour (white), then its text
// is drawn in its font, aligned in the box. Without a text colour of its own
// the text is drawn in the system's window-text colour. A box with no text
// prints as a plain filled box.
//
// The text may take the box's room (`place`): the box itself, or the box with
// blank space around it that the report gives it. A text that fits, as the
// lines word-wrapped to the box's width that fit whole in the box's height,
// prints that way in its font. Otherwise nothing of it is lost and nothing
// drawn outside its room:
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
class TQRLabel : public TQRItem
{
public:
    TQRLabel(const QString &nom, const QRectF &boiteMm, const QFont &police, Qt::Alignment alignement = Qt::AlignLeft,
             const QString &texte = QString());

    void setText(const QString &texte) { m_texte = texte; }
    const QString &text() const { return m_texte; }

    const QFont &font() const { return m_police; }
    Qt::Alignment alignment() const { return m_alignement; }

    const QColor &color() const { return m_couleur; }
    void setColor(const QColor &couleur) { m_couleur = couleur; }

    // The window-text colour of the system unless a colour was set.
    QColor fontColor() const;
    void setFontColor(const QColor &couleur) { m_couleurTexte = couleur; }

    // The room the text may take, in millimetres from the band's corner; it
    // holds the box. The box itself unless set.
    QRectF place() const;
    void setPlace(const QRectF &placeMm) { m_place = placeMm; }

    void Print(TQRContexte &contexte) const override;

    // How the text is set in a box and room given in the device's pixels.
    struct TComposition
    {
        QFont police;       // the font the lines are drawn in
        QStringList lignes; // from the top
        qreal base = 0;     // the first line's baseline
        qreal interligne = 0;
    };
    TComposition composer(const QPaintDevice *device, const QRectF &boite, const QRectF &place) const;

    // The smallest size a text is set in to keep it whole.
    static constexpr qreal taillePlancher = 6.0;

    // Where a word wider than the line goes: whole on a line of its own, or
    // broken after its last hyphen that fits, else after its last letter that
    // fits.
    enum class TMotLarge { Entier, Coupe };

    // The text broken into lines no wider than `largeur`: breaks fall on
    // blanks, which are dropped at the break; a line that is not broken keeps
    // its blanks (leading and trailing ones count for the alignment); a word
    // wider than the line goes as `motLarge` says. "\n" starts a new line.
    static QStringList couper(const QString &texte, const QFontMetricsF &metriques, qreal largeur,
                              TMotLarge motLarge = TMotLarge::Entier);

    // The lines that fit whole in a box of that height.
    static QStringList lignesQuiTiennent(const QString &texte, const QFontMetricsF &metriques, qreal largeur,
                                         qreal hauteur);

private:
    QString m_texte;
    QFont m_police;
    Qt::Alignment m_alignement;
    QColor m_couleur = Qt::white;
    std::optional<QColor> m_couleurTexte;
    std::optional<QRectF> m_place;
};
