// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's pictures. Every one is drawn in code with QPainter, so it is
// as sharp at two device pixels per logical pixel as at any other density.
// Drawing the raised letters takes tens of milliseconds, so the build renders
// every picture once at 1x and 2x with this same code and the program carries
// those renderings as resources; no hand-made bitmap ships with it.

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

enum class TImage {
    EnteteProgramme,  // main window header: the name in raised pink letters, transparent
    DisqueFond,       // main window: grey-green disc on a square of the window colour
    IconeNouveau,     // toolbar: plain grey sphere
    IconeCalculer,    // toolbar: two circling arrows
    IconeImprimer,    // toolbar: printer
    IconeFormules,    // toolbar: key
    IconeAPropos,     // toolbar: person silhouette
    IconeQuitter,     // toolbar: red power symbol
    EnteteFormules,   // formula sheet header: the name in pink relief letters, transparent
    FondFormules,     // formula sheet: faint background picture on the sheet colour, opaque
    EntetePropos,     // About window header: the name in pink relief letters, transparent
    EmblemePropos,    // About window: faint textured disc, opaque
    BanniereRapport,  // printed report: the name in large red relief letters on white, opaque
    IconeApplication, // the program's icon (desktop, taskbar), transparent corners
};

class TImages
{
public:
    // The picture's natural size in logical pixels (96 dpi).
    static QSize taille(TImage image);

    // Draws the picture into cible (any size; the drawing is stretched to
    // fill it). Pictures with transparency leave their background untouched.
    static void peindre(TImage image, QPainter &painter, const QRectF &cible);

    // The picture at its natural size, rendered with taille() * devicePixelRatio
    // device pixels and tagged with that ratio. At 1 and 2 it is the rendering
    // made at build time by the same drawing (kaldiron_images_rendues), when
    // the program carries it; at any other ratio, or without it, it is drawn.
    static QPixmap pixmap(TImage image, qreal devicePixelRatio = 1.0);

    // The same as an image. A build-time rendering is read in place: the
    // image's pixels are the resource's own bytes, read-only, neither
    // decompressed nor copied (a pixmap copies them once).
    static QImage image(TImage image, qreal devicePixelRatio = 1.0);

    // The picture drawn now, as pixmap() describes, never taken from the
    // build-time renderings: what those renderings are made of.
    static QPixmap dessiner(TImage image, qreal devicePixelRatio = 1.0);

    // The resource holding the build-time rendering of the picture at a
    // device pixel ratio of 1 or 2, e.g. ":/images/EnteteProgramme@2x.png";
    // empty for other ratios.
    static QString rendu(TImage image, qreal devicePixelRatio);

    // The square sizes, in device pixels, that desktops ask a window icon
    // for (the X11 window icon carries all of them). The build renders the
    // program's icon at each (icone()), so that showing it only copies.
    static QList<int> taillesIcone();

    // The resource holding the build-time rendering of the program's icon at
    // that many device pixels a side, e.g.
    // ":/images/IconeApplication-32.argb32": its 1x rendering scaled down,
    // smoothly; empty for another picture.
    static QString renduIcone(TImage image, int cote);

    // The program's icon at one of taillesIcone(), from its build-time
    // rendering; null when the program carries none at that size.
    static QPixmap pixmapIcone(TImage image, int cote);

    // The picture's name, as in its rendering's file name.
    static QString nom(TImage image);

    // Every picture, in the order of TImage.
    static QList<TImage> toutes();

    // The picture as an icon at every size and density it is asked for, each
    // size made once from the build-time renderings (TMoteurIcone): the
    // program's window icon is icone(TImage::IconeApplication).
    static QIcon icone(TImage image);

    // How many times a picture has been drawn in vector (peindre(), hence
    // dessiner() too) since the program started.
    static int dessinsFaits();

    // True for the pictures that cover their whole rectangle.
    static bool opaque(TImage image);
};
