// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlatComboBox.h"

#include "AccessibiliteChamps.h"
#include "CadrePlat.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace {
// The list's items: the item's text on the list colour, the current one
// highlighted, all of one height.
class DelegueElement : public QStyledItemDelegate
{
public:
    explicit DelegueElement(TFlatComboBox *liste)
        : QStyledItemDelegate(liste)
        , m_liste(liste)
    {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_liste->hauteurElement());
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool choisi = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        painter->fillRect(option.rect, choisi ? option.palette.color(QPalette::Highlight) : m_liste->couleur());
        painter->setPen(choisi ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black));
        painter->setFont(m_liste->font());
        painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }

private:
    TFlatComboBox *m_liste;
};
} // namespace

TFlatComboBox::TFlatComboBox(QWidget *parent)
    : QComboBox(parent)
{
    AccessibiliteChamps::installer();
    setEditable(false);
    setItemDelegate(new DelegueElement(this));
    setCouleur(m_couleur);
}

void TFlatComboBox::setCouleur(const QColor &couleur)
{
    m_couleur = couleur;
    QPalette p = view()->palette();
    p.setColor(QPalette::Base, couleur);
    p.setColor(QPalette::Window, couleur);
    view()->setPalette(p);
    update();
}

void TFlatComboBox::setHauteurElement(int hauteur)
{
    m_hauteurElement = hauteur;
    update();
}

QRect TFlatComboBox::zoneFleche() const
{
    return QRect(width() - largeurFleche() - 1, 1, largeurFleche(), height() - 2);
}

void TFlatComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect champ = rect().adjusted(1, 1, -largeurFleche() - 1, -1);
    painter.fillRect(rect(), m_couleur);

    // The current item; highlighted while the list has the focus.
    QRect texte = champ.adjusted(1, 1, -1, -1);
    if (hasFocus()) {
        painter.fillRect(texte, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
    } else {
        painter.setPen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    }
    painter.setFont(font());
    painter.drawText(texte.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, currentText());

    // The white arrow area.
    const QRect fleche = zoneFleche();
    painter.fillRect(fleche, Qt::white);
    painter.fillRect(QRect(fleche.left() - 1, fleche.top(), 1, fleche.height()), m_couleurCadre);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? Qt::black : Qt::gray);
    const QPointF c = QRectF(fleche).center();
    QPainterPath triangle;
    triangle.moveTo(c.x() - 3.5, c.y() - 1.5);
    triangle.lineTo(c.x() + 3.5, c.y() - 1.5);
    triangle.lineTo(c.x(), c.y() + 2.0);
    triangle.closeSubpath();
    painter.drawPath(triangle);

    dessinerCadrePlat(painter, rect(), m_couleurCadre);
}

void TFlatComboBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
