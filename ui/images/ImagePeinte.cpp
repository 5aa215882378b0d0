// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImagePeinte.h"

#include "Accessibilite.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

namespace {

// A picture that answers a click is a button to screen readers, pressed as
// it is clicked; any other is a picture.
class TAccessibleImage : public QAccessibleWidget
{
public:
    explicit TAccessibleImage(TImagePeinte *image)
        : QAccessibleWidget(image, QAccessible::Graphic)
    {}

    TImagePeinte *image() const { return static_cast<TImagePeinte *>(widget()); }

    QAccessible::Role role() const override
    {
        return image()->estCommande() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        if (!image()->estCommande())
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && image()->estCommande()) {
            TImagePeinte *i = image();
            // The command may open a box: the screen reader is answered first.
            Accessibilite::differer(i, [i] { emit i->clique(); });
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

} // namespace

TImagePeinte::TImagePeinte(TImage image, QWidget *parent)
    : QWidget(parent)
    , m_image(image)
{
    Accessibilite::installerInterface<TImagePeinte, TAccessibleImage>();
    setFixedSize(TImages::taille(image));
}

bool TImagePeinte::estCommande() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TImagePeinte::clique));
}

QSize TImagePeinte::sizeHint() const
{
    return TImages::taille(m_image);
}

void TImagePeinte::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The density of what is really painted on: the window's backing store,
    // or the pixmap a grab or render() is drawn into.
    const QPaintDevice *cible = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal densite = cible ? cible->devicePixelRatio() : devicePixelRatioF();
    if (m_rendu.isNull() || !qFuzzyCompare(m_rendu.devicePixelRatio(), densite)) {
        m_rendu = TImages::image(m_image, densite);
        ++m_rendus;
    }
    painter.drawImage(QPointF(0, 0), m_rendu);
}

void TImagePeinte::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_appuye = true;
    event->accept();
}

void TImagePeinte::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool clic = m_appuye && rect().contains(event->position().toPoint());
    m_appuye = false;
    event->accept();
    if (clic)
        emit clique();
}

void TImagePeinte::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The first click of the pair has already been reported.
    m_appuye = false;
    event->accept();
}

void TImagePeinte::contextMenuEvent(QContextMenuEvent *event)
{
    event->ignore();
}
