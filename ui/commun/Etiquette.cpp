// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/Etiquette.h"

#include "ui/commun/Polices.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QRect>

namespace {

// The box of a window's caption: its row's, or the text's own size at the
// row's left or right edge.
QRect place(const TEtiquette &etiquette, const QFontMetrics &metriques)
{
    const QRect ligne = etiquette.place.toRect();
    if (!etiquette.tailleDuTexte)
        return ligne;
    QRect boite(ligne.topLeft(), QSize(metriques.horizontalAdvance(etiquette.texte), metriques.height()));
    if (etiquette.alignement & Qt::AlignRight)
        boite.moveRight(ligne.right());
    return boite;
}

} // namespace

void Etiquettes::disposer(QLabel &label, const TEtiquette &etiquette)
{
    label.setObjectName(QLatin1String(etiquette.nom));
    label.setTextFormat(Qt::PlainText);
    label.setFont(Polices::arial(etiquette.taille, etiquette.gras));
    if (etiquette.couleur.isValid()) {
        QPalette p = label.palette();
        p.setColor(QPalette::WindowText, etiquette.couleur);
        label.setPalette(p);
    }
    label.setAlignment(etiquette.alignement);
    label.setGeometry(place(etiquette, QFontMetrics(label.font(), &label)));
}
