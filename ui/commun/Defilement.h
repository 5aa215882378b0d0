// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window whose children stand at fixed places on a surface that a small
// screen cannot hold (a laptop at 150 %, a netbook): the window takes at
// most the available area of the screen it opens on, and the surface
// scrolls under it, a scroll bar appearing only on a side the area is too
// small for (on a screen that holds the surface the window is the surface,
// as before). Wherever the keyboard goes (Tab through the band), what takes
// it is scrolled into view; the wheel scrolls anywhere on the window. The
// children keep their places on the surface: the window moves them all by
// the scroll's offset (QWidget::scroll), so that screen readers meet them
// as before, children of the window, with two named scroll bars beside
// them that the keyboard does not stop on.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollBar;
class QWidget;

class TDefilement : public QObject
{
    Q_OBJECT

public:
    // The window, of a fixed size, is the surface's size until ajuster.
    TDefilement(QWidget *fenetre, const QSize &surface);

    // The window's size for the screen's available area `zone` (its top-left
    // part shown first): the surface's where it fits, otherwise the area's
    // on that side with a scroll bar (which takes room from the other side,
    // that then scrolls too when the area is short of it). Call it before
    // the window appears.
    void ajuster(const QRect &zone);

    QSize surface() const { return m_surface; }
    // The part of the surface shown: at the scroll's offset, the window's
    // size less its scroll bars.
    QRect partieVisible() const;
    // Scrolls the least that brings `rect` (in the window's pixels, as its
    // children's geometry reads now) whole into view, its top-left corner
    // first where it is larger than the view.
    void montrer(const QRect &rect);

    QScrollBar *barreVerticale() const { return m_verticale; }
    QScrollBar *barreHorizontale() const { return m_horizontale; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void defiler();
    void placerBarres();

    QWidget *m_fenetre;
    QSize m_surface;
    QScrollBar *m_verticale;
    QScrollBar *m_horizontale;
    // The offset the children stand at now.
    QPoint m_decalage;
};
