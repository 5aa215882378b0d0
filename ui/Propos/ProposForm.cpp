// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Propos/ProposForm.h"

#include "ui/commun/Accessibilite.h"
#include "ui/commun/Etiquette.h"
#include "ui/commun/Identite.h"
#include "ui/commun/Palette.h"
#include "ui/commun/Polices.h"
#include "ui/composants/AsUrlLabel.h"
#include "ui/composants/GradPan.h"
#include "ui/composants/TextFader.h"
#include "ui/images/ImagePeinte.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace {
// Character heights at 96 dpi: 10 pt, 12 pt and 16 pt.
constexpr int Px10 = 13;
constexpr int Px12 = 16;
constexpr int Px16 = 21;
} // namespace

TProposForm::TProposForm(QWidget *parent)
    : TFenetreSecondaire(QSize(401, 236), parent)
{
    setObjectName(QStringLiteral("ProposForm"));
    setWindowTitle(QStringLiteral(" A propos"));

    // Created from the bottom of the stacking order to the top.
    Image2 = new TImagePeinte(TImage::EmblemePropos, this);
    Label2 = new QLabel(this);
    Label1 = new QLabel(this);
    AsUrlLabel2 = new TAsUrlLabel(this);
    AsUrlLabel3 = new TAsUrlLabel(this);
    Label4 = new QLabel(this);
    Label5 = new QLabel(this);
    Label6 = new QLabel(this);
    TextFader1 = new TTextFader(this);
    GradPan1 = new TGradPan(this);
    Image1 = new TImagePeinte(TImage::EntetePropos, GradPan1);

    Image2->setGeometry(148, 72, 105, 105);

    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignTop;
    // In pixels; the fonts by their character height.
    const std::pair<QLabel *, TEtiquette> etiquettes[] = {
        {Label2, {"Label2", Identite::Profession, {56, 124, 289, 22}, Px12, false, Qt::white, centre}},
        {Label1, {"Label1", QStringLiteral("E mail :"), {74, 204, 56, 19}, Px12, true, Qt::white, gauche, true}},
        {AsUrlLabel2,
         {"AsUrlLabel2",
          Identite::AdresseCourriel,
          {135, 204, 200, 18},
          Px12,
          false,
          Qt::white,
          Qt::AlignLeft | Qt::AlignVCenter}},
        {AsUrlLabel3, {"AsUrlLabel3", Identite::AdresseWeb, {143, 184, 206, 18}, Px12, false, Qt::white, gauche}},
        {Label4, {"Label4", QStringLiteral("Site Web :"), {60, 184, 77, 19}, Px12, true, Qt::white, gauche, true}},
        {Label5, {"Label5", Identite::Auteur, {56, 100, 289, 22}, Px16, false, Palette::JaunePale, centre}},
        {Label6,
         {"Label6", QStringLiteral("Logiciel développé par le"), {55, 72, 289, 22}, Px12, true, Qt::white, centre}},
    };
    for (const auto &[label, e] : etiquettes) {
        Etiquettes::poser(label, e);
        if (auto *lien = qobject_cast<TAsUrlLabel *>(label)) {
            lien->setCouleur(e.couleur);
            lien->setCouleurSurvol(Palette::Orange);
            // An address longer than its box widens it, up to the window's
            // edge, so that the address is never shown cut off.
            const int largeur = std::max(lien->width(), QFontMetrics(lien->font()).horizontalAdvance(e.texte));
            lien->resize(std::min(largeur, width() - lien->x()), lien->height());
        }
    }
    AsUrlLabel2->setCible(QStringLiteral("mailto:") + Identite::AdresseCourriel);
    AsUrlLabel3->setCible(Identite::AdresseWeb);

    TextFader1->setGeometry(26, 152, 349, 25);
    TextFader1->setFont(Polices::arial(Px10));
    TextFader1->setCouleur(Qt::white);
    TextFader1->setLignes(Identite::Qualifications);
    // A screen reader reads the lines at once rather than one at a time.
    TextFader1->setAccessibleName(Identite::Qualifications.join(QStringLiteral(", ")));

    GradPan1->setGeometry(-6, 0, 414, 64);
    GradPan1->setCouleur(Palette::Bandeau);
    Image1->move(54, 10);

    // The two links from the keyboard, from top to bottom; the pictures
    // only decorate.
    for (TAsUrlLabel *lien : {AsUrlLabel3, AsUrlLabel2})
        lien->setFocusPolicy(Qt::TabFocus);
    setTabOrder(AsUrlLabel3, AsUrlLabel2);
    Label4->setBuddy(AsUrlLabel3);
    Label1->setBuddy(AsUrlLabel2);
    // The credit is read whole by its first line: Orca reads a dialog's
    // captions of three words or more only, and skipped the author's name.
    Label6->setAccessibleName(Identite::LigneCredit);
    Accessibilite::marquerRedite(Label5);
    Accessibilite::marquerDecoration(GradPan1);
    Accessibilite::marquerDecoration(Image2);
}

// The focus is taken after the base class has handled the event, so it replaces any focus given
// there. It happens at every showing, since the window is kept and a link may have had the focus
// when it was last closed.
void TProposForm::showEvent(QShowEvent *event)
{
    TFenetreSecondaire::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}
