// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FlatEdit.h"

#include <QTimer>

// A flat field holding an integer, changed only by its two arrows at the
// right end (up above, down below) and, when it has the focus, by the Up and
// Down keys, one step at a time and never out of its range. A held arrow
// repeats, first after delaiPremiereRepetition() and then every
// delaiRepetition(). Typing, Backspace, Delete, Enter, cutting and pasting
// are refused with a beep. The field is mouse-inert and no tab stop; a press
// on an arrow gives it the focus.
class TFlatSpinEditInteger : public TFlatEdit
{
    Q_OBJECT

public:
    explicit TFlatSpinEditInteger(QWidget *parent = nullptr);

    static constexpr int delaiPremiereRepetition() { return 400; }
    static constexpr int delaiRepetition() { return 100; }
    static constexpr int largeurFleches() { return 15; }

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setBornes(int minimum, int maximum);

    // The value the text stands for (the minimum when it is no integer).
    int valeur() const;

    // One step up (+1) or down (-1), as an arrow or a key does.
    void pas(int sens);

    QRect flecheHaut() const;
    QRect flecheBas() const;

    // The timer that repeats a held arrow (tests drive it).
    QTimer &minuterieRepetition() { return m_repetition; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void repeter();
    void arreterRepetition();

    int m_minimum = 1;
    int m_maximum = 200;
    int m_sensTenu = 0; // +1 or -1 while an arrow is held
    QTimer m_repetition;
};
