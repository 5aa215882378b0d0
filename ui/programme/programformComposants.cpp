// SPDX-License-Identifier: GPL-3.0-or-later
// The window's components, each at its place with its settings as designed,
// the Tab order and the names screen readers say; the handlers are in
// programform.cpp.
#include "ui/programme/programform.h"

#include "core/TexteClairance.h"
#include "report/Impression/BilanActuelles.h"
#include "report/Impression/QuickReportImage.h"
#include "ui/Propos/ProposForm.h"
#include "ui/actuelles/ActuellesForm.h"
#include "ui/champs/FlatComboBox.h"
#include "ui/champs/FlatEdit.h"
#include "ui/champs/FlatMaskEdit.h"
#include "ui/champs/FlatSpinEditInteger.h"
#include "ui/commun/Accessibilite.h"
#include "ui/commun/Boites.h"
#include "ui/commun/Etiquette.h"
#include "ui/commun/Horloge.h"
#include "ui/commun/Identite.h"
#include "ui/commun/MembresNommes.h"
#include "ui/commun/Palette.h"
#include "ui/commun/Polices.h"
#include "ui/commun/PresentationEstimateurs.h"
#include "ui/composants/AsUrlLabel.h"
#include "ui/composants/GradPan.h"
#include "ui/formules/FormuleForm.h"
#include "ui/graphique/BarSeries.h"
#include "ui/graphique/Chart.h"
#include "ui/images/BoutonImage.h"
#include "ui/images/ImagePeinte.h"
#include "ui/programme/DossierPatient.h"
#include "ui/programme/EtatFenetre.h"
#include "ui/programme/ReglagesLocaux.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QShortcut>
#include <QShowEvent>
#include <QWheelEvent>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Also given to the chart's panel and back in creerGraphique, so that the chart shows no frame
// against the window; change the two together.
const QColor couleurFenetre(Palette::BrunFonce);
// Must stay defined above etiquettesEntrees: globals of one file are initialised in the order they
// are written, and the row of Label11 reads this colour. The combo boxes and the spin fields take
// it as well.
const QColor couleurListes(Palette::JaunePale);
const QColor couleurPied(255, 255, 232);
const QColor couleurSurvolLien(Palette::JauneVif);
// As the About window's links: white, and this colour under the pointer.
const QColor couleurSurvolLienActuelles(Palette::Orange);

using P = Tprogramform;

// Every caption of the window, its row in pixels, and the member it is
// reached by.
struct TEtiquetteMembre
{
    // Where creer in creerLegendes stores the label it has made. It may be null: the label is then
    // created and placed all the same, and no member points to it.
    QLabel *Tprogramform::*membre;
    TEtiquette etiquette;
};

// Also the alignment of the AsUrlLabel2 link, which stands at the same left edge as the captions,
// 34.
constexpr Qt::Alignment aGauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment aDroite = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment auCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// Above the estimators' rows, then below them.
const TEtiquetteMembre etiquettesEntrees[] = {
    {&P::Label3, {"Label3", rubrique(TRubrique::Nom).legende, QRect(34, 127, 63, 20), 11, false, Qt::white, aGauche}},
    {&P::Label39,
     {"Label39", rubrique(TRubrique::Prenom).legende, QRect(34, 151, 99, 20), 11, false, Qt::white, aGauche}},
    {&P::Label40,
     {"Label40", rubrique(TRubrique::Naissance).legende, QRect(34, 175, 99, 20), 11, false, Qt::white, aGauche}},
    {&P::Label2,
     {"Label2", rubrique(TRubrique::Examen).legende, QRect(34, 199, 99, 20), 11, false, Qt::white, aGauche}},
    {&P::Label18,
     {"Label18", rubrique(TRubrique::Sexe).legende, QRect(34, 231, 127, 20), 11, false, Qt::white, aGauche}},
    {&P::Label19,
     {"Label19", rubrique(TRubrique::Peau).legende, QRect(34, 255, 99, 20), 11, false, Qt::white, aGauche}},
    {&P::Label24,
     {"Label24", rubrique(TRubrique::Poids).legende, QRect(34, 279, 99, 20), 11, false, Qt::white, aGauche}},
    {&P::Label6, {"Label6", rubrique(TRubrique::Poids).unite, QRect(196, 279, 33, 20), 11, false, Qt::white, aDroite}},
    {&P::Label32,
     {"Label32", rubrique(TRubrique::Creatinine).legende, QRect(34, 303, 99, 20), 11, false, Qt::white, aGauche}},
    {&P::Label7,
     {"Label7", rubrique(TRubrique::Creatinine).unite, QRect(196, 303, 33, 20), 11, false, Qt::white, aDroite}},
    {&P::Label11,
     {"Label11", "Calcul de la clairance de la créatinine", QRect(34, 327, 247, 20), 11, true, couleurListes, aGauche}},
};

// The captions start at 168, just where the icons end (top 120, height 48). Their left edges go by
// steps of 56 like those of the icons in creerBarreOutils, so moving a button means changing both
// tables.
const TEtiquetteMembre etiquettesBarreOutils[] = {
    {&P::Label30, {"Label30", "Nouveau", QRect(401, 168, 57, 18), 11, false, Qt::white, auCentre}},
    {&P::Label29, {"Label29", "Calculer", QRect(457, 168, 57, 18), 11, false, Qt::white, auCentre}},
    {&P::Label12, {"Label12", "Imprimer", QRect(513, 168, 55, 18), 11, false, Qt::white, auCentre}},
    {&P::Label27, {"Label27", "Formules", QRect(569, 168, 55, 18), 11, false, Qt::white, auCentre}},
    {&P::Label25, {"Label25", "A propos", QRect(625, 168, 55, 18), 11, false, Qt::white, auCentre}},
    {&P::Label26, {"Label26", "Quitter", QRect(681, 168, 55, 18), 11, false, Qt::white, auCentre}},
};

// The members of the estimators' components, by the components' names.
template<class T>
using TMembre = TMembreNomme<Tprogramform, T>;

// Presentations gives its labels as names; this table turns a name into the member to fill. An
// estimator whose labels are not listed here still gets them on the window, since creer accepts a
// null member, but no member reaches them.
const TMembre<QLabel> membresLegende[] = {
    {"Label17", &P::Label17}, {"Label13", &P::Label13}, {"Label20", &P::Label20}, {"Label10", &P::Label10},
    {"Label4", &P::Label4},   {"Label21", &P::Label21}, {"Label22", &P::Label22}, {"Label23", &P::Label23},
    {"Label28", &P::Label28}, {"Label31", &P::Label31}, {"Label15", &P::Label15}, {"Label16", &P::Label16},
    {"Label8", &P::Label8},   {"Label5", &P::Label5},   {"Label9", &P::Label9},
};
// The same lookup for the result fields. Code that goes through all the results uses
// m_etat->champsResultat, which is filled whether or not a name is found here.
const TMembre<TFlatEdit> membresResultat[] = {
    {"EDITBJORNSSON", &P::EDITBJORNSSON}, {"EDITCOCKCROFT", &P::EDITCOCKCROFT}, {"EDITGATES", &P::EDITGATES},
    {"EDITJELLIFFE", &P::EDITJELLIFFE},   {"EDITLEVEY", &P::EDITLEVEY},
};

// The estimators' rows, 24 pixels apart.
constexpr int hautEstimateurs = 351;
// Captions and result fields both compute their top as hautEstimateurs + i * ecartEstimateurs,
// which keeps them on one line: row 2 is at 351 + 2 * 24 = 399. A sixth row would start at 471 and
// run into the link placed at 474 in creerPied.
constexpr int ecartEstimateurs = 24;
// In the Tab order the chart follows the first two results.
constexpr int resultatsAvantGraphique = 2;

// The toolbar: icon, picture, left edge, command and its shortcut.
struct Commande
{
    // The two member pointers say where creerBarreOutils stores the button and the shortcut it
    // creates for this row.
    TBoutonImage *Tprogramform::*icone;
    QShortcut *Tprogramform::*raccourci;
    const char *nom;
    TImage image;
    int gauche;
    const char *libelle;
    const char *touches;
    // One handler for both the click and the keys. If null, the button is made without any
    // connection, no shortcut is created and the raccourci member is left untouched.
    void (Tprogramform::*gestionnaire)();
};

// The fields run from 248 to 353: they start after the units, which end at 196 + 33 = 229, and
// stop short of the chart, which begins at 360.
constexpr int largeurChamp = 105;
constexpr int gaucheChamps = 248;

// For texts that may hold accents, such as the estimators' captions. Object names go through
// QLatin1String instead, which would garble an accented letter written in UTF-8, so those names
// must stay plain ASCII.
QString utf8(const char *texte)
{
    return QString::fromUtf8(texte);
}

} // namespace

// The order of the steps matters. The creer functions fill the members and m_etat, which
// ordonnerTabulation and nommerPourAccessibilite then read. The starting values are set in
// creerChamps before montrerPeremption is connected, so they do not trigger it.
Tprogramform::Tprogramform(TBoites &boites, const THorloge &horloge, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_boites(boites)
    , m_horloge(horloge)
    , m_etat(std::make_unique<TEtat>())
{
    Accessibilite::presenterFenetre(this, QAccessible::Window);
    setObjectName(QStringLiteral("programform"));
    setWindowTitle(Identite::TitreApplication);
    // Components are placed by fixed coordinates, with no layout to move them, so the size is
    // fixed too. The chart, for one, ends exactly at the right edge: 360 + 409 = 769.
    setFixedSize(769, 566);
    setFont(Polices::msSansSerif(11));
    QPalette p = palette();
    p.setColor(QPalette::Window, couleurFenetre);
    setPalette(p);
    setAutoFillBackground(true);

    GradPan1 = new TGradPan(this);
    GradPan1->setObjectName(QStringLiteral("GradPan1"));
    // width() is already 769 here because setFixedSize was called above; placed before that call,
    // the band would take the widget's default width.
    GradPan1->setGeometry(0, 0, width(), 105);
    GradPan1->setCouleur(Palette::Bandeau);
    // A child of the band, not of the window: its position is counted from the band's corner.
    Image1 = new TImagePeinte(TImage::EnteteProgramme, GradPan1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(152, 10);

    // Created before the captions and fields because, among widgets of one parent, the later ones
    // are stacked above. Made after them, the disc would lie over the left column.
    Image3 = new TImagePeinte(TImage::DisqueFond, this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->move(32, 136);

    creerLegendes();
    creerChamps();
    creerGraphique();
    creerBarreOutils();
    creerPied();
    ordonnerTabulation();
    nommerPourAccessibilite();
    // Comes after the components it is given access to through the window. The lines below need
    // both sides ready: its shortcuts, and the bubble creerBarreOutils has already set on Image11.
    Dossier = new TDossierPatient(*this);
    connect(Dossier->RaccourciCopier, &QShortcut::activated, this, &Tprogramform::copier);
    connect(Dossier->RaccourciEnregistrer, &QShortcut::activated, this, &Tprogramform::enregistrer);
    // The two commands are told where "Imprimer" tells its own.
    Image11->setToolTip(Image11->toolTip() + QLatin1Char('\n') + Dossier->bulleCommandes());
    // Rebuilds the bubble from the current value, asking for the system's locale each time rather
    // than keeping one.
    auto direCreatinine = [this] {
        EDITCREAT->setToolTip(TDossierPatient::bulleCreatinine(EDITCREAT->value(), QLocale::system()));
    };
    // Called once by hand: the starting value was set in creerChamps, before the connection below,
    // and valueChanged fires only on a change. Without this call the bubble would be missing until
    // the user altered the creatinine.
    direCreatinine();
    connect(EDITCREAT, &QSpinBox::valueChanged, this, direCreatinine);
    // Keeps the description nommerPourAccessibilite has just set; read any earlier, it would be
    // empty.
    m_descriptionNaissance = EditNAISSANCE->accessibleDescription();
    // The function handed over creates the form and makes its three connections in one go, so a
    // form obtained this way is already wired to copying, printing and saving. The window is its
    // parent and so deletes it.
    m_actuelles = TALaDemande<TActuellesForm>([this] {
        auto *actuelles = new TActuellesForm(this);
        connect(actuelles, &TActuellesForm::copieDemandee, this, &Tprogramform::copier);
        connect(actuelles, &TActuellesForm::impressionDemandee, this, &Tprogramform::imprimerActuelles);
        connect(actuelles, &TActuellesForm::enregistrementDemande, this, &Tprogramform::enregistrerActuelles);
        return actuelles;
    });
    m_bilan = TALaDemande<TBilanActuelles>([this] { return new TBilanActuelles(this); });
    // Every entry the computation reads may put the results out of date, or
    // back up to date when it is set back.
    connect(EditNAISSANCE, &QLineEdit::textChanged, this, &Tprogramform::montrerPeremption);
    for (TFlatSpinEditInteger *entree : {EDITPOIDS, EDITCREAT})
        connect(entree, &QSpinBox::valueChanged, this, &Tprogramform::montrerPeremption);
    // currentIndexChanged also fires when code changes the list, unlike activated, used in
    // creerChamps. Selecting "Féminin" from code therefore reaches montrerPeremption here but does
    // not start a computation through Image10Click.
    for (TFlatComboBox *liste : {COMBOSEX, COMBOSKIN})
        connect(liste, &QComboBox::currentIndexChanged, this, &Tprogramform::montrerPeremption);

    // Last, so that it finds the components created and the signals connected: whatever it changes
    // in the entries above goes through montrerPeremption as a user's change would.
    FormCreate();
}

// Needs m_etat, made in the constructor's initialiser list, to keep the estimators' captions by
// row.
void Tprogramform::creerLegendes()
{
    // Creates one label, stores it in its member if there is one, and returns it for the loop that
    // also keeps it in m_etat.
    auto creer = [this](const TEtiquetteMembre &l) {
        QLabel *label = Etiquettes::poser(new QLabel(this), l.etiquette);
        if (l.membre)
            this->*l.membre = label;
        return label;
    };
    for (const TEtiquetteMembre &l : etiquettesEntrees)
        creer(l);
    // Each estimator's row: "Formule de", its caption, "ml/min"; all the
    // first ones, then all the captions, then all the units.
    auto ligne = [](int i) { return hautEstimateurs + i * ecartEstimateurs; };
    for (int i = 0; i < NombrePresentations; ++i) {
        const char *nom = Presentations[i].labelFormule;
        creer({membreNomme(membresLegende, nom),
               {nom, QStringLiteral("Formule de"), QRect(34, ligne(i), 57, 20), 11, false, Qt::white, aGauche}});
    }
    for (int i = 0; i < NombrePresentations; ++i) {
        const TPresentationEstimateur &e = Presentations[i];
        // Kept under the index of its estimator in Presentations, the same index as in
        // champsResultat, so that nommerPourAccessibilite can pair caption and result. The width
        // varies by estimator; from 90 to the unit at 196 there are 106 pixels, and a wider
        // caption would run under the unit.
        m_etat->legendesResultat.at(i) =
            creer({membreNomme(membresLegende, e.labelLegende),
                   {e.labelLegende, utf8(e.legende), QRect(90, ligne(i), e.largeurLegende, 20), 11, true, Qt::white,
                    aGauche}});
    }
    for (int i = 0; i < NombrePresentations; ++i) {
        const char *nom = Presentations[i].labelUnite;
        creer({membreNomme(membresLegende, nom),
               {nom, utf8(UniteClairance), QRect(196, ligne(i), 33, 20), 11, false, Qt::white, aDroite}});
    }
    for (const TEtiquetteMembre &l : etiquettesBarreOutils)
        creer(l);
}

void Tprogramform::creerChamps()
{
    // Gives a field its object name, place and font. Left edge and width are common to all the
    // fields; only the top and the height vary.
    auto placer = [this](QWidget *champ, const char *nom, int haut, int hauteur) {
        champ->setObjectName(QLatin1String(nom));
        champ->setGeometry(gaucheChamps, haut, largeurChamp, hauteur);
        champ->setFont(Polices::msSansSerif(11));
    };

    EditNOM = new TFlatEdit(this);
    placer(EditNOM, "EditNOM", 127, 19);
    EditNOM->setMajuscules(true);
    EditNOM->setText(QStringLiteral("CREATININE"));

    EditPRENOM = new TFlatEdit(this);
    placer(EditPRENOM, "EditPRENOM", 151, 19);
    EditPRENOM->setText(QStringLiteral("Camille"));

    // Shared by both dates, so that the birth and examination dates keep one format.
    const QString masqueDate = QStringLiteral("!99/99/0000;1;_");
    EditNAISSANCE = new TFlatMaskEdit(masqueDate, this);
    placer(EditNAISSANCE, "EditNAISSANCE", 175, 19);

    EditEXAMEN = new TFlatMaskEdit(masqueDate, this);
    placer(EditEXAMEN, "EditEXAMEN", 199, 19);
    // Closed to typing, yet still given its place in the Tab order by ordonnerTabulation, so the
    // date can be reached from the keyboard.
    EditEXAMEN->setReadOnly(true);
    EditEXAMEN->setCursor(Qt::ArrowCursor);
    EditEXAMEN->setInerteSouris(true);

    // The message goes through the boxes received by the constructor, not through a message box
    // opened here, so whoever creates the window decides how errors are shown.
    for (TFlatMaskEdit *date : {EditNAISSANCE, EditEXAMEN}) {
        connect(date, &TFlatMaskEdit::saisieIncorrecte, this,
                [this](const QString &message) { m_boites.erreur(message); });
    }

    COMBOSEX = new TFlatComboBox(this);
    placer(COMBOSEX, "COMBOSEX", 233, 19);
    // A QComboBox that was empty selects its first item when items are added, so the window starts
    // on "Masculin" and, below, on "Blanche". Changing the order of the items changes this
    // starting choice and the index of each.
    COMBOSEX->addItems({QStringLiteral("Masculin"), QStringLiteral("Féminin")});
    COMBOSKIN = new TFlatComboBox(this);
    placer(COMBOSKIN, "COMBOSKIN", 256, 19);
    COMBOSKIN->addItems({QStringLiteral("Blanche"), QStringLiteral("Noire")});
    for (TFlatComboBox *liste : {COMBOSEX, COMBOSKIN}) {
        liste->setCouleur(couleurListes);
        liste->setHauteurElement(13);
        liste->setCursor(Qt::ArrowCursor);
        // Focus by Tab or click but not by the wheel, which a QComboBox would accept by default:
        // scrolling over a list does not take the focus from the field being filled.
        liste->setFocusPolicy(Qt::StrongFocus);
        // Only a choice made by the user computes; one made from code does not.
        connect(liste, &QComboBox::activated, this, &Tprogramform::Image10Click);
    }

    EDITPOIDS = new TFlatSpinEditInteger(this);
    placer(EDITPOIDS, "EDITPOIDS", 279, 20);
    EDITCREAT = new TFlatSpinEditInteger(this);
    placer(EDITCREAT, "EDITCREAT", 303, 20);
    for (TFlatSpinEditInteger *spin : {EDITPOIDS, EDITCREAT}) {
        // Set before the values, since a QSpinBox clamps what it is given to its current range.
        // With 1 as the minimum, neither the weight nor the creatinine can be 0 or left empty of a
        // number: 0 would become 1.
        spin->setRange(1, 200);
        spin->setCouleur(couleurListes);
        spin->setCursor(Qt::ArrowCursor);
    }
    // In kg, and the creatinine below in whole mg/l, as their captions say.
    EDITPOIDS->setValue(69);
    EDITCREAT->setValue(7);

    for (int i = 0; i < NombrePresentations; ++i) {
        const TPresentationEstimateur &e = Presentations[i];
        auto *champ = new TFlatEdit(this);
        placer(champ, e.champ, hautEstimateurs + i * ecartEstimateurs, 19);
        champ->setReadOnly(true);
        champ->setCursor(Qt::ArrowCursor);
        champ->setInerteSouris(true);
        // Indexed as in Presentations. The Tab order and the accessible names both start from this
        // list, so it must be filled before they are set.
        m_etat->champsResultat.at(i) = champ;
        if (auto m = membreNomme(membresResultat, e.champ))
            this->*m = champ;
    }
}

void Tprogramform::creerGraphique()
{
    Chart1 = new TChart(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    // Right against the window's edge. Its bottom, 184 + 313 = 497, goes 4 pixels below the top of
    // LabelAvertissement at 493; creerPied runs later, so the warning is stacked above the chart.
    Chart1->setGeometry(360, 184, 409, 313);
    Chart1->setFocusPolicy(Qt::NoFocus);

    Chart1->setPanelColor(couleurFenetre);
    Chart1->setBackColor(couleurFenetre);
    Chart1->setGradientVisible(false);
    Chart1->setView3D(true);
    Chart1->setChart3DPercent(12);
    Chart1->setView3DWalls(false);
    Chart1->setTitleText(QString());
    Chart1->setTitleVisible(false);
    Chart1->setLegendVisible(false);
    for (TAxisId id : {TAxisId::Left, TAxisId::Right, TAxisId::Top, TAxisId::Bottom, TAxisId::Depth}) {
        // A copy: the changes below reach the chart only through the setAxis call that ends the
        // loop. The fonts and colours are the same for the five axes; the left one is then hidden,
        // the bars carrying their values as marks.
        TChartAxis axe = Chart1->axis(id);
        axe.labelsFont = Polices::arial(11);
        axe.labelsColor = Qt::white;
        axe.titleFont = Polices::arial(11);
        axe.titleColor = Qt::white;
        if (id == TAxisId::Left)
            axe.hide();
        if (id == TAxisId::Depth)
            axe.grid = false;
        Chart1->setAxis(id, axe);
    }
    Chart1->setClipPoints(false);
    // The wheel handler's result is passed back to the chart, so the return must stay; the
    // mouse-down one returns nothing.
    Chart1->onMouseWheel = [this](QWheelEvent *event) { return Chart1MouseWheel(event); };
    Chart1->onMouseDown = [this](QMouseEvent *event) { Chart1MouseDown(event); };

    // The series is fully set up while it is still owned here, then moved into the chart.
    auto serie = std::make_unique<TBarSeries>();
    serie->setBarStyle(TBarStyle::RectGradient);
    serie->setDark3D(false);
    serie->setBarWidthPercent(75);
    serie->setOutlineVisible(false);
    // Bars start from 0 rather than from the smallest value, so that their heights can be
    // compared: an estimate of 80 stands twice as high as one of 40.
    serie->setUseOrigin(true);
    serie->setOrigin(0.0);
    serie->setMarksVisible(true);
    serie->setMarksStyle(TMarksStyle::Value);
    serie->setMarksFormat(QStringLiteral("#,##0.##"));
    serie->setMarksBackColor(QColor(255, 255, 183));
    serie->setMarksArrowLength(20);
    serie->setSeriesColor(QColor(255, 128, 0));
    serie->setShowInLegend(false);
    serie->setCursor(Qt::ArrowCursor);
    // The chart owns the series from here on, and the local pointer is empty after the move.
    // Series1 keeps what addSeries returns, for later use by the handlers.
    Series1 = Chart1->addSeries(std::move(serie));
}

// Each row of the table yields a button, its bubble and its shortcut. A new command is a new row
// here, a caption in etiquettesBarreOutils and a pair in nommerPourAccessibilite.
void Tprogramform::creerBarreOutils()
{
    const Commande commandes[] = {
        {&Tprogramform::Image5, &Tprogramform::RaccourciNouveau, "Image5", TImage::IconeNouveau, 403, "Nouveau",
         "Ctrl+N", &Tprogramform::Image5Click},
        {&Tprogramform::Image10, &Tprogramform::RaccourciCalculer, "Image10", TImage::IconeCalculer, 459, "Calculer",
         "F9", &Tprogramform::Image10Click},
        {&Tprogramform::Image11, &Tprogramform::RaccourciImprimer, "Image11", TImage::IconeImprimer, 515, "Imprimer",
         "Ctrl+P", &Tprogramform::Image11Click},
        {&Tprogramform::Image2, &Tprogramform::RaccourciFormules, "Image2", TImage::IconeFormules, 571, "Formules",
         "F1", &Tprogramform::Image2Click},
        {&Tprogramform::Image7, &Tprogramform::RaccourciAPropos, "Image7", TImage::IconeAPropos, 627, "A propos",
         "Shift+F1", &Tprogramform::Image7Click},
        {&Tprogramform::Image8, &Tprogramform::RaccourciQuitter, "Image8", TImage::IconeQuitter, 683, "Quitter",
         "Ctrl+Q", &Tprogramform::PopupMenu1Popup},
    };
    for (const Commande &c : commandes) {
        auto *icone = new TBoutonImage(c.image, this);
        icone->setObjectName(QLatin1String(c.nom));
        icone->setGeometry(c.gauche, 120, 48, 48);
        icone->setCursor(Qt::PointingHandCursor);
        const QKeySequence touches(QLatin1String(c.touches));
        // The bubble is built from the key sequence itself, so it cannot disagree with the
        // shortcut: the first row gives "Nouveau (Ctrl+N)", written the way the platform writes
        // its keys.
        icone->setToolTip(QStringLiteral("%1 (%2)").arg(utf8(c.libelle), touches.toString(QKeySequence::NativeText)));
        icone->setAccessibleName(utf8(c.libelle));
        this->*c.icone = icone;
        if (c.gestionnaire) {
            connect(icone, &QAbstractButton::clicked, this, c.gestionnaire);
            auto *raccourci = new QShortcut(touches, this);
            // Works while this window is the active one, wherever the focus is in it; the same
            // keys pressed in another active window do not reach these commands.
            raccourci->setContext(Qt::WindowShortcut);
            connect(raccourci, &QShortcut::activated, this, c.gestionnaire);
            this->*c.raccourci = raccourci;
        }
    }
}

QColor Tprogramform::couleurAvertissement()
{
    // An amber that stands apart from the white captions and the pale yellow
    // of the lists.
    return QColor(255, 176, 80);
}

// Label1 and AsUrlLabel1 are both centred on the window: 128 + 513 / 2 and 271 + 227 / 2 both give
// 384.5, half of 769. A change of width must move the left edge as well.
void Tprogramform::creerPied()
{
    Label1 = new QLabel(Identite::LigneCredit, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(128, 506, 513, 25);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(Polices::arial(19));
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, couleurPied);
    Label1->setPalette(p);

    AsUrlLabel1 = new TAsUrlLabel(this);
    AsUrlLabel1->setObjectName(QStringLiteral("AsUrlLabel1"));
    AsUrlLabel1->setGeometry(271, 528, 227, 22);
    AsUrlLabel1->setText(Identite::AdresseCourriel);
    AsUrlLabel1->setCible(QStringLiteral("mailto:") + Identite::AdresseCourriel);
    AsUrlLabel1->setAlignment(Qt::AlignCenter);
    AsUrlLabel1->setPolice(Polices::arial(19));
    AsUrlLabel1->setCouleur(couleurPied);
    AsUrlLabel1->setCouleurSurvol(couleurSurvolLien);

    // In the captions' face, in the free band of the left column.
    AsUrlLabel2 = new TAsUrlLabel(this);
    AsUrlLabel2->setObjectName(QStringLiteral("AsUrlLabel2"));
    const QFont police = Polices::arial(11);
    const QString texte = QStringLiteral("Équations actuelles (F3)");
    AsUrlLabel2->setText(texte);
    AsUrlLabel2->setPolice(police);
    // Sized to its text, measured in the same font as given to setPolice, with 2 pixels to spare:
    // the pointer is over the link only when it is about on the words. With another font here the
    // text could be cut.
    AsUrlLabel2->setGeometry(34, 474, QFontMetrics(police).horizontalAdvance(texte) + 2, 20);
    AsUrlLabel2->setAlignment(aGauche);
    AsUrlLabel2->setCouleur(Qt::white);
    AsUrlLabel2->setCouleurSurvol(couleurSurvolLienActuelles);
    connect(AsUrlLabel2, &TAsUrlLabel::clique, this, &Tprogramform::AsUrlLabel2Click);
    // A tab stop: Return, Enter or Space opens it, as a click does.
    AsUrlLabel2->setFocusPolicy(Qt::TabFocus);

    // What a careful colleague would say of the results, when there is
    // something to say: one line across the window, under the link and above
    // the credit; hidden otherwise, so the window of an ordinary patient is
    // the same as without it.
    LabelAvertissement = new QLabel(this);
    LabelAvertissement->setObjectName(QStringLiteral("LabelAvertissement"));
    // Shown literally: by default a QLabel guesses whether its text is markup, and a sign such as
    // "<" in a warning could then be misread.
    LabelAvertissement->setTextFormat(Qt::PlainText);
    LabelAvertissement->setGeometry(34, 493, 701, 14);
    LabelAvertissement->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelAvertissement->setFont(Polices::arial(11, true));
    QPalette pa = LabelAvertissement->palette();
    pa.setColor(QPalette::WindowText, couleurAvertissement());
    LabelAvertissement->setPalette(pa);
    // Hidden explicitly, because a child that is not would appear together with the window. It
    // stays hidden until code shows it.
    LabelAvertissement->hide();

    // The same handler as the link's click. The "(F3)" in the link's text and in its accessible
    // description is written by hand, unlike the toolbar's bubbles, so another key must be changed
    // in all three places.
    RaccourciActuelles = new QShortcut(QKeySequence(QStringLiteral("F3")), this);
    RaccourciActuelles->setContext(Qt::WindowShortcut);
    connect(RaccourciActuelles, &QShortcut::activated, this, &Tprogramform::AsUrlLabel2Click);
}

void Tprogramform::ordonnerTabulation()
{
    // The chart is no tab stop but has its place in the order (after the
    // first two results), so that Tab from the chart goes on to the third.
    std::vector<QWidget *> ordre = {EditNOM, EditPRENOM, EditNAISSANCE, EditEXAMEN};
    // ordreTabulation turns a place in the Tab order into an index in Presentations, so the fields
    // may be visited in another order than their rows. The chart is inserted at place 2, which
    // supposes at least three estimators: with two, it would not be in the list at all.
    for (int place = 0; place < NombrePresentations; ++place) {
        if (place == resultatsAvantGraphique)
            ordre.push_back(Chart1);
        ordre.push_back(m_etat->champsResultat.at(PresentationEstimateurs::ordreTabulation.at(place)));
    }
    // The lists and spin fields come after the results although they stand above them on the
    // window. The toolbar's buttons and the mail link are not placed by this list.
    ordre.insert(ordre.end(), {COMBOSEX, COMBOSKIN, EDITPOIDS, EDITCREAT, AsUrlLabel2});
    // Qt leaves a widget without focus policy out of the chain: the chart
    // takes its place in it first, then goes back to taking no focus itself.
    Chart1->setFocusPolicy(Qt::ClickFocus);
    // Links neighbours two by two, from first to last, since setTabOrder puts its second widget
    // right after its first. Written as i + 1 < size(), the test cannot wrap round as size() - 1
    // would on an empty list.
    for (size_t i = 0; i + 1 < ordre.size(); ++i)
        setTabOrder(ordre[i], ordre[i + 1]);
    Chart1->setFocusPolicy(Qt::NoFocus);
}

// Runs after the creer functions, whose labels and fields it pairs, and before the constructor
// reads back the description of EditNAISSANCE.
void Tprogramform::nommerPourAccessibilite()
{
    setAccessibleName(Identite::TitreApplication.trimmed());
    // Each caption labels its field (the relation screen readers follow; on
    // some desktops a list is named only through it).
    const std::pair<QLabel *, QWidget *> legendesDeChamps[] = {
        {Label3, EditNOM},   {Label39, EditPRENOM}, {Label40, EditNAISSANCE}, {Label2, EditEXAMEN},
        {Label18, COMBOSEX}, {Label19, COMBOSKIN},  {Label30, Image5},        {Label29, Image10},
        {Label12, Image11},  {Label27, Image2},     {Label25, Image7},        {Label26, Image8},
    };
    // The weight and the creatinine are not in this table: having two captions each, they go
    // through nommerParLegendes below, like the results.
    for (const auto &[legende, champ] : legendesDeChamps)
        legende->setBuddy(champ);
    EditNOM->setAccessibleName(QStringLiteral("Nom"));
    EditPRENOM->setAccessibleName(QStringLiteral("Prénom"));
    EditNAISSANCE->setAccessibleName(QStringLiteral("Date de naissance"));
    EditNAISSANCE->setAccessibleDescription(QStringLiteral("jour, mois et année sur quatre chiffres"));
    EditEXAMEN->setAccessibleName(QStringLiteral("Date de l'examen"));
    COMBOSEX->setAccessibleName(QStringLiteral("Sexe du sujet"));
    COMBOSKIN->setAccessibleName(QStringLiteral("Couleur de la peau"));
    // The spin fields say their unit with their caption, and so does each of
    // their two captions.
    Accessibilite::nommerParLegendes(EDITPOIDS, QStringLiteral("Poids corporel (kg)"), {Label24, Label6});
    EDITPOIDS->setAccessibleDescription(QStringLiteral("kg"));
    Accessibilite::nommerParLegendes(EDITCREAT, QStringLiteral("Créatinine sérique (mg/l)"), {Label32, Label7});
    EDITCREAT->setAccessibleDescription(QStringLiteral("mg/l"));
    // A result says its estimator and its unit, as its row's three captions
    // read together: "Formule de BJORNSSON, ml/min".
    for (int i = 0; i < NombrePresentations; ++i) {
        TFlatEdit *champ = m_etat->champsResultat.at(i);
        const TPresentationEstimateur &e = Presentations[i];
        // Finds a caption by its object name, as Presentations knows it, so it works without a
        // member. The search stops at the window's own children; a label of the same name inside a
        // child widget is not taken. An unknown name gives null.
        auto legende = [this](const char *nom) {
            return findChild<QLabel *>(QLatin1String(nom), Qt::FindDirectChildrenOnly);
        };
        Accessibilite::nommerParLegendes(
            champ, QStringLiteral("Formule de %1, ml/min").arg(utf8(e.legende)),
            {legende(e.labelFormule), m_etat->legendesResultat.at(i), legende(e.labelUnite)});
        // Called once for the text the field already has, then at each change through the
        // connection below. That lambda copies i: held by reference, it would be gone once the
        // loop ends.
        decrireResultat(i);
        connect(champ, &QLineEdit::textChanged, this, [this, i] { decrireResultat(i); });
    }
    // The number is written out in the text and does not follow NombrePresentations; adding an
    // estimator means changing it here.
    Chart1->setAccessibleName(QStringLiteral("Graphique des cinq estimations, en ml/min"));
    AsUrlLabel1->setAccessibleName(QStringLiteral("Écrire à ") + Identite::AdresseCourriel);
    AsUrlLabel2->setAccessibleName(QStringLiteral("Équations actuelles"));
    AsUrlLabel2->setAccessibleDescription(
        QStringLiteral("les huit estimations de la créatinine, onze avec la cystatine C, et les stades de la "
                       "maladie rénale chronique (F3)"));
    Image1->setAccessibleName(QStringLiteral("KALDIRON"));
    // The header band, its picture and the background disc only decorate.
    Accessibilite::marquerDecoration(GradPan1);
    Accessibilite::marquerDecoration(Image3);
}
