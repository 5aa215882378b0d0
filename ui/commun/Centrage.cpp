// SPDX-License-Identifier: GPL-3.0-or-later
#include "Centrage.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
const QWidget *fenetrePrincipale()
{
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    const auto principale = std::find_if(fenetres.cbegin(), fenetres.cend(), [](const QWidget *w) {
        return w->isVisible() && w->windowType() == Qt::Window;
    });
    return principale == fenetres.cend() ? nullptr : *principale;
}
} // namespace

QPoint Centrage::position(const QRect &zone, const QSize &cadre)
{
    return {zone.x() + std::max(0, (zone.width() - cadre.width()) / 2),
            zone.y() + std::max(0, (zone.height() - cadre.height()) / 2)};
}

QScreen *Centrage::ecran()
{
    if (const QWidget *principale = fenetrePrincipale())
        return principale->screen();
    return QGuiApplication::primaryScreen();
}

void Centrage::centrer(QWidget *fenetre)
{
    if (const QScreen *cible = ecran())
        fenetre->move(position(cible->availableGeometry(), fenetre->frameGeometry().size()));
}
