// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Images.h"

#include <QImage>
#include <QWidget>

// A picture on a window: sized to its picture, no background of its own (the
// window shows through its transparent parts), sharp at any device pixel
// ratio. The picture is rendered once for the density it is painted at and
// kept: later paints copy it, and a paint at another density renders it again. A left-button click (press and release
// inside) emits clique(); the second press of a double click is no new click,
// so a double click on a command runs it once. Right clicks and context-menu
// requests are left to the window beneath. The cursor is the caller's to
// choose. To screen readers a picture whose click something answers is a
// button with a press action (the click, run once the reader is answered),
// any other a picture.
class TImagePeinte : public QWidget
{
    Q_OBJECT

public:
    TImagePeinte(TImage image, QWidget *parent);

    TImage image() const { return m_image; }
    QSize sizeHint() const override;

    // Something answers its click: screen readers meet it as a button.
    bool estCommande() const;

    // How many times the picture has been rendered since the widget was made.
    int rendus() const { return m_rendus; }

signals:
    void clique();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    TImage m_image;
    QImage m_rendu; // the picture at m_rendu.devicePixelRatio(), read in place
    int m_rendus = 0;
    bool m_appuye = false;
};
