// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/Defilement.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {
// The room kept around what takes the keyboard, so that its caption and its
// frame show with it.
constexpr int marge = 8;
} // namespace

TDefilement::TDefilement(QWidget *fenetre, const QSize &surface)
    : QObject(fenetre)
    , m_fenetre(fenetre)
    , m_surface(surface)
    , m_verticale(new QScrollBar(Qt::Vertical, fenetre))
    , m_horizontale(new QScrollBar(Qt::Horizontal, fenetre))
{
    m_verticale->setObjectName(QStringLiteral("BarreVerticale"));
    m_horizontale->setObjectName(QStringLiteral("BarreHorizontale"));
    m_verticale->setAccessibleName(QStringLiteral("Défilement vertical de la fenêtre"));
    m_horizontale->setAccessibleName(QStringLiteral("Défilement horizontal de la fenêtre"));
    for (QScrollBar *barre : {m_verticale, m_horizontale}) {
        // The keyboard goes through the window's own fields only.
        barre->setFocusPolicy(Qt::NoFocus);
        barre->setRange(0, 0);
        barre->hide();
        connect(barre, &QScrollBar::valueChanged, this, &TDefilement::defiler);
    }
    // The wheel over any part of the window that does not take it itself.
    m_fenetre->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *focus) {
        if (!focus || !m_fenetre->isAncestorOf(focus) || focus->window() != m_fenetre)
            return;
        montrer(QRect(focus->mapTo(m_fenetre, QPoint(0, 0)), focus->size()).adjusted(-marge, -marge, marge, marge));
    });
}

void TDefilement::ajuster(const QRect &zone)
{
    const int epaisseur = m_fenetre->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_verticale);
    bool verticale = m_surface.height() > zone.height();
    bool horizontale = m_surface.width() > zone.width();
    // A bar takes its thickness from the other side: the window grows by it
    // where the area allows it, otherwise that side scrolls too.
    for (int i = 0; i < 2; ++i) {
        horizontale = horizontale || (verticale && m_surface.width() + epaisseur > zone.width());
        verticale = verticale || (horizontale && m_surface.height() + epaisseur > zone.height());
    }
    const QSize taille(std::min(m_surface.width() + (verticale ? epaisseur : 0), zone.width()),
                       std::min(m_surface.height() + (horizontale ? epaisseur : 0), zone.height()));
    m_fenetre->setFixedSize(taille);
    const QSize vue(taille.width() - (verticale ? epaisseur : 0), taille.height() - (horizontale ? epaisseur : 0));
    // Shown from its top-left corner.
    m_verticale->setValue(0);
    m_horizontale->setValue(0);
    m_verticale->setRange(0, verticale ? m_surface.height() - vue.height() : 0);
    m_horizontale->setRange(0, horizontale ? m_surface.width() - vue.width() : 0);
    m_verticale->setPageStep(vue.height());
    m_horizontale->setPageStep(vue.width());
    m_verticale->setSingleStep(20);
    m_horizontale->setSingleStep(20);
    m_verticale->setVisible(verticale);
    m_horizontale->setVisible(horizontale);
    placerBarres();
}

QRect TDefilement::partieVisible() const
{
    const int largeur = m_fenetre->width() - (m_verticale->isVisibleTo(m_fenetre) ? m_verticale->width() : 0);
    const int hauteur = m_fenetre->height() - (m_horizontale->isVisibleTo(m_fenetre) ? m_horizontale->height() : 0);
    return QRect(m_decalage, QSize(largeur, hauteur));
}

void TDefilement::montrer(const QRect &rect)
{
    const QSize vue = partieVisible().size();
    // From the window's pixels to the surface's.
    const QRect cible = rect.translated(m_decalage);
    auto valeur = [](int actuelle, int debut, int fin, int etendue) {
        if (fin - debut > etendue || debut < actuelle)
            return debut;
        if (fin > actuelle + etendue)
            return fin - etendue;
        return actuelle;
    };
    m_horizontale->setValue(valeur(m_decalage.x(), cible.left(), cible.right() + 1, vue.width()));
    m_verticale->setValue(valeur(m_decalage.y(), cible.top(), cible.bottom() + 1, vue.height()));
}

bool TDefilement::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == m_fenetre && evenement->type() == QEvent::Wheel) {
        auto *roue = static_cast<QWheelEvent *>(evenement);
        // Up and down the vertical bar where there is one, otherwise (or
        // sideways) the horizontal one.
        const bool lateral = std::abs(roue->angleDelta().x()) > std::abs(roue->angleDelta().y());
        QScrollBar *barre = !lateral && m_verticale->isVisibleTo(m_fenetre) ? m_verticale : m_horizontale;
        if (barre->isVisibleTo(m_fenetre))
            return QApplication::sendEvent(barre, evenement);
    }
    return QObject::eventFilter(objet, evenement);
}

void TDefilement::defiler()
{
    const QPoint decalage(m_horizontale->value(), m_verticale->value());
    const QPoint ecart = m_decalage - decalage;
    m_decalage = decalage;
    if (ecart.isNull())
        return;
    // Every child moves, the bars with them: they are put back.
    m_fenetre->scroll(ecart.x(), ecart.y());
    placerBarres();
}

void TDefilement::placerBarres()
{
    const int epaisseur = m_fenetre->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_verticale);
    const bool verticale = m_verticale->isVisibleTo(m_fenetre);
    const bool horizontale = m_horizontale->isVisibleTo(m_fenetre);
    m_verticale->setGeometry(m_fenetre->width() - epaisseur, 0, epaisseur,
                             m_fenetre->height() - (horizontale ? epaisseur : 0));
    m_horizontale->setGeometry(0, m_fenetre->height() - epaisseur, m_fenetre->width() - (verticale ? epaisseur : 0),
                               epaisseur);
    m_verticale->raise();
    m_horizontale->raise();
}
