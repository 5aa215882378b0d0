// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "QRItem.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include <optional>

class QFontMetricsF;

// A text box: its box is first filled with its colour (white), then its text
// is drawn in its font, word-wrapped to the box's width; only the lines that
// fit whole in the box's height are printed, from the box's top. Without a
// text of its own colour the text is drawn in the system's window-text
// colour. A word wider than the box is never cut: it prints whole on a line
// of its own, past the box's edge on the side opposite the alignment. A box
// with no text prints as a plain filled box.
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

    void Print(TQRContexte &contexte) const override;

    // The text broken into lines no wider than `largeur`: breaks fall on
    // blanks, which are dropped at the break; a line that is not broken keeps
    // its blanks (leading and trailing ones count for the alignment); a word
    // wider than the box stays whole on a line of its own. "\n" starts a new
    // line.
    static QStringList couper(const QString &texte, const QFontMetricsF &metriques, qreal largeur);

    // The lines that fit whole in a box of that height.
    static QStringList lignesQuiTiennent(const QString &texte, const QFontMetricsF &metriques, qreal largeur,
                                         qreal hauteur);

private:
    QString m_texte;
    QFont m_police;
    Qt::Alignment m_alignement;
    QColor m_couleur = Qt::white;
    std::optional<QColor> m_couleurTexte;
};
