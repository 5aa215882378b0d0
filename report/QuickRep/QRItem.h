// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QString>

class TQRContexte;

// One printed item of a band: a name (the designer's) and a box in
// millimetres from the band's top-left corner.
class TQRItem
{
public:
    TQRItem(const QString &nom, const QRectF &boiteMm);
    virtual ~TQRItem();

    TQRItem(const TQRItem &) = delete;
    TQRItem &operator=(const TQRItem &) = delete;

    const QString &Name() const { return m_nom; }
    const QRectF &box() const { return m_boite; }

    virtual void Print(TQRContexte &contexte) const = 0;

private:
    QString m_nom;
    QRectF m_boite;
};
