// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formules/FormuleForm.h"

#include "ui/CLabels/OHSymbLabel.h"
#include "ui/commun/Accessibilite.h"
#include "ui/commun/Etiquette.h"
#include "ui/commun/MembresNommes.h"
#include "ui/commun/Palette.h"
#include "ui/commun/Polices.h"
#include "ui/commun/PresentationEstimateurs.h"
#include "ui/composants/GradPan.h"
#include "ui/images/ImagePeinte.h"

#include <QLabel>

#include <utility>

namespace {

const QRgb Blanc = qRgb(255, 255, 255);
using Palette::BrunFonce;
using Palette::JaunePale;
using Palette::Orange;
using Palette::VertGris;

const Qt::Alignment GaucheHaut = Qt::AlignLeft | Qt::AlignTop;
const Qt::Alignment GaucheCentre = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment DroiteHaut = Qt::AlignRight | Qt::AlignTop;
const Qt::Alignment DroiteCentre = Qt::AlignRight | Qt::AlignVCenter;

// One label of the sheet: its row, in pixels, and its member, a plain
// label's (if it has one) or a symbol label's.
struct TEtiquetteMembre
{
    TEtiquette etiquette;
    QLabel *TFormuleForm::*label = nullptr;
    TOHSymbLabel *TFormuleForm::*symbole = nullptr;
};

using F = TFormuleForm;

// The members of the estimators' titles, by the titles' names.
const TMembreNomme<TFormuleForm, QLabel> membresTitre[] = {
    {"Label20", &F::Label20}, {"Label1", &F::Label1}, {"Label2", &F::Label2},
    {"Label3", &F::Label3},   {"Label4", &F::Label4},
};

// The title of the estimator of that row of Presentations, 56 pixels below
// the one before.
TEtiquetteMembre titre(int rangee)
{
    const TPresentationEstimateur &e = Presentations[rangee];
    return {{e.titreFormules, QString::fromUtf8(e.nomImprime), QRect(26, 135 + 56 * rangee, e.largeurTitreFormules, 20),
             11, true, Blanc, GaucheCentre},
            membreNomme(membresTitre, e.titreFormules)};
}

// In stacking order, bottom first: each estimator's title, then its
// formulas.
const TEtiquetteMembre etiquettes[] = {
    {{"Label5", "Calcul de la clairance de la créatinine", QRect(23, 100, 394, 22), 21, false, JaunePale, GaucheHaut},
     &F::Label5},
    titre(0),
    {{"Label6", "Clairance Hommes = 27 - ( 0,173 x Age ) x Poids x 0,07 / Créatinine", QRect(24, 152, 545, 19), 16,
      true, Blanc, GaucheCentre},
     &F::Label6},
    {{"Label15", "Clairance Femmes = 25 - ( 0,175 x Age ) x Poids x 0,07 / Créatinine", QRect(24, 168, 545, 19), 16,
      true, Blanc, GaucheCentre},
     &F::Label15},
    titre(1),
    {{"Label17", "Clairance Hommes = Poids x ( 140 - Age ) / 7,2 x Créatinine", QRect(24, 208, 465, 19), 16, true,
      Blanc, GaucheCentre},
     &F::Label17},
    {{"Label7", "Clairance Femmes = 0,85 x Poids x ( 140 - Age ) / 7,2 x Créatinine", QRect(24, 224, 505, 19), 16, true,
      Blanc, GaucheCentre},
     &F::Label7},
    titre(2),
    {{"OHSymbLabel4", "$Clairance Hommes = 89,4 x Créatinine $>- 1,2 $x ( 55 - Age ) x ( 0,447 x Créatinine $>- 1,1 $)",
      QRect(24, 264, 649, 27), 16, true, Blanc, GaucheCentre},
     nullptr,
     &F::OHSymbLabel4},
    {{"OHSymbLabel1", "$Clairance Femmes = 60 x Créatinine $>- 1,1 $x ( 56 - Age ) x ( 0,3 x Créatinine $>- 1,1 $)",
      QRect(24, 280, 593, 27), 16, true, Blanc, GaucheCentre},
     nullptr,
     &F::OHSymbLabel1},
    titre(3),
    {{"Label11", "Unités de mesure", QRect(548, 308, 149, 22), 19, false, JaunePale, DroiteHaut, true}, &F::Label11},
    {{"Label8", "Clairance Hommes = ( 100 / Créatinine ) - 12", QRect(24, 320, 353, 19), 16, true, Blanc, GaucheCentre},
     &F::Label8},
    {{"Label9", "Age : ans", QRect(486, 328, 211, 22), 16, true, VertGris, DroiteCentre}, &F::Label9},
    {{"Label10", "Clairance Femmes = ( 80 / Créatinine ) - 7", QRect(24, 336, 321, 19), 16, true, Blanc, GaucheCentre},
     &F::Label10},
    {{"Label13", "Poids : kg", QRect(486, 347, 211, 22), 16, true, VertGris, DroiteCentre}, &F::Label13},
    titre(4),
    {{"Label14", "Créatinine : mg/l ou mg/dl", QRect(486, 365, 211, 22), 16, true, VertGris, DroiteCentre},
     &F::Label14},
    {{"OHSymbLabel2", "$Clairance Hommes = 186,3 x Créatinine $>- 1,154 $x Age $>- 0,203", QRect(24, 376, 465, 27), 16,
      true, Blanc, GaucheCentre},
     nullptr,
     &F::OHSymbLabel2},
    {{"Label12", "Clairance : ml/min", QRect(486, 384, 211, 22), 16, true, VertGris, DroiteCentre}, &F::Label12},
    {{"OHSymbLabel3", "$Clairance Femmes = 0,742 x 186,3 x Créatinine $>- 1,154 $x Age $>- 0,203",
      QRect(24, 392, 505, 27), 16, true, Blanc, GaucheCentre},
     nullptr,
     &F::OHSymbLabel3},
    {{"OHSymbLabel7", "Clairance Noirs = Clairance Hommes ou Femmes x 1,210 ", QRect(24, 410, 441, 25), 16, true,
      BrunFonce, GaucheCentre},
     nullptr,
     &F::OHSymbLabel7},
    {{"Label16", "La clairance de la créatinine est de 100 à 140 ml/min chez l' adulte", QRect(23, 436, 642, 22), 19,
      false, Orange, GaucheHaut},
     &F::Label16},
};

// The extra fonts of the five symbol labels.
void poserPolicesSymboles(TOHSymbLabel *label)
{
    label->setSmallFont(Polices::arial(12, true), Palette::JauneVif);
    label->setStrongFont(Polices::arial(19, true), Qt::black);
    label->setSymbolFont(Polices::symbol(19, true), Qt::blue);
}

} // namespace

TFormuleForm::TFormuleForm(QWidget *parent)
    : TFenetreSecondaire(QSize(722, 490), parent)
{
    setObjectName(QStringLiteral("FormuleForm"));

    GradPan1 = new TGradPan(this);
    GradPan1->setObjectName(QStringLiteral("GradPan1"));
    GradPan1->setCouleur(Palette::Bandeau);
    GradPan1->setGeometry(0, 0, 722, 85);
    Image1 = new TImagePeinte(TImage::EnteteFormules, GradPan1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(177, 10);

    Image2 = new TImagePeinte(TImage::FondFormules, this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->move(201, 130);
    setAccessibleName(QStringLiteral("Formules"));
    Accessibilite::marquerDecoration(GradPan1);
    Accessibilite::marquerDecoration(Image2);

    for (const auto &[etiquette, membre, symbole] : etiquettes) {
        if (symbole) {
            auto *label = new TOHSymbLabel(this);
            label->setAutoSize(false);
            label->setTransparent(true);
            poserPolicesSymboles(label);
            this->*symbole = Etiquettes::poser(label, etiquette);
        } else {
            QLabel *label = Etiquettes::poser(new QLabel(this), etiquette);
            if (membre)
                this->*membre = label;
        }
    }
}
