// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// The header band of the program's windows: one flat area of colour, no
// bevel, no caption. It takes no mouse input of its own (it cannot be used
// to move its window); clicks and context-menu requests go to its window.
class TGradPan : public QWidget
{
    Q_OBJECT

public:
    explicit TGradPan(QWidget *parent = nullptr);

    QColor couleur() const { return m_couleur; }
    void setCouleur(const QColor &couleur);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_couleur = Qt::white;
};
