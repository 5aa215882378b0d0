// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/actuelles/GrilleRisque.h"

#include "ui/commun/Palette.h"
#include "ui/commun/Polices.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double ecart = 6.0;         // between a title's two parts, and around texts
constexpr double ecartLegende = 14.0; // between the grid and its legend
constexpr double margeCellule = 4.0;  // above and below a row's text

QString nombre(double valeur)
{
    return QString::number(valeur, 'g', 10);
}

double hauteurLigne(const DessinGrille::TApparence &a)
{
    return std::max(QFontMetricsF(a.police).height(), QFontMetricsF(a.policeGrasse).height());
}

QString uniteColonnes(TUniteAlbuminurie unite)
{
    return QString::fromUtf8(UnitesAlbuminurie[unite].Libelle);
}

// The widths that the texts ask for.
struct TLargeurs
{
    double colonneTitres;
    double cellule;
    double legende;
};

TLargeurs largeurs(const DessinGrille::TApparence &a)
{
    const QFontMetricsF normale(a.police);
    const QFontMetricsF grasse(a.policeGrasse);
    double noms = 0.0, intervalles = 0.0;
    for (int g = 0; g < NombreCategoriesDebit; ++g) {
        noms = std::max(noms, grasse.horizontalAdvance(QString::fromLatin1(CategoriesDebit[g].Nom)));
        intervalles = std::max(intervalles, normale.horizontalAdvance(DessinGrille::intervalleDebit(g)));
    }
    double colonneTitres = noms + ecart + intervalles + ecart;
    double cellule = 0.0;
    for (int u = 0; u < NombreUnitesAlbuminurie; ++u) {
        const auto unite = static_cast<TUniteAlbuminurie>(u);
        colonneTitres = std::max(colonneTitres, normale.horizontalAdvance(uniteColonnes(unite)) + ecart);
        for (int c = 0; c < NombreCategoriesAlbuminurie; ++c) {
            cellule = std::max(cellule, grasse.horizontalAdvance(QString::fromLatin1(CategoriesAlbuminurie[c])));
            cellule = std::max(cellule, normale.horizontalAdvance(DessinGrille::intervalleAlbuminurie(c, unite)));
        }
    }
    double legende = 0.0;
    for (const char *libelle : LibellesRisque)
        legende = std::max(legende, normale.horizontalAdvance(QString::fromUtf8(libelle)));
    return {std::ceil(colonneTitres), std::ceil(cellule + 2 * ecart), std::ceil(hauteurLigne(a) + ecart + legende)};
}

} // namespace

QColor DessinGrille::couleur(TRisqueKdigo risque)
{
    switch (risque) {
    case rkFaible:
        return QColor(86, 168, 84);
    case rkModere:
        return QColor(242, 220, 76);
    case rkEleve:
        return QColor(240, 146, 52);
    case rkTresEleve:
        return QColor(206, 56, 48);
    }
    return QColor();
}

QString DessinGrille::intervalleDebit(int categorie)
{
    const int bas = CategoriesDebit[categorie].Bas;
    if (categorie == 0)
        return QStringLiteral("≥ ") + QString::number(bas);
    const int haut = CategoriesDebit[categorie - 1].Bas - 1;
    if (categorie == NombreCategoriesDebit - 1)
        return QStringLiteral("< ") + QString::number(haut + 1);
    return QString::number(bas) + QStringLiteral("–") + QString::number(haut);
}

QString DessinGrille::intervalleAlbuminurie(int categorie, TUniteAlbuminurie unite)
{
    const TDefinitionUniteAlbuminurie &u = UnitesAlbuminurie[unite];
    switch (categorie) {
    case 0:
        return QStringLiteral("< ") + nombre(u.BasA2);
    case 1:
        return nombre(u.BasA2) + QStringLiteral(" à < ") + nombre(u.BasA3);
    default:
        return QStringLiteral("≥ ") + nombre(u.BasA3);
    }
}

QRectF DessinGrille::TDisposition::cellule(int debit, int albuminurie) const
{
    const double largeur = grille.width() / NombreCategoriesAlbuminurie;
    const double hauteur = grille.height() / NombreCategoriesDebit;
    return QRectF(grille.left() + albuminurie * largeur, grille.top() + debit * hauteur, largeur, hauteur);
}

DessinGrille::TDisposition DessinGrille::disposition(const QRectF &zone, const TApparence &apparence)
{
    const TLargeurs l = largeurs(apparence);
    const double h = hauteurLigne(apparence);
    TDisposition d;
    d.colonneTitres = l.colonneTitres;
    d.ligneTitres = 2 * h + margeCellule;
    const double gauche = zone.left() + d.colonneTitres;
    const double droite = zone.right() - l.legende - ecartLegende;
    d.grille =
        QRectF(QPointF(gauche, zone.top() + d.ligneTitres), QPointF(std::max(gauche, droite), zone.bottom() - 1.0));
    const double hauteurLegende = NombreRisques * (h + margeCellule);
    d.legende = QRectF(zone.right() - l.legende, d.grille.center().y() - hauteurLegende / 2, l.legende, hauteurLegende);
    return d;
}

QSizeF DessinGrille::tailleMinimale(const TApparence &apparence)
{
    const TLargeurs l = largeurs(apparence);
    const double h = hauteurLigne(apparence);
    const double cellules = NombreCategoriesDebit * (h + 2 * margeCellule);
    return QSizeF(l.colonneTitres + NombreCategoriesAlbuminurie * l.cellule + ecartLegende + l.legende,
                  2 * h + margeCellule + std::max(cellules, NombreRisques * (h + margeCellule)));
}

void DessinGrille::dessiner(QPainter &p, const QRectF &zone, const TApparence &a, const TContenu &contenu)
{
    const TDisposition d = disposition(zone, a);
    const double h = hauteurLigne(a);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // The cells, in their colours, and the lines between them (the last
    // ones within the zone).
    for (int g = 0; g < NombreCategoriesDebit; ++g) {
        for (int c = 0; c < NombreCategoriesAlbuminurie; ++c)
            p.fillRect(d.cellule(g, c), couleur(GrilleRisque[g][c]));
    }
    p.setPen(QPen(a.traits, 1.0));
    p.setBrush(Qt::NoBrush);
    for (int g = 0; g < NombreCategoriesDebit; ++g) {
        for (int c = 0; c < NombreCategoriesAlbuminurie; ++c)
            p.drawRect(d.cellule(g, c));
    }

    // The columns' titles: the category over its range; the unit at the
    // left of the ranges.
    p.setPen(a.texte);
    for (int c = 0; c < NombreCategoriesAlbuminurie; ++c) {
        const QRectF colonne = d.cellule(0, c);
        p.setFont(a.policeGrasse);
        p.drawText(QRectF(colonne.left(), zone.top(), colonne.width(), h), Qt::AlignCenter,
                   QString::fromLatin1(CategoriesAlbuminurie[c]));
        p.setFont(a.police);
        p.drawText(QRectF(colonne.left(), zone.top() + h, colonne.width(), h), Qt::AlignCenter,
                   intervalleAlbuminurie(c, contenu.unite));
    }
    p.drawText(QRectF(zone.left(), zone.top() + h, d.colonneTitres - ecart, h), Qt::AlignRight | Qt::AlignVCenter,
               uniteColonnes(contenu.unite));

    // The rows' titles: the category, its range at the right.
    for (int g = 0; g < NombreCategoriesDebit; ++g) {
        const QRectF ligne = d.cellule(g, 0);
        const QRectF titre(zone.left(), ligne.top(), d.colonneTitres - ecart, ligne.height());
        p.setFont(a.policeGrasse);
        p.drawText(titre, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(CategoriesDebit[g].Nom));
        p.setFont(a.police);
        p.drawText(titre, Qt::AlignRight | Qt::AlignVCenter, intervalleDebit(g));
    }

    // The patient's cell: a thick frame and a disc, in the lines' colour,
    // which every level's colour sets off.
    if (contenu.celluleMarquee()) {
        const QRectF cellule = d.cellule(contenu.debit, contenu.albuminurie);
        p.setPen(QPen(a.traits, 3.0));
        p.drawRect(cellule.adjusted(1.5, 1.5, -1.5, -1.5));
        const double rayon = std::min(cellule.width(), cellule.height()) * 0.22;
        p.setPen(Qt::NoPen);
        p.setBrush(a.traits);
        p.drawEllipse(cellule.center(), rayon, rayon);
    }

    // The legend: each level's colour and name.
    p.setFont(a.police);
    for (int r = 0; r < NombreRisques; ++r) {
        const double haut = d.legende.top() + r * (h + margeCellule);
        const QRectF pastille(d.legende.left(), haut + 1, h - 2, h - 2);
        p.setPen(QPen(a.traits, 1.0));
        p.setBrush(couleur(static_cast<TRisqueKdigo>(r)));
        p.drawRect(pastille);
        p.setPen(a.texte);
        p.drawText(QRectF(pastille.right() + ecart, haut, d.legende.right() - pastille.right() - ecart, h),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(LibellesRisque[r]));
    }
    p.restore();
}

// ---------------------------------------------------------------- widget --

TGrilleRisque::TGrilleRisque(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Grille de risque KDIGO 2024"));
}

DessinGrille::TApparence TGrilleRisque::apparenceEcran()
{
    return {Qt::white, QColor(Palette::Contour), Polices::arial(11), Polices::arial(11, true)};
}

void TGrilleRisque::setContenu(const DessinGrille::TContenu &contenu)
{
    m_contenu = contenu;
    setAccessibleDescription(
        contenu.celluleMarquee() ? QString::fromStdString(LigneRisque(contenu.debit, contenu.albuminurie)) : QString());
    update();
}

QRectF TGrilleRisque::rectangleCellule(int debit, int albuminurie) const
{
    return DessinGrille::disposition(QRectF(rect()), apparenceEcran()).cellule(debit, albuminurie);
}

QSize TGrilleRisque::minimumSizeHint() const
{
    return DessinGrille::tailleMinimale(apparenceEcran()).toSize() + QSize(1, 1);
}

QSize TGrilleRisque::sizeHint() const
{
    return minimumSizeHint();
}

void TGrilleRisque::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    DessinGrille::dessiner(p, QRectF(rect()), apparenceEcran(), m_contenu);
}
