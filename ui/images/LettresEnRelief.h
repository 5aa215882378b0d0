// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

class QPainter;

// Raised, embossed letters: a soft cast shadow, a solid extrusion that gives
// the letters their depth, a face lit from the top left and a bevel along the
// edges. Shared by every picture of the program's name, in pink or in red.
class TLettresEnRelief
{
public:
    struct Teintes
    {
        QColor faceHaut;    // face colour at the top of the letters
        QColor faceBas;     // face colour at the bottom
        QColor flanc;       // extrusion (the letters' side)
        QColor lumiere;     // bevel on the lit edges
        QColor ombreBiseau; // bevel on the shaded edges
        QColor ombrePortee; // cast shadow (translucent)
        int reflet;         // strength of the gloss at the top of the face, 0 to 255
    };

    static Teintes rose();
    static Teintes rouge();

    // Draws texte, fitted to cadre (kept in proportion, centred), in relief.
    // Nothing is drawn outside the letters and their shadow.
    static void peindre(QPainter &painter, const QRectF &cadre, const QString &texte, const Teintes &teintes);

    // The outline of texte in a bold sans face, fitted to cadre with room left
    // for the extrusion and the shadow of a relief of the given depth.
    static QPainterPath contour(const QString &texte, const QRectF &cadre, qreal profondeur);

private:
    // The letters as contour() gives them, with the font and the placement
    // (font units to cadre's coordinates) they are made of.
    struct Trace
    {
        QFont police;
        QTransform placement;
        QPainterPath lettres;
    };
    static Trace placer(const QString &texte, const QRectF &cadre, qreal profondeur);
};
