// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

// One of the extra fonts a symbol label owns. A font here is a face, a size,
// a style and a colour together (QFont carries no colour of its own). Every
// change of an attribute emits change(), which the owning label answers by
// repainting itself. The object belongs to its label; assigning another font
// to it copies the attributes and never shares the other object.
class TPoliceLabel : public QObject
{
    Q_OBJECT

public:
    explicit TPoliceLabel(QObject *parent = nullptr);

    QFont police() const { return m_police; }
    void setPolice(const QFont &police);

    QColor couleur() const { return m_couleur; }
    void setCouleur(const QColor &couleur);

    // Copies every attribute at once (one change notification at most).
    void assigner(const QFont &police, const QColor &couleur);
    void assigner(const TPoliceLabel &autre);

signals:
    void change();

private:
    QFont m_police;
    QColor m_couleur = Qt::black;
};
