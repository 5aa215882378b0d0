// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Impression/QuickReportImage.h"

#include "report/QuickRep/QRChart.h"
#include "report/QuickRep/QRImage.h"
#include "report/QuickRep/QRLabel.h"
#include "ui/commun/Etiquette.h"
#include "ui/commun/Fiche.h"
#include "ui/commun/Identite.h"
#include "ui/commun/MembresNommes.h"
#include "ui/commun/Palette.h"
#include "ui/commun/Polices.h"
#include "ui/graphique/Chart.h"
#include "ui/images/Images.h"

#include <QImage>
#include <QPainter>
#include <QScopeGuard>

#include <utility>
#include <vector>

namespace {

using R = TQuickReportImage;

// The members of the value items, by the items' names.
const TMembreNomme<TQuickReportImage, TQRLabel> membresValeur[] = {
    {"QRLabel2", &R::QRLabel2},   {"QRLabel3", &R::QRLabel3},   {"QRLabel4", &R::QRLabel4},
    {"QRLabel5", &R::QRLabel5},   {"QRLabel40", &R::QRLabel40}, {"QRLabel41", &R::QRLabel41},
    {"QRLabel42", &R::QRLabel42}, {"QRLabel43", &R::QRLabel43}, {"QRLabel8", &R::QRLabel8},
    {"QRLabel10", &R::QRLabel10}, {"QRLabel12", &R::QRLabel12}, {"QRLabel18", &R::QRLabel18},
    {"QRLabel6", &R::QRLabel6},   {"QRLabel44", &R::QRLabel44},
};

// A text item (a colour bar is one without a text), the banner or the chart.
enum class TGenre { Texte, Banniere, Graphique };

// What a text item holds: a fixed text, an entry's value or a result.
enum class TValeur { Aucune, Entree, Resultat, Avertissement };

// One item of DetailBand1: its row, in millimetres from the band's top-left
// corner and in points, and what the sheet knows of it beside.
struct TElement
{
    TGenre genre;
    TEtiquette etiquette;
    QColor fond = Qt::white;          // its box's colour (a bar's)
    TValeur valeur = TValeur::Aucune; // the value items the main window fills
    int rang = -1;                    // among the entries, or the row in Presentations
    // A result's text may run into the blank space at its left, up to the
    // item beside it.
    bool debordAGauche = false;
};

// The warning's ink on paper: the screen's amber, dark enough to read on
// white.
const QColor couleurAvertissement(160, 82, 0);

// The boxes shared by the rows of the table.
constexpr double gaucheLegende = 35.98, largeurLegende = 53.18, hauteurLegende = 5.03;
constexpr double hauteurValeur = 5.29;
constexpr double gaucheSaisie = 114.30, largeurSaisie = 53.18;
constexpr double gaucheMesure = 114.30, largeurMesure = 38.36;
constexpr double gaucheResultat = 122.77, largeurResultat = 27.78;
constexpr double gaucheUnite = 152.40, largeurUnite = 15.08;
constexpr double gaucheLigne = 14.82, largeurLigne = 173.83;
constexpr double hautResultats = 202.94, ecartResultats = 6.35;

// The texts are in the system's window-text colour unless their row gives
// one (black where that would not read on the white paper: TQRLabel).
TElement boiteTexte(const char *nom, const QRectF &place, int points, bool gras, Qt::Alignment alignement,
                    const QString &texte)
{
    return {TGenre::Texte, {nom, texte, place, points, gras, QColor(), alignement}};
}

TElement legende(const char *nom, double haut, const QString &texte, double largeur = largeurLegende)
{
    return boiteTexte(nom, {gaucheLegende, haut, largeur, hauteurLegende}, 12, false, Qt::AlignLeft, texte);
}

TElement valeur(const char *nom, TValeur genre, int rang, double gauche, double haut, double largeur)
{
    TElement a = boiteTexte(nom, {gauche, haut, largeur, hauteurValeur}, 12, true, Qt::AlignRight, QString());
    a.valeur = genre;
    a.rang = rang;
    return a;
}

TElement entree(const char *nom, TRubrique rubrique, double haut)
{
    return valeur(nom, TValeur::Entree, static_cast<int>(rubrique), gaucheSaisie, haut, largeurSaisie);
}

TElement mesure(const char *nom, TRubrique rubrique, double haut)
{
    return valeur(nom, TValeur::Entree, static_cast<int>(rubrique), gaucheMesure, haut, largeurMesure);
}

QString legendeDe(TRubrique r)
{
    return QString::fromUtf8(rubrique(r).legende);
}

QString uniteDe(TRubrique r)
{
    return QString::fromUtf8(rubrique(r).unite);
}

TElement resultat(const char *nom, int rangee, double haut)
{
    TElement a = valeur(nom, TValeur::Resultat, rangee, gaucheResultat, haut, largeurResultat);
    a.debordAGauche = true;
    return a;
}

TElement unite(const char *nom, double haut, const QString &texte)
{
    return boiteTexte(nom, {gaucheUnite, haut, largeurUnite, hauteurValeur}, 12, true, Qt::AlignRight, texte);
}

TElement ligneCentree(const char *nom, double haut, double hauteur, int points, const QString &texte)
{
    return boiteTexte(nom, {gaucheLigne, haut, largeurLigne, hauteur}, points, false, Qt::AlignHCenter, texte);
}

TElement barre(const char *nom, double haut, double hauteur, const QColor &couleur)
{
    TElement a = boiteTexte(nom, {0.26, haut, 13.23, hauteur}, 12, false, Qt::AlignLeft, QString());
    a.fond = couleur;
    return a;
}

TElement element(TGenre genre, const char *nom, const QRectF &place)
{
    return {genre, {nom, QString(), place, 12}};
}

// Every item of the band, in printing order: a later item covers an earlier
// one (the banner covers the top 0.53 mm of the title, each unit box the last
// 0.26 mm of its measurement value).
std::vector<TElement> elements()
{
    std::vector<TElement> a = {
        barre("QRLabel20", 0.00, 40.48, QColor(182, 99, 105)),
        barre("QRLabel24", 42.33, 235.21, QColor(Palette::BrunFonce)),
        ligneCentree("QRLabel26", 27.25, 7.41, 18, QStringLiteral("Calcul de la clairance de la créatinine")),
        element(TGenre::Banniere, "QRImage2", {40.22, 4.23, 123.03, 23.55}),

        legende("QRLabel14", 44.19, legendeDe(TRubrique::Nom)),
        entree("QRLabel2", TRubrique::Nom, 44.19),
        legende("QRLabel15", 50.54, legendeDe(TRubrique::Prenom)),
        entree("QRLabel3", TRubrique::Prenom, 50.54),
        legende("QRLabel16", 56.89, legendeDe(TRubrique::Naissance)),
        entree("QRLabel4", TRubrique::Naissance, 56.89),
        legende("QRLabel17", 63.24, legendeDe(TRubrique::Examen)),
        entree("QRLabel5", TRubrique::Examen, 63.24),
        legende("QRLabel36", 69.59, legendeDe(TRubrique::Sexe)),
        entree("QRLabel40", TRubrique::Sexe, 69.59),
        legende("QRLabel37", 75.94, legendeDe(TRubrique::Peau)),
        entree("QRLabel41", TRubrique::Peau, 75.94),

        element(TGenre::Graphique, "QRChart1", {35.72, 81.23, 131.50, 99.75}),

        legende("QRLabel38", 181.77, legendeDe(TRubrique::Poids)),
        mesure("QRLabel42", TRubrique::Poids, 181.77),
        unite("QRLabel19", 181.77, uniteDe(TRubrique::Poids)),
        legende("QRLabel39", 188.12, legendeDe(TRubrique::Creatinine)),
        mesure("QRLabel43", TRubrique::Creatinine, 188.12),
        unite("QRLabel33", 188.12, uniteDe(TRubrique::Creatinine)),

        boiteTexte("QRLabel25", {gaucheLegende, 195.26, 54.77, hauteurValeur}, 12, true, Qt::AlignLeft,
                   QStringLiteral("Clairance de la créatinine")),
    };
    // One row per estimator, 6.35 mm apart.
    for (int i = 0; i < NombrePresentations; ++i) {
        const TPresentationEstimateur &e = Presentations[i];
        const double haut = hautResultats + i * ecartResultats;
        a.push_back(legende(e.rapportLegende, haut, QString::fromUtf8(e.nomImprime), e.largeurRapportLegende));
        a.push_back(resultat(e.rapportValeur, i, haut));
        a.push_back(unite(e.rapportUnite, haut, QString::fromUtf8(UniteClairance)));
    }
    // The warning of the results, when there is one, in the free space under
    // them; nothing of the page moves for it, nothing is drawn without it.
    TElement avertissement = ligneCentree("QRLabel44", hautResultats + NombrePresentations * ecartResultats + 3.0,
                                          hauteurValeur, 11, QString());
    avertissement.etiquette.gras = true;
    avertissement.etiquette.couleur = couleurAvertissement;
    avertissement.valeur = TValeur::Avertissement;
    a.push_back(avertissement);
    a.push_back(ligneCentree("QRLabel11", 264.32, hauteurLegende, 12, Identite::LigneCredit));
    a.push_back(ligneCentree("QRLabel13", 269.88, hauteurLegende, 12, Identite::LigneVersion));
    return a;
}

bool chevauchent(double debutA, double finA, double debutB, double finB)
{
    constexpr double jeu = 1e-6;
    return debutA < finB - jeu && debutB < finA - jeu;
}

// The room a value's text may take when it does not fit its box: the blank
// space no other item of the band uses. First, for a result, the box widened
// left up to the nearest item beside it; then grown down to the nearest item
// below that shares some of its width, or to the band's bottom.
QRectF placeLibre(const TQRBand &bande, const TQRItem &valeur, bool versLaGauche)
{
    constexpr double jeu = 1e-6;
    QRectF place = valeur.box();
    const std::vector<const TQRItem *> autres = bande.items();
    if (versLaGauche) {
        double gauche = 0;
        for (const TQRItem *autre : autres) {
            const QRectF b = autre->box();
            if (autre != &valeur && b.right() <= place.left() + jeu &&
                chevauchent(b.top(), b.bottom(), place.top(), place.bottom()))
                gauche = qMax(gauche, b.right());
        }
        place.setLeft(gauche);
    }
    double bas = bande.size().height();
    for (const TQRItem *autre : autres) {
        const QRectF b = autre->box();
        if (autre != &valeur && b.top() >= place.bottom() - jeu &&
            chevauchent(b.left(), b.right(), place.left(), place.right()))
            bas = qMin(bas, b.top());
    }
    place.setBottom(bas);
    return place;
}

} // namespace

TQuickReportImage::TQuickReportImage(QObject *parent)
    : TQuickRep(parent)
{
    setObjectName(QStringLiteral("QuickReportImage"));
    ReportTitle = QStringLiteral(" Aperçu avant impression");
    Page = TQRPage{};

    DetailBand1 = createDetail(QStringLiteral("DetailBand1"), QSizeF(189.97, 286.28));
    for (const TElement &a : elements()) {
        const TEtiquette &e = a.etiquette;
        const QString nom = QString::fromLatin1(e.nom);
        switch (a.genre) {
        case TGenre::Texte: {
            TQRLabel *label =
                DetailBand1->add<TQRLabel>(nom, e.place, Polices::arialPoints(e.taille, e.gras), e.alignement, e.texte);
            label->setColor(a.fond);
            if (e.couleur.isValid())
                label->setFontColor(e.couleur);
            if (a.valeur == TValeur::Entree)
                m_entrees.at(a.rang) = label;
            if (a.valeur == TValeur::Resultat)
                m_resultats.at(a.rang) = label;
            if (TQRLabel *TQuickReportImage::*membre = membreNomme(membresValeur, e.nom))
                this->*membre = label;
            break;
        }
        case TGenre::Banniere:
            QRImage2 = DetailBand1->add<TQRImage>(nom, e.place, [](QPainter &p, const QRectF &cible) {
                // The banner goes on paper as its rendering at two pixels per
                // design pixel (192 dpi, the picture being 465 × 89 at 96 dpi):
                // as sharp as the page needs, and a fifth of the cost of its
                // raised letters written out as paths.
                static const QImage banniere =
                    TImages::image(TImage::BanniereRapport, 2.0).convertToFormat(QImage::Format_RGB32);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(cible, banniere);
            });
            break;
        case TGenre::Graphique:
            QRChart1 = DetailBand1->add<TQRChart>(nom, e.place, QStringLiteral("QRDBChart1"));
            break;
        }
    }
    // A typed text too wide for its box is set smaller, then wrapped into the
    // blank space below it: nothing of it is lost, nothing drawn over another
    // item.
    for (const TElement &a : elements()) {
        if (a.valeur != TValeur::Aucune) {
            TQRLabel *label = a.valeur == TValeur::Entree     ? m_entrees.at(a.rang)
                              : a.valeur == TValeur::Resultat ? m_resultats.at(a.rang)
                                                              : QRLabel44;
            label->setPlace(placeLibre(*DetailBand1, *label, a.debordAGauche));
        }
    }

    OnNeedData = [this](TQuickRep *Sender, bool &MoreData) { QuickRepNeedData(Sender, MoreData); };
}

TQuickReportImage::~TQuickReportImage() = default;

void TQuickReportImage::QuickRepNeedData(TQuickRep *Sender, bool &MoreData)
{
    Q_UNUSED(Sender);
    Q_UNUSED(MoreData);
    // The chart as it stood when the value items were filled, when it was
    // taken then; otherwise the screen's own.
    TChart *Chart1 = m_graphiqueFige ? m_graphiqueFige.get() : m_chart1.data();
    if (!Chart1)
        return;
    // The screen chart gets its own colours back, as the main window set
    // them, even if the copy fails.
    const QColor panneauEcran = Chart1->panelColor();
    const QColor categoriesEcran = Chart1->bottomAxisLabelColor();
    const auto remettre = qScopeGuard([Chart1, panneauEcran, categoriesEcran] {
        Chart1->setPanelColor(panneauEcran);
        Chart1->setBottomAxisLabelColor(categoriesEcran);
    });
    Chart1->setPanelColor(Qt::white);
    Chart1->setBottomAxisLabelColor(Qt::black);
    CopyChartToReport(Chart1, QRChart1);
}

void TQuickReportImage::CopyChartToReport(const TChart *Source, TQRChart *Target)
{
    copierGraphique(*Source, *Target->Chart());
}

void TQuickReportImage::copierGraphique(const TChart &source, TChart &copie)
{
    copie.removeAllSeries();
    copie.assignSettings(source);
    for (int i = 0; i < source.seriesCount(); ++i)
        copie.addSeries(source.series(i)->clone());
}

void TQuickReportImage::figerGraphique()
{
    if (!m_chart1) {
        m_graphiqueFige.reset();
        return;
    }
    if (!m_graphiqueFige)
        m_graphiqueFige = std::make_unique<TChart>();
    copierGraphique(*m_chart1, *m_graphiqueFige);
}
