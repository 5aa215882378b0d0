// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/actuelles/GraphiqueStades.h"

#include "core/Kdigo.h"
#include "ui/actuelles/Stades.h"
#include "ui/commun/Palette.h"
#include "ui/commun/Polices.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int largeurNomsMin = 112; // the names' column, at least
constexpr int ecartNom = 6;         // between a name and the plot area
constexpr int hauteurNomsStades = 16;
constexpr int hauteurGraduation = 18;
constexpr int margeDroite = 44; // room for the last value's text
// The plot area at the chart's least width: the stages' names whole.
constexpr int largeurTraceMin = 200;
constexpr int hauteurBarreMax = 12;
// Between two rows' texts, at least; between two bars, at least.
constexpr double interligne = 2.0;
constexpr double ecartBarres = 3.0;

// From G1 to G5: green to red, muted, over the window's olive grey.
const QColor couleursStades[NombreCategoriesDebit] = {
    QColor(104, 150, 96), QColor(140, 158, 96), QColor(176, 160, 88),
    QColor(184, 130, 78), QColor(176, 96, 72),  QColor(150, 64, 64),
};

// The height of a row's texts: the names' line (bold), the values' and the
// reasons' (regular).
double hauteurTexte(const DessinStades::TApparence &a)
{
    return std::max(QFontMetricsF(a.policeGrasse).height(), QFontMetricsF(a.police).height());
}

} // namespace

int DessinStades::maximum(const QVector<TBarreStade> &barres)
{
    double plusGrande = 0.0;
    for (const TBarreStade &b : barres) {
        if (b.absence.isEmpty())
            plusGrande = std::max(plusGrande, static_cast<double>(Stades::arrondi(b.valeur)));
    }
    const int trentaines = static_cast<int>(std::ceil((plusGrande + 1.0) / 30.0));
    return std::max(120, 30 * trentaines);
}

double DessinStades::TDisposition::abscisse(double valeur) const
{
    const double borne = std::clamp(valeur, 0.0, static_cast<double>(maximum));
    return trace.left() + trace.width() * borne / maximum;
}

QRectF DessinStades::TDisposition::rangee(int i) const
{
    return QRectF(trace.left() - largeurNoms, trace.top() + pas * i, largeurNoms + trace.width() + margeDroite, pas);
}

DessinStades::TDisposition DessinStades::disposition(const QRectF &zone, const TApparence &apparence,
                                                     const QVector<TBarreStade> &barres)
{
    // The widest name whole, measured in the window's pixels; a little to
    // spare for a support that sets the text a shade wider (the page).
    const QFontMetricsF mesures(apparence.policeGrasse);
    double largeur = largeurNomsMin;
    for (const TBarreStade &b : barres)
        largeur = std::max(largeur, std::ceil(mesures.horizontalAdvance(b.nom) * 1.03) + 2 + ecartNom);
    TDisposition d;
    d.largeurNoms = largeur;
    d.trace = QRectF(zone.left() + largeur, zone.top() + hauteurNomsStades, zone.width() - largeur - margeDroite,
                     zone.height() - hauteurNomsStades - hauteurGraduation);
    d.pas = d.trace.height() / std::max<qsizetype>(1, barres.size());
    d.hauteurBarre = std::clamp(d.pas - ecartBarres, 1.0, static_cast<double>(hauteurBarreMax));
    d.maximum = maximum(barres);
    return d;
}

double DessinStades::hauteurMinimale(const TApparence &apparence, int nombreBarres)
{
    const double pas = std::max(hauteurTexte(apparence) + interligne, hauteurBarreMax + ecartBarres);
    return hauteurNomsStades + hauteurGraduation + std::ceil(pas * std::max(1, nombreBarres));
}

QRectF DessinStades::rectangleBarre(const TDisposition &d, const QVector<TBarreStade> &barres, int rangee)
{
    if (rangee < 0 || rangee >= barres.size() || !barres[rangee].absence.isEmpty())
        return QRectF();
    const double milieu = d.rangee(rangee).center().y();
    const double fin = d.abscisse(barres[rangee].valeur);
    return QRectF(d.trace.left(), milieu - d.hauteurBarre / 2.0, fin - d.trace.left(), d.hauteurBarre);
}

QVector<DessinStades::TGraduation> DessinStades::graduations(const TDisposition &d, const QFontMetricsF &mesures,
                                                             const QLocale &locale)
{
    QVector<int> valeurs = {0, 15, 30, 45, 60, 90};
    if (d.maximum > 120)
        valeurs << 120;
    auto graduation = [&](int g) {
        const QString texte = locale.toString(g);
        const double x = d.abscisse(g);
        const double largeur = mesures.horizontalAdvance(texte);
        return TGraduation{x, QRectF(x - largeur / 2, d.trace.bottom() + 3, largeur, hauteurGraduation - 3), texte};
    };
    const TGraduation fin = graduation(d.maximum);
    QVector<TGraduation> resultat;
    double droitePrecedente = -1e9;
    for (int v : valeurs) {
        TGraduation g = graduation(v);
        if (g.boite.left() >= droitePrecedente + 3 && g.boite.right() + 3 <= fin.boite.left())
            droitePrecedente = g.boite.right();
        else
            g.boite = QRectF();
        resultat << g;
    }
    resultat << fin;
    return resultat;
}

QString DessinStades::nom(int nombreBarres)
{
    static const char *const nombres[] = {"deux", "trois", "quatre", "cinq",   "six",      "sept",   "huit", "neuf",
                                          "dix",  "onze",  "douze",  "treize", "quatorze", "quinze", "seize"};
    constexpr int premier = 2;
    if (nombreBarres <= 0)
        return QStringLiteral("Aucune estimation sur les stades de la maladie rénale chronique");
    if (nombreBarres == 1)
        return QStringLiteral("L'estimation sur les stades de la maladie rénale chronique");
    const QString nombre = nombreBarres - premier < static_cast<int>(std::size(nombres))
                               ? QString::fromUtf8(nombres[nombreBarres - premier])
                               : QString::number(nombreBarres);
    return QStringLiteral("Les %1 estimations sur les stades de la maladie rénale chronique").arg(nombre);
}

void DessinStades::dessiner(QPainter &p, const QRectF &zone, const TApparence &a, const QVector<TBarreStade> &barres,
                            const QLocale &locale)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const TDisposition d = disposition(zone, a, barres);
    const QRectF &trace = d.trace;
    const int max = d.maximum;
    const auto x = [&d](double valeur) { return d.abscisse(valeur); };

    // The bands, with their names above them.
    for (int i = 0; i < NombreCategoriesDebit; ++i) {
        const double haut = i == 0 ? max : CategoriesDebit[i - 1].Bas;
        const double bas = std::max(0, CategoriesDebit[i].Bas);
        const QRectF bande(QPointF(x(bas), trace.top()), QPointF(x(haut), trace.bottom()));
        p.fillRect(bande, couleursStades[i]);
        // A band too narrow for its name (a very large value widens the
        // axis) goes without it rather than under its neighbours'.
        p.setFont(a.policeGrasse);
        p.setPen(a.texte);
        const QString nom = QLatin1String(CategoriesDebit[i].Nom);
        if (QFontMetricsF(a.policeGrasse, p.device()).horizontalAdvance(nom) + 2 <= bande.width())
            p.drawText(QRectF(bande.left(), zone.top(), bande.width(), hauteurNomsStades), Qt::AlignCenter, nom);
    }

    // The graduation at the stages' limits and at the axis' end.
    p.setFont(a.police);
    p.setPen(a.texte);
    for (const TGraduation &g : graduations(d, QFontMetricsF(a.police, p.device()), locale)) {
        p.drawLine(QPointF(g.x, trace.bottom()), QPointF(g.x, trace.bottom() + 3));
        if (!g.boite.isEmpty())
            p.drawText(g.boite, Qt::AlignHCenter | Qt::AlignTop, g.texte);
    }

    // The bars, their names and their values.
    for (int i = 0; i < barres.size(); ++i) {
        const TBarreStade &b = barres[i];
        const QRectF ligne = d.rangee(i);
        p.setFont(a.policeGrasse);
        p.setPen(a.texte);
        p.drawText(QRectF(zone.left(), ligne.top(), d.largeurNoms - ecartNom, d.pas), Qt::AlignRight | Qt::AlignVCenter,
                   b.nom);
        p.setFont(a.police);
        if (!b.absence.isEmpty()) {
            p.setPen(a.absence);
            p.drawText(QRectF(trace.left() + 4, ligne.top(), trace.width(), d.pas), Qt::AlignLeft | Qt::AlignVCenter,
                       b.absence);
            continue;
        }
        const QRectF barre = rectangleBarre(d, barres, i);
        p.fillRect(barre, b.couleur);
        p.setPen(a.contourBarre);
        p.drawRect(barre);
        p.setPen(a.texte);
        p.drawText(QRectF(barre.right() + 4, ligne.top(), margeDroite + trace.width(), d.pas),
                   Qt::AlignLeft | Qt::AlignVCenter, b.texte);
    }
    p.restore();
}

// ---------------------------------------------------------------- widget --

TGraphiqueStades::TGraphiqueStades(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAccessibleName(DessinStades::nom(0));
}

DessinStades::TApparence TGraphiqueStades::apparenceEcran()
{
    return {Qt::white, QColor(232, 232, 216), QColor(Palette::Contour), Polices::arial(11), Polices::arial(11, true)};
}

void TGraphiqueStades::setBarres(const QVector<TBarreStade> &barres)
{
    m_barres = barres;
    setAccessibleName(DessinStades::nom(m_barres.size()));
    updateGeometry();
    update();
}

DessinStades::TDisposition TGraphiqueStades::disposition() const
{
    return DessinStades::disposition(QRectF(rect()), apparenceEcran(), m_barres);
}

double TGraphiqueStades::abscisse(double valeur) const
{
    return disposition().abscisse(valeur);
}

QRectF TGraphiqueStades::rectangleBarre(int rangee) const
{
    return DessinStades::rectangleBarre(disposition(), m_barres, rangee);
}

QSize TGraphiqueStades::minimumSizeHint() const
{
    const QSizeF taille(DessinStades::disposition(QRectF(), apparenceEcran(), m_barres).largeurNoms + largeurTraceMin +
                            margeDroite,
                        DessinStades::hauteurMinimale(apparenceEcran(), m_barres.size()));
    return taille.toSize();
}

void TGraphiqueStades::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    DessinStades::dessiner(p, QRectF(rect()), apparenceEcran(), m_barres, QLocale::system());
}
