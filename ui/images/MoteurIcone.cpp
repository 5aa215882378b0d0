// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoteurIcone.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

TMoteurIcone::TMoteurIcone(TImage image)
    : m_image(image)
{}

void TMoteurIcone::paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State)
{
    TImages::peindre(m_image, *painter, QRectF(rect));
}

QPixmap TMoteurIcone::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

// Qt hands the size in device pixels (QIcon::pixmap(size, ratio) asks for
// size * ratio at that scale); the pixmap is tagged with the scale.
QPixmap TMoteurIcone::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale)
{
    if (size.isEmpty() || scale <= 0)
        return {};
    QPixmap resultat(size);
    resultat.fill(Qt::transparent);
    {
        QPainter painter(&resultat);
        TImages::peindre(m_image, painter, QRectF(QPointF(0, 0), QSizeF(resultat.size())));
    }
    resultat.setDevicePixelRatio(scale);
    if (mode != QIcon::Normal && qApp) {
        // Disabled, active and selected looks come from the style, as for any icon.
        QStyleOption option;
        option.palette = QApplication::palette();
        const QPixmap genere = QApplication::style()->generatedIconPixmap(mode, resultat, &option);
        if (!genere.isNull())
            return genere;
    }
    return resultat;
}

QList<QSize> TMoteurIcone::availableSizes(QIcon::Mode, QIcon::State)
{
    // Drawn at any size; these are the ones desktops ask for most.
    return {QSize(16, 16), QSize(22, 22), QSize(24, 24),   QSize(32, 32),
            QSize(48, 48), QSize(64, 64), QSize(128, 128), QSize(256, 256)};
}

QIconEngine *TMoteurIcone::clone() const
{
    return new TMoteurIcone(m_image);
}

QString TMoteurIcone::key() const
{
    return QStringLiteral("TMoteurIcone");
}
