// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlatSpinEditInteger.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

// Builds on a read-only TFlatEdit: the user never edits the text directly. Keys, arrows and the
// repeat timer all go through setText(), which keeps the number within the bounds.
TFlatSpinEditInteger::TFlatSpinEditInteger(QWidget *parent)
    : TFlatEdit(parent)
{
    setReadOnly(true);
    // Tab alone gives the focus by policy; a press on an arrow takes it explicitly in
    // mousePressEvent.
    setFocusPolicy(Qt::TabFocus);
    setInerteSouris(true);
    // The wider right margin keeps the digits from running under the arrows.
    setTextMargins(1, 1, largeurFleches() + 1, 1);
    m_repetition.setSingleShot(false);
    connect(&m_repetition, &QTimer::timeout, this, &TFlatSpinEditInteger::repeter);
    // A new text drops the selection that shows the focus, so it is made again after each change.
    connect(this, &QLineEdit::textChanged, this, &TFlatSpinEditInteger::montrerFocalite);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent evenement(this, valeur());
        QAccessible::updateAccessibility(&evenement);
    });
}

void TFlatSpinEditInteger::setBornes(int minimum, int maximum)
{
    m_minimum = minimum;
    // A maximum below the minimum is raised to it, so (5, 2) becomes 5 to 5: std::clamp in
    // setText() needs its bounds in order.
    m_maximum = std::max(minimum, maximum);
}

// An empty text, or one that is no int, counts as the minimum, so a step always has a number to
// start from.
int TFlatSpinEditInteger::valeur() const
{
    bool ok = false;
    const int v = text().trimmed().toInt(&ok);
    return ok ? v : m_minimum;
}

// Text that is no number leaves the field as it was. The rest is clamped and written in plain
// form: with bounds 1 to 100, " 007 " gives "7" and "99999999999" gives "100", which parsing as
// int would have refused. The base method is not virtual, so a call through a TFlatEdit pointer
// skips all this.
void TFlatSpinEditInteger::setText(const QString &texte)
{
    bool ok = false;
    const long long v = texte.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    const QString nouveau = QString::number(std::clamp<long long>(v, m_minimum, m_maximum));
    // Writing the same text again would drop the selection without a textChanged to bring it back,
    // for instance when an arrow is held at a bound.
    if (nouveau != text())
        TFlatEdit::setText(nouveau);
}

void TFlatSpinEditInteger::pas(int ecart)
{
    // Added as long long, so a step from the largest int does not overflow before setText() clamps
    // it.
    setText(QString::number(static_cast<long long>(valeur()) + ecart));
}

QString TFlatSpinEditInteger::aideClavier() const
{
    return QStringLiteral("↑ et ↓ : plus ou moins 1\nPage préc. et Page suiv. : plus ou moins %1\n"
                          "Début : %2, Fin : %3")
        .arg(grandPas())
        .arg(m_minimum)
        .arg(m_maximum);
}

QString TFlatSpinEditInteger::bulleAffichee() const
{
    // The base class puts the text of a read-only field in its tooltip, so the value usually comes
    // first and the keys below it.
    return toolTip().isEmpty() ? aideClavier() : toolTip() + QLatin1Char('\n') + aideClavier();
}

bool TFlatSpinEditInteger::event(QEvent *event)
{
    // Handled here because QWidget shows only toolTip() and would leave out the help on the keys.
    if (event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), bulleAffichee(), this);
        return true;
    }
    return TFlatEdit::event(event);
}

QRect TFlatSpinEditInteger::flecheHaut() const
{
    // The two arrows share the height inside the frame, the lower one taking the odd pixel: at
    // height 21 the upper covers rows 1 to 9 and the lower rows 10 to 19.
    return QRect(width() - largeurFleches() - 1, 1, largeurFleches(), (height() - 2) / 2);
}

QRect TFlatSpinEditInteger::flecheBas() const
{
    const QRect haut = flecheHaut();
    return QRect(haut.left(), haut.bottom() + 1, largeurFleches(), height() - 2 - haut.height());
}

void TFlatSpinEditInteger::paintEvent(QPaintEvent *event)
{
    // The base paints first, since its background fills the whole field and would cover the
    // arrows.
    TFlatEdit::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor cadre = couleurCadre();
    for (const QRect &r : {flecheHaut(), flecheBas()}) {
        // A held key leaves m_toucheTenue set, so only an arrow held with the mouse is drawn
        // pressed.
        const bool tenue = m_ecartTenu != 0 && m_toucheTenue == 0;
        const bool enfonce = tenue && (r == flecheHaut() ? m_ecartTenu > 0 : m_ecartTenu < 0);
        painter.fillRect(r, enfonce ? cadre.lighter(130) : QColor(Qt::white));
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), cadre);
    }
    painter.fillRect(QRect(flecheBas().left(), flecheBas().top(), largeurFleches(), 1), cadre);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? Qt::black : Qt::gray);
    auto triangle = [&painter](const QRectF &r, bool versLeHaut) {
        const QPointF c = r.center();
        const qreal demi = 3.0;
        const qreal h = 2.0;
        QPainterPath chemin;
        if (versLeHaut) {
            chemin.moveTo(c.x() - demi, c.y() + h / 2);
            chemin.lineTo(c.x() + demi, c.y() + h / 2);
            chemin.lineTo(c.x(), c.y() - h);
        } else {
            chemin.moveTo(c.x() - demi, c.y() - h / 2);
            chemin.lineTo(c.x() + demi, c.y() - h / 2);
            chemin.lineTo(c.x(), c.y() + h);
        }
        chemin.closeSubpath();
        painter.drawPath(chemin);
    };
    // The left column of each area is the separator line; leaving it out centres the triangle on
    // the white part.
    triangle(QRectF(flecheHaut()).adjusted(1, 0, 0, 0), true);
    triangle(QRectF(flecheBas()).adjusted(1, 0, 0, 0), false);
}

namespace {
// Zero means that the key is not a stepping key, and keyPressEvent goes on to its other cases.
int ecartDeTouche(int touche)
{
    switch (touche) {
    case Qt::Key_Up:
        return 1;
    case Qt::Key_Down:
        return -1;
    case Qt::Key_PageUp:
        return TFlatSpinEditInteger::grandPas();
    case Qt::Key_PageDown:
        return -TFlatSpinEditInteger::grandPas();
    default:
        return 0;
    }
}
} // namespace

void TFlatSpinEditInteger::keyPressEvent(QKeyEvent *event)
{
    if (const int ecart = ecartDeTouche(event->key())) {
        event->accept();
        // The keyboard's own repeat is left aside: the field repeats at its
        // own pace, as for a held arrow.
        if (event->isAutoRepeat() && m_toucheTenue == event->key())
            return;
        // Whatever was held before, key or arrow, is let go first, so a single step repeats at a
        // time.
        arreterRepetition();
        pas(ecart);
        tenir(ecart, event->key());
        return;
    }
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        event->accept();
        arreterRepetition();
        setText(QString::number(event->key() == Qt::Key_Home ? m_minimum : m_maximum));
        return;
    }
    // Keys that would edit or confirm only beep. Others, such as copy or the left and right
    // arrows, reach the base class; as these may undo the selection, it is restored afterwards.
    const bool refuse = event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste) ||
                        event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                        (!event->text().isEmpty() && event->text().at(0).isPrint());
    if (refuse) {
        QApplication::beep();
        event->accept();
        return;
    }
    TFlatEdit::keyPressEvent(event);
    montrerFocalite();
}

void TFlatSpinEditInteger::keyReleaseEvent(QKeyEvent *event)
{
    // Some platforms send releases during the keyboard's own repeat; only the real release of the
    // held key ends the stepping.
    if (!event->isAutoRepeat() && m_toucheTenue != 0 && event->key() == m_toucheTenue)
        arreterRepetition();
    TFlatEdit::keyReleaseEvent(event);
}

void TFlatSpinEditInteger::focusInEvent(QFocusEvent *event)
{
    TFlatEdit::focusInEvent(event);
    montrerFocalite();
}

void TFlatSpinEditInteger::focusOutEvent(QFocusEvent *event)
{
    // A key or arrow held when the focus goes gives no release here.
    arreterRepetition();
    TFlatEdit::focusOutEvent(event);
}

// The focus shows as the whole text selected. The comparison spares a needless selection, and an
// empty field has nothing to select.
void TFlatSpinEditInteger::montrerFocalite()
{
    if (hasFocus() && selectedText() != text())
        selectAll();
}

void TFlatSpinEditInteger::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        // One step up, one down, or 0 outside both arrows, where the press goes to the base class
        // and its mouse-inert handling.
        const int sens = flecheHaut().contains(p) ? 1 : flecheBas().contains(p) ? -1 : 0;
        if (sens != 0) {
            setFocus(Qt::MouseFocusReason);
            event->accept();
            // Another field that may not be left keeps the focus; nothing steps.
            if (!hasFocus())
                return;
            arreterRepetition();
            pas(sens);
            // Key 0 marks the hold as the mouse's, which painting and the release both test.
            tenir(sens, 0);
            return;
        }
    }
    TFlatEdit::mousePressEvent(event);
}

void TFlatSpinEditInteger::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a quick double click is one more step.
    mousePressEvent(event);
}

void TFlatSpinEditInteger::mouseReleaseEvent(QMouseEvent *event)
{
    // If a key has taken over the hold meanwhile, the button's release does not end it.
    if (event->button() == Qt::LeftButton && m_ecartTenu != 0 && m_toucheTenue == 0) {
        arreterRepetition();
        event->accept();
        return;
    }
    TFlatEdit::mouseReleaseEvent(event);
}

void TFlatSpinEditInteger::hideEvent(QHideEvent *event)
{
    // A hidden field may get no release, and the timer would go on changing its value.
    arreterRepetition();
    TFlatEdit::hideEvent(event);
}

void TFlatSpinEditInteger::tenir(int ecart, int touche)
{
    m_ecartTenu = ecart;
    m_toucheTenue = touche;
    // The first wait uses its own delay; repeter() then sets the pace of the following steps.
    m_repetition.start(delaiPremiereRepetition());
    update();
}

void TFlatSpinEditInteger::repeter()
{
    if (m_ecartTenu == 0) {
        arreterRepetition();
        return;
    }
    m_repetition.setInterval(delaiRepetition());
    pas(m_ecartTenu);
}

void TFlatSpinEditInteger::arreterRepetition()
{
    m_repetition.stop();
    // May be called with nothing held: the repaint is asked for only when a hold really ends.
    if (m_ecartTenu != 0) {
        m_ecartTenu = 0;
        m_toucheTenue = 0;
        update();
    }
}
