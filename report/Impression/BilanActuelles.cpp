// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Impression/BilanActuelles.h"

#include "report/QuickRep/QRImage.h"
#include "report/QuickRep/QRLabel.h"
#include "ui/CLabels/OH_SymbLabel.h"
#include "ui/commun/Palette.h"
#include "ui/commun/Polices.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The window's drawings, in its pixels: the width the chart and the
// equations are drawn at, the equations' line.
constexpr double largeurDessin = 674.0;
constexpr double hauteurLigneEquation = 14.0;

// The parts' sizes on paper, in mm.
constexpr double hautTitre = 0.0, hauteurTitre = 8.0;
constexpr double hautFilet = 9.0, hauteurFilet = 0.6;
constexpr double hautPatient = 12.0;
constexpr double hauteurLignePatient = 4.5;
constexpr double largeurColonnePatient = 95.0;
constexpr double hauteurLigne = 4.0;
constexpr double hauteurRemarque = 4.5;
constexpr double hauteurGraphiqueMax = 56.0, hauteurGraphiqueMin = 30.0;
constexpr double hauteurGrille = 38.0, largeurGrille = 140.0;
constexpr double ecart = 2.5;
// The equations at the window's size scaled to the page's width, smaller
// when the page would not hold them, down to this (mm a window pixel).
constexpr double echelleEquationsMin = 0.2;

// The lines a line of the window takes on the page's width, in the font of
// the page's lines, measured at the PDF's resolution.
int lignesRemarque(const QString &texte)
{
    QImage surface(1, 1, QImage::Format_RGB32);
    surface.setDotsPerMeterX(qRound(1200 / 0.0254));
    surface.setDotsPerMeterY(qRound(1200 / 0.0254));
    const double mm = QFontMetricsF(Polices::arialPoints(9.5, true), &surface).horizontalAdvance(texte) * 25.4 / 1200;
    return std::clamp(static_cast<int>(std::ceil(mm / (TBilanActuelles::Largeur - 1.0))), 1, 3);
}

// Draws `dessin`, made for `taille` in the window's pixels, scaled into
// `cible` (the device's pixels) at the largest size that keeps its shape,
// from the top-left corner.
void aLEchelle(QPainter &p, const QRectF &cible, const QSizeF &taille,
               const std::function<void(QPainter &, const QRectF &)> &dessin)
{
    const double echelle = std::min(cible.width() / taille.width(), cible.height() / taille.height());
    p.save();
    p.translate(cible.topLeft());
    p.scale(echelle, echelle);
    dessin(p, QRectF(QPointF(0, 0), taille));
    p.restore();
}

} // namespace

TBilanActuelles::TBilanActuelles(QObject *parent)
    : TQuickRep(parent)
    , m_typographe(std::make_unique<TOH_SymbLabel>())
{
    setObjectName(QStringLiteral("BilanActuelles"));
    ReportTitle = QStringLiteral("Équations actuelles");
    Page = TQRPage{};
    // The window's lines' fonts, in black.
    m_typographe->setFont(Polices::arial(11));
    m_typographe->setSmallFont(Polices::arial(8), Qt::black);
    m_typographe->setFontColor(Qt::black);
    setContenu({});
}

TBilanActuelles::~TBilanActuelles() = default;

DessinStades::TApparence TBilanActuelles::apparenceStades()
{
    return {Qt::black, QColor(90, 90, 90), Qt::black, Polices::arial(11), Polices::arial(11, true)};
}

DessinGrille::TApparence TBilanActuelles::apparenceGrille()
{
    return {Qt::black, Qt::black, Polices::arial(11), Polices::arial(11, true)};
}

QSizeF TBilanActuelles::tailleGrille()
{
    return DessinGrille::tailleMinimale(apparenceGrille()) + QSizeF(60, 24);
}

void TBilanActuelles::setContenu(const TContenuBilan &contenu)
{
    if (printing())
        return;
    m_contenu = contenu;
    TQRBand *bande = createDetail(QStringLiteral("DetailBand1"), QSizeF(Largeur, Hauteur));
    const auto texte = [bande](const QString &nom, const QRectF &boite, qreal points, bool gras,
                               Qt::Alignment alignement, const QString &t) {
        return bande->add<TQRLabel>(nom, boite, Polices::arialPoints(points, gras), alignement | Qt::AlignVCenter, t);
    };

    texte(QStringLiteral("Titre"), {0, hautTitre, Largeur, hauteurTitre}, 15, true, Qt::AlignLeft,
          QStringLiteral("Équations actuelles : bilan de la fonction rénale"));
    bande->add<TQRLabel>(QStringLiteral("Filet"), QRectF(0, hautFilet, Largeur, hauteurFilet), Polices::arialPoints(8))
        ->setColor(QColor(Palette::Bandeau)); // the window's title band, on paper the rule

    // The patient, in two columns: the first half of the rows at the left.
    const int n = contenu.patient.size();
    const int parColonne = (n + 1) / 2;
    for (int i = 0; i < n; ++i) {
        const TLigneBilan &l = contenu.patient[i];
        const double x = i < parColonne ? 0.0 : largeurColonnePatient;
        const double y = hautPatient + (i % std::max(1, parColonne)) * hauteurLignePatient;
        const QString nom = QStringLiteral("Patient%1").arg(i);
        texte(nom + QStringLiteral("Legende"), {x, y, 36, hauteurLignePatient}, 10, false, Qt::AlignLeft, l.legende);
        texte(nom + QStringLiteral("Valeur"), {x + 36, y, 40, hauteurLignePatient}, 10, true, Qt::AlignLeft, l.valeur);
        texte(nom + QStringLiteral("Unite"), {x + 77, y, 18, hauteurLignePatient}, 10, false, Qt::AlignLeft, l.unite);
    }
    double y = hautPatient + parColonne * hauteurLignePatient + ecart;

    // The window's rows.
    for (int i = 0; i < contenu.lignes.size(); ++i) {
        const TLigneBilan &l = contenu.lignes[i];
        const QString nom = QStringLiteral("Ligne%1").arg(i);
        texte(nom + QStringLiteral("Legende"), {0, y, 82, hauteurLigne}, 9, false, Qt::AlignLeft, l.legende);
        texte(nom + QStringLiteral("Valeur"), {82, y, 30, hauteurLigne}, 9, true, Qt::AlignRight, l.valeur);
        texte(nom + QStringLiteral("Unite"), {115, y, Largeur - 115, hauteurLigne}, 9, false, Qt::AlignLeft, l.unite);
        y += hauteurLigne;
    }
    y += ecart;

    // What follows the chart, to give the chart the room that is left, and
    // the equations theirs when even the chart's least height leaves them
    // too little.
    const double lignesEquations = contenu.equations.size() * hauteurLigneEquation;
    double hauteurRemarques = 0.0;
    for (const QString &r : contenu.remarques)
        hauteurRemarques += lignesRemarque(r) * hauteurRemarque;
    const double avantEquations = hauteurRemarques + ecart + (contenu.grille ? hauteurGrille + ecart : 0.0);
    const double echelleEquations =
        std::clamp((Hauteur - y - hauteurGraphiqueMin - ecart - avantEquations) / std::max(1.0, lignesEquations),
                   echelleEquationsMin, Largeur / largeurDessin);
    const double hauteurEquations = lignesEquations * echelleEquations;
    const double hauteurChart =
        std::clamp(Hauteur - y - avantEquations - hauteurEquations - ecart, hauteurGraphiqueMin, hauteurGraphiqueMax);
    const QVector<TBarreStade> barres = contenu.barres;
    // Drawn at the window's width, and never less tall than its bars need
    // (a line of its names' font a bar): a short box takes it smaller, whole.
    const double logique = std::max(hauteurChart * largeurDessin / Largeur,
                                    DessinStades::hauteurMinimale(apparenceStades(), static_cast<int>(barres.size())));
    m_tailleGraphique = QSizeF(largeurDessin, logique);
    bande->add<TQRImage>(QStringLiteral("Graphique"), QRectF(0, y, Largeur, hauteurChart),
                         [barres, logique](QPainter &p, const QRectF &cible) {
                             aLEchelle(
                                 p, cible, QSizeF(largeurDessin, logique), [&barres](QPainter &pp, const QRectF &zone) {
                                     DessinStades::dessiner(pp, zone, apparenceStades(), barres, QLocale::system());
                                 });
                         });
    y += hauteurChart + ecart;

    // Each line of the window whole: a long one takes the lines it needs.
    for (int i = 0; i < contenu.remarques.size(); ++i) {
        const double hauteur = lignesRemarque(contenu.remarques[i]) * hauteurRemarque;
        texte(QStringLiteral("Remarque%1").arg(i), {0, y, Largeur, hauteur}, 9.5, true, Qt::AlignLeft,
              contenu.remarques[i]);
        y += hauteur;
    }
    y += ecart;

    if (contenu.grille) {
        const DessinGrille::TContenu grille = *contenu.grille;
        const QSizeF taille = tailleGrille();
        bande->add<TQRImage>(QStringLiteral("Grille"), QRectF(0, y, largeurGrille, hauteurGrille),
                             [grille, taille](QPainter &p, const QRectF &cible) {
                                 aLEchelle(p, cible, taille, [&grille](QPainter &pp, const QRectF &zone) {
                                     DessinGrille::dessiner(pp, zone, apparenceGrille(), grille);
                                 });
                             });
        y += hauteurGrille + ecart;
    }

    // The equations, typeset as the window's lines, in black.
    const QStringList equations = contenu.equations;
    const TOH_SymbLabel *typographe = m_typographe.get();
    bande->add<TQRImage>(QStringLiteral("Equations"), QRectF(0, y, largeurDessin * echelleEquations, hauteurEquations),
                         [equations, typographe](QPainter &p, const QRectF &cible) {
                             aLEchelle(
                                 p, cible, QSizeF(largeurDessin, equations.size() * hauteurLigneEquation),
                                 [&](QPainter &pp, const QRectF &) {
                                     for (int i = 0; i < equations.size(); ++i) {
                                         const TRectBalisage ligne{0, int(i * hauteurLigneEquation), int(largeurDessin),
                                                                   int((i + 1) * hauteurLigneEquation)};
                                         const TRectBalisage boite =
                                             typographe->MarkupBox(equations[i], ligne, Qt::AlignLeft | Qt::AlignTop);
                                         typographe->DrawRuns(pp, equations[i], boite, QColor(Qt::black));
                                     }
                                 });
                         });
}
