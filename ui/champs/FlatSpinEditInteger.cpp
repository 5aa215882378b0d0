// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlatSpinEditInteger.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

TFlatSpinEditInteger::TFlatSpinEditInteger(QWidget *parent)
    : TFlatEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setInerteSouris(true);
    setTextMargins(1, 1, largeurFleches() + 1, 1);
    m_repetition.setSingleShot(false);
    connect(&m_repetition, &QTimer::timeout, this, &TFlatSpinEditInteger::repeter);
}

void TFlatSpinEditInteger::setBornes(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
}

int TFlatSpinEditInteger::valeur() const
{
    bool ok = false;
    const int v = text().trimmed().toInt(&ok);
    return ok ? v : m_minimum;
}

void TFlatSpinEditInteger::pas(int sens)
{
    const int avant = valeur();
    const long long apres = std::clamp<long long>(static_cast<long long>(avant) + sens, m_minimum, m_maximum);
    if (QString::number(apres) != text())
        setText(QString::number(apres));
}

QRect TFlatSpinEditInteger::flecheHaut() const
{
    return QRect(width() - largeurFleches() - 1, 1, largeurFleches(), (height() - 2) / 2);
}

QRect TFlatSpinEditInteger::flecheBas() const
{
    const QRect haut = flecheHaut();
    return QRect(haut.left(), haut.bottom() + 1, largeurFleches(), height() - 2 - haut.height());
}

void TFlatSpinEditInteger::paintEvent(QPaintEvent *event)
{
    TFlatEdit::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor cadre = couleurCadre();
    for (const QRect &r : {flecheHaut(), flecheBas()}) {
        const bool enfonce = (r == flecheHaut() && m_sensTenu > 0) || (r == flecheBas() && m_sensTenu < 0);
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
    triangle(QRectF(flecheHaut()).adjusted(1, 0, 0, 0), true);
    triangle(QRectF(flecheBas()).adjusted(1, 0, 0, 0), false);
}

void TFlatSpinEditInteger::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        pas(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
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
}

void TFlatSpinEditInteger::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        const int sens = flecheHaut().contains(p) ? 1 : flecheBas().contains(p) ? -1 : 0;
        if (sens != 0) {
            setFocus(Qt::MouseFocusReason);
            event->accept();
            // Another field that may not be left keeps the focus; nothing steps.
            if (!hasFocus())
                return;
            m_sensTenu = sens;
            pas(sens);
            m_repetition.start(delaiPremiereRepetition());
            update();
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
    if (event->button() == Qt::LeftButton && m_sensTenu != 0) {
        arreterRepetition();
        event->accept();
        return;
    }
    TFlatEdit::mouseReleaseEvent(event);
}

void TFlatSpinEditInteger::hideEvent(QHideEvent *event)
{
    arreterRepetition();
    TFlatEdit::hideEvent(event);
}

void TFlatSpinEditInteger::repeter()
{
    if (m_sensTenu == 0) {
        arreterRepetition();
        return;
    }
    m_repetition.setInterval(delaiRepetition());
    pas(m_sensTenu);
}

void TFlatSpinEditInteger::arreterRepetition()
{
    m_repetition.stop();
    if (m_sensTenu != 0) {
        m_sensTenu = 0;
        update();
    }
}
