#pragma once

#include "Images.h"

#include <QWidget>

// A picture on a window: sized to its picture, no background of its own (the
// window shows through its transparent parts), painted at paint time so it is
// sharp at any device pixel ratio. A left-button click (press and release
// inside) emits clique(); the second press of a double click is no new click,
// so a double click on a command runs it once. Right clicks and context-menu
// requests are left to the window beneath. The cursor is the caller's to
// choose.
class TImagePeinte : public QWidget
{
    Q_OBJECT

public:
    TImagePeinte(TImage image, QWidget *parent);

    TImage image() const { return m_image; }
    QSize sizeHint() const override;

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
    bool m_appuye = false;
};
