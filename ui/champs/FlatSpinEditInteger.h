// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FlatEdit.h"

#include <QTimer>

// A flat field holding a whole number, changed only by its two arrows at the
// right end (up above, down below) and, when it has the focus, by the keys:
// Up and Down one step, Page Up and Page Down grandPas() steps, Home and End
// to the minimum and the maximum; never out of its range. A held arrow or a
// held stepping key repeats, first after delaiPremiereRepetition() and then
// every delaiRepetition(), whatever the keyboard's own repeat. Typing,
// Backspace, Delete, Enter, cutting and pasting are refused with a beep. The
// field is mouse-inert: the Tab key gives it the focus, a press on an arrow
// too, a press on its text does not. While it has the focus its whole text
// is selected, as a field entered by Tab shows it, so that the focus is seen.
// Its tooltip is the one it is given, followed by the keys it answers.
class TFlatSpinEditInteger : public TFlatEdit
{
    Q_OBJECT

public:
    explicit TFlatSpinEditInteger(QWidget *parent = nullptr);

    static constexpr int delaiPremiereRepetition() { return 400; }
    static constexpr int delaiRepetition() { return 100; }
    static constexpr int largeurFleches() { return 15; }
    static constexpr int grandPas() { return 10; }

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setBornes(int minimum, int maximum);

    // The value the text stands for (the minimum when it is no integer).
    int valeur() const;

    // A whole number is written brought into the range; any other text is
    // refused and the field keeps its value.
    void setText(const QString &texte);

    // Moves the value by `ecart` (+1 or -1 for an arrow or Up and Down),
    // stopping at the limits.
    void pas(int ecart);

    // The keys the field answers, as its tooltip names them.
    QString aideClavier() const;
    // The tooltip shown: the one the field is given, then the keys.
    QString bulleAffichee() const;

    QRect flecheHaut() const;
    QRect flecheBas() const;

    // The timer that repeats a held arrow (tests drive it).
    QTimer &minuterieRepetition() { return m_repetition; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void tenir(int ecart, int touche);
    void repeter();
    void arreterRepetition();
    void montrerFocalite();

    int m_minimum = 1;
    int m_maximum = 200;
    int m_ecartTenu = 0;   // the step of the arrow or key held, 0 when none is
    int m_toucheTenue = 0; // the key held, 0 for an arrow held with the mouse
    QTimer m_repetition;
};
