// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as drawn: every caption, field, icon and footer line in a
// table of what it says, where it stands and how it looks; then the order in
// which "Calculer" and "Nouveau" change what the window shows, and what its
// first show, a later show and a close from the system do.

#include "ui/programme/programform.h"

#include "core/CalculClairance.h"
#include "core/TexteClairance.h"
#include "tests/support/BoitesScriptees.h"
#include "tests/support/HorlogeFixe.h"
#include "ui/champs/FlatComboBox.h"
#include "ui/champs/FlatEdit.h"
#include "ui/champs/FlatMaskEdit.h"
#include "ui/champs/FlatSpinEditInteger.h"
#include "ui/commun/Polices.h"
#include "ui/composants/AsUrlLabel.h"
#include "ui/composants/GradPan.h"
#include "ui/graphique/BarSeries.h"
#include "ui/graphique/Chart.h"
#include "ui/images/BoutonImage.h"
#include "ui/images/ImagePeinte.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the real window on scripted message boxes and a fixed clock. The first show already
// computes, so every test of this fixture starts with the startup patient's results on screen.
class Disposition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fenetre = std::make_unique<Tprogramform>(boites, horloge);
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        // Focus moves and typed keys need an active window. A failed assertion in SetUp makes
        // googletest skip the test body, so no test runs on an inactive one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    }

    // Looks a widget up by object name and type, and gives null if either does not match. Callers
    // assert on it before going further.
    template<typename T>
    T *enfant(const char *nom) const
    {
        return fenetre->findChild<T *>(QLatin1String(nom));
    }

    void cliquer(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // The order counts: members are destroyed in reverse, so the window goes before the boxes and
    // the clock it was built on.
    BoitesScriptees boites;
    HorlogeFixe horloge{QDate(2025, 3, 14)};
    std::unique_ptr<Tprogramform> fenetre;
};

const QColor blanc(255, 255, 255);
const QColor jaunePale(255, 248, 179);
const QColor creme(255, 255, 232);
// Alignments are compared whole for the captions, so the vertical part has to be written here too.
constexpr Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment droite = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;

struct TEtiquette
{
    const char *nom;
    const char *texte; // UTF-8
    // Left, top, width and height in the main window. A width of 0 marks a caption whose width is
    // not compared.
    QRect position;
    bool gras;
    QColor couleur;
    Qt::Alignment alignement;
};

// Rows are 24 pixels apart, except for the 32 between the examination date (199) and the sex
// (231). Units end at 229, that is 196 + 33, which leaves 19 pixels before the fields at 248. Icon
// captions start at 168, right where the icons end (120 + 48).
const TEtiquette etiquettes[] = {
    {"Label3", "Nom", {34, 127, 63, 20}, false, blanc, gauche},
    {"Label39", "Prénom", {34, 151, 99, 20}, false, blanc, gauche},
    {"Label40", "Date de naissance", {34, 175, 99, 20}, false, blanc, gauche},
    {"Label2", "Date de l' examen", {34, 199, 99, 20}, false, blanc, gauche},
    {"Label18", "Sexe du sujet", {34, 231, 127, 20}, false, blanc, gauche},
    {"Label19", "Couleur de la peau", {34, 255, 99, 20}, false, blanc, gauche},
    {"Label24", "Poids corporel", {34, 279, 99, 20}, false, blanc, gauche},
    {"Label6", "kg", {196, 279, 33, 20}, false, blanc, droite},
    {"Label32", "Créatinine sérique", {34, 303, 99, 20}, false, blanc, gauche},
    {"Label7", "mg/l", {196, 303, 33, 20}, false, blanc, droite},
    {"Label11", "Calcul de la clairance de la créatinine", {34, 327, 247, 20}, true, jaunePale, gauche},
    {"Label17", "Formule de", {34, 351, 0, 20}, false, blanc, gauche},
    {"Label13", "Formule de", {34, 375, 0, 20}, false, blanc, gauche},
    {"Label20", "Formule de", {34, 399, 0, 20}, false, blanc, gauche},
    {"Label10", "Formule de", {34, 423, 0, 20}, false, blanc, gauche},
    {"Label4", "Formule de", {34, 447, 0, 20}, false, blanc, gauche},
    {"Label21", "BJORNSSON", {90, 351, 79, 20}, true, blanc, gauche},
    {"Label22", "COCKCROFT", {90, 375, 87, 20}, true, blanc, gauche},
    {"Label23", "GATES", {90, 399, 47, 20}, true, blanc, gauche},
    {"Label28", "JELLIFFE 2", {90, 423, 87, 20}, true, blanc, gauche},
    {"Label31", "LEVEY MDRD 2", {90, 447, 87, 20}, true, blanc, gauche},
    {"Label15", "ml/min", {196, 351, 33, 20}, false, blanc, droite},
    {"Label16", "ml/min", {196, 375, 33, 20}, false, blanc, droite},
    {"Label8", "ml/min", {196, 399, 33, 20}, false, blanc, droite},
    {"Label5", "ml/min", {196, 423, 33, 20}, false, blanc, droite},
    {"Label9", "ml/min", {196, 447, 33, 20}, false, blanc, droite},
    {"Label30", "Nouveau", {401, 168, 57, 18}, false, blanc, centre},
    {"Label29", "Calculer", {457, 168, 57, 18}, false, blanc, centre},
    {"Label12", "Imprimer", {513, 168, 55, 18}, false, blanc, centre},
    {"Label27", "Formules", {569, 168, 55, 18}, false, blanc, centre},
    {"Label25", "A propos", {625, 168, 55, 18}, false, blanc, centre},
    {"Label26", "Quitter", {681, 168, 55, 18}, false, blanc, centre},
};

TEST_F(Disposition, ChaqueLegendeDitSonTexteALaPlaceEtDansLaPoliceDites)
{
    for (const TEtiquette &l : etiquettes) {
        SCOPED_TRACE(l.nom);
        auto *label = enfant<QLabel>(l.nom);
        ASSERT_NE(label, nullptr);
        // Being a direct child of the window is what makes its geometry comparable with the
        // table's window coordinates.
        EXPECT_EQ(label->parentWidget(), fenetre.get());
        EXPECT_EQ(label->text(), QString::fromUtf8(l.texte));
        // "Formule de" has no width of its own: it ends before the name.
        if (l.position.width() == 0) {
            // Starting at 34 and stopping by 90, the caption has 56 pixels for its text.
            EXPECT_EQ(label->pos(), l.position.topLeft());
            EXPECT_EQ(label->height(), l.position.height());
            // It stays clear of the name that follows it, at left 90.
            EXPECT_LE(label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text()), 90);
        } else {
            EXPECT_EQ(label->geometry(), l.position);
        }
        // The family is asked of Polices rather than written out, so the test holds whatever
        // family it supplies; the pixel size is pinned as a number.
        EXPECT_EQ(label->font().family(), Polices::arial(11).family());
        EXPECT_EQ(label->font().pixelSize(), 11);
        EXPECT_EQ(label->font().bold(), l.gras);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), l.couleur);
        EXPECT_EQ(label->alignment(), l.alignement);
        // Transparent, one line, no size of its own making.
        EXPECT_FALSE(label->autoFillBackground());
        EXPECT_FALSE(label->wordWrap());
    }
}

TEST_F(Disposition, LeBasDePageNommeLAuteurEtSonAdresse)
{
    QLabel *credit = fenetre->Label1;
    // The credit and the link below it share one centre, 384.5 (128 + 513 / 2 and 271 + 227 / 2).
    // Their boxes overlap by three pixels, the credit ending at 531 and the link starting at 528,
    // so moving one means looking at the other.
    EXPECT_EQ(credit->geometry(), QRect(128, 506, 513, 25));
    EXPECT_EQ(credit->alignment(), Qt::AlignCenter);
    EXPECT_EQ(credit->font().family(), Polices::arial(19).family());
    EXPECT_EQ(credit->font().pixelSize(), 19);
    EXPECT_EQ(credit->palette().color(QPalette::WindowText), creme);
    EXPECT_FALSE(credit->autoFillBackground());
    EXPECT_FALSE(credit->text().isEmpty());

    TAsUrlLabel *lien = fenetre->AsUrlLabel1;
    EXPECT_EQ(lien->geometry(), QRect(271, 528, 227, 22));
    // Only the horizontal part is compared; the vertical one is left free.
    EXPECT_EQ(lien->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(lien->police().pixelSize(), 19);
    EXPECT_EQ(lien->police().family(), Polices::arial(19).family());
    EXPECT_EQ(lien->couleur(), creme);
    EXPECT_EQ(lien->couleurSurvol(), QColor(255, 255, 128));
    EXPECT_EQ(lien->cursor().shape(), Qt::PointingHandCursor);
    // The target is built from the text on show, so the address displayed and the one opened have
    // to change together.
    EXPECT_EQ(lien->cible(), QStringLiteral("mailto:") + lien->text());
}

// Chooses which checks a field goes through. A date field is also a plain edit, so Date takes the
// Texte checks and then one of its own.
enum class Genre { Texte, Date, Liste, Compteur };

// What a field should be at startup. Left and width are not in the table because every field
// shares them, 248 and 105.
struct Champ
{
    const char *nom;
    Genre genre;
    int haut;
    int hauteur;
    const char *auDemarrage; // UTF-8
    // For a counter this is about its inner line. It is not compared for a list, which has its own
    // check that it cannot be edited.
    bool lectureSeule;
    bool arretTabulation;
    // Compared for the text and date kinds.
    bool inerte;
    Qt::CursorShape curseur;
    QColor fond;
};

// The results are those of the entries above them, written with a decimal comma, up to 15
// significant digits and no trailing zeros: 110,892857142857 but 115,8717. Changing the startup
// weight, creatinine, sex or birth date means working these five out again.
const Champ champs[] = {
    {"EditNOM", Genre::Texte, 127, 19, "CREATININE", false, true, false, Qt::IBeamCursor, blanc},
    {"EditPRENOM", Genre::Texte, 151, 19, "Camille", false, true, false, Qt::IBeamCursor, blanc},
    {"EditNAISSANCE", Genre::Date, 175, 19, "09/10/1966", false, true, false, Qt::IBeamCursor, blanc},
    {"EditEXAMEN", Genre::Date, 199, 19, "14/03/2025", true, true, true, Qt::ArrowCursor, blanc},
    {"COMBOSEX", Genre::Liste, 233, 19, "Masculin", false, true, false, Qt::ArrowCursor, jaunePale},
    {"COMBOSKIN", Genre::Liste, 256, 19, "Blanche", false, true, false, Qt::ArrowCursor, jaunePale},
    {"EDITPOIDS", Genre::Compteur, 279, 20, "69", true, true, true, Qt::ArrowCursor, jaunePale},
    {"EDITCREAT", Genre::Compteur, 303, 20, "7", true, true, true, Qt::ArrowCursor, jaunePale},
    {"EDITBJORNSSON", Genre::Texte, 351, 19, "115,8717", true, true, true, Qt::ArrowCursor, blanc},
    {"EDITCOCKCROFT", Genre::Texte, 375, 19, "110,892857142857", true, true, true, Qt::ArrowCursor, blanc},
    {"EDITGATES", Genre::Texte, 399, 19, "134,510563061613", true, true, true, Qt::ArrowCursor, blanc},
    {"EDITJELLIFFE", Genre::Texte, 423, 19, "130,857142857143", true, true, true, Qt::ArrowCursor, blanc},
    {"EDITLEVEY", Genre::Texte, 447, 19, "122,881571940242", true, true, true, Qt::ArrowCursor, blanc},
};

TEST_F(Disposition, ChaqueChampALaPlaceLeContenuEtLeComportementDits)
{
    for (const Champ &c : champs) {
        SCOPED_TRACE(c.nom);
        QWidget *w = enfant<QWidget>(c.nom);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), QRect(248, c.haut, 105, c.hauteur));
        EXPECT_EQ(w->font().family(), Polices::msSansSerif(11).family());
        EXPECT_EQ(w->font().pixelSize(), 11);
        // Tests the Tab bit alone, so a field that also takes the focus by click passes.
        EXPECT_EQ(bool(w->focusPolicy() & Qt::TabFocus), c.arretTabulation);
        EXPECT_EQ(w->cursor().shape(), c.curseur);
        // Lists and counters leave the loop early: the frame and mouse checks further down are
        // written for TFlatEdit.
        if (c.genre == Genre::Liste) {
            auto *liste = qobject_cast<TFlatComboBox *>(w);
            ASSERT_NE(liste, nullptr);
            EXPECT_EQ(liste->texte(), QString::fromUtf8(c.auDemarrage));
            EXPECT_EQ(liste->currentIndex(), 0);
            EXPECT_EQ(liste->count(), 2);
            EXPECT_FALSE(liste->isEditable());
            EXPECT_EQ(liste->hauteurElement(), 13);
            EXPECT_EQ(liste->couleur(), c.fond);
            continue;
        }
        if (c.genre == Genre::Compteur) {
            auto *compteur = qobject_cast<TFlatSpinEditInteger *>(w);
            ASSERT_NE(compteur, nullptr);
            EXPECT_EQ(compteur->texte(), QString::fromUtf8(c.auDemarrage));
            // Digits cannot be typed into a read-only line; the value changes through the arrows
            // or from code.
            EXPECT_EQ(compteur->ligne()->isReadOnly(), c.lectureSeule);
            EXPECT_EQ(compteur->couleur(), c.fond);
            EXPECT_EQ(compteur->palette().color(QPalette::Text), QColor(Qt::black));
            // The lower bound keeps creatinine off zero, and Cockcroft divides by it. QSpinBox
            // brings a value set outside the bounds back to the nearest one.
            EXPECT_EQ(compteur->minimum(), 1);
            EXPECT_EQ(compteur->maximum(), 200);
            EXPECT_EQ(compteur->singleStep(), 1);
            continue;
        }
        auto *edition = qobject_cast<TFlatEdit *>(w);
        ASSERT_NE(edition, nullptr);
        EXPECT_EQ(edition->texte(), QString::fromUtf8(c.auDemarrage));
        EXPECT_EQ(edition->isReadOnly(), c.lectureSeule);
        EXPECT_EQ(edition->inerteSouris(), c.inerte);
        EXPECT_EQ(edition->couleur(), c.fond);
        // The thin frame, along every edge, on the field's own colour.
        const QImage vue = edition->grab().toImage();
        // The grabbed image is in device pixels while the points are in logical ones. At 1.5x, the
        // point (104, 9) is read at (156, 14) after rounding.
        const qreal d = vue.devicePixelRatio();
        // One point in the run of each edge: left, right, top, bottom. Columns count from 0, so
        // the last of 105 is 104, and the last row of a 19-pixel field is 18.
        for (const QPoint &p : {QPoint(0, 9), QPoint(104, 9), QPoint(50, 0), QPoint(50, c.hauteur - 1)})
            EXPECT_EQ(vue.pixelColor(p * d), QColor(160, 150, 131)) << p.x() << "," << p.y();
        // One pixel in from the right edge the field's colour is back, so the frame is a single
        // logical pixel thick.
        EXPECT_EQ(vue.pixelColor(QPoint(103, 9) * d), c.fond);
        EXPECT_EQ(edition->palette().color(QPalette::Text), QColor(Qt::black));
        if (c.genre == Genre::Date) {
            auto *date = qobject_cast<TFlatMaskEdit *>(w);
            ASSERT_NE(date, nullptr);
            EXPECT_EQ(date->masque(), QStringLiteral("!99/99/0000;1;_"));
        }
    }
}

// The order matters because choices are made by index: 0 is "Masculin", and the tests set 1 to get
// a woman.
TEST_F(Disposition, LesListesOffrentLeursDeuxChoixDansLOrdre)
{
    const std::pair<TFlatComboBox *, QStringList> listes[] = {
        {fenetre->COMBOSEX, {QStringLiteral("Masculin"), QStringLiteral("F\u00e9minin")}},
        {fenetre->COMBOSKIN, {QStringLiteral("Blanche"), QStringLiteral("Noire")}},
    };
    for (const auto &[liste, choix] : listes) {
        // Fatal on a mismatch, so that a missing or extra item stops here instead of passing
        // unnoticed in the loop.
        ASSERT_EQ(liste->count(), choix.size());
        for (int i = 0; i < choix.size(); ++i)
            EXPECT_EQ(liste->itemText(i), choix.at(i));
    }
}

struct Icone
{
    const char *nom;
    int gauche;
};

// Left to right: Nouveau, Calculer, Imprimer, Formules, A propos, Quitter. The widget numbers do
// not follow that order. The icons are 56 pixels apart and 48 wide, which leaves 8 between them.
const Icone icones[] = {
    {"Image5", 403}, {"Image10", 459}, {"Image11", 515}, {"Image2", 571}, {"Image7", 627}, {"Image8", 683},
};

TEST_F(Disposition, LaBarreDOutilsAlESixIconesALaPlaceDite)
{
    for (const Icone &i : icones) {
        SCOPED_TRACE(i.nom);
        auto *icone = enfant<TBoutonImage>(i.nom);
        ASSERT_NE(icone, nullptr);
        EXPECT_EQ(icone->geometry(), QRect(i.gauche, 120, 48, 48));
        EXPECT_EQ(icone->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_F(Disposition, LesImagesDeLEnteteEtDuFondOntLeurTaille)
{
    // Measured inside GradPan1, its parent, and not in the window as for the other picture.
    EXPECT_EQ(fenetre->Image1->geometry(), QRect(152, 10, 465, 89));
    EXPECT_EQ(fenetre->Image1->parentWidget(), static_cast<QWidget *>(fenetre->GradPan1));
    // Its right edge is that of the fields, 353 (32 + 321 and 248 + 105), so the captions and part
    // of the fields lie over it.
    EXPECT_EQ(fenetre->Image3->geometry(), QRect(32, 136, 321, 321));
}

struct Axe
{
    const char *nom;
    TAxisId id;
};

// Read from the axis settings rather than from pixels, so an axis is checked whether or not the
// chart draws it.
TEST_F(Disposition, ToutesLesLegendesDAxesEnArialOnzePixelsBlanc)
{
    const Axe axes[] = {{"Left", TAxisId::Left},
                        {"Right", TAxisId::Right},
                        {"Top", TAxisId::Top},
                        {"Bottom", TAxisId::Bottom},
                        {"Depth", TAxisId::Depth}};
    for (const Axe &a : axes) {
        SCOPED_TRACE(a.nom);
        const TChartAxis &axe = fenetre->Chart1->axis(a.id);
        EXPECT_EQ(axe.labelsFont.family(), Polices::arial(11).family());
        EXPECT_EQ(axe.labelsFont.pixelSize(), 11);
        EXPECT_EQ(axe.labelsColor, blanc);
        EXPECT_EQ(axe.titleFont.family(), Polices::arial(11).family());
        EXPECT_EQ(axe.titleFont.pixelSize(), 11);
        EXPECT_EQ(axe.titleColor, blanc);
        // The scale follows the values.
        EXPECT_TRUE(axe.automatic);
    }
    EXPECT_TRUE(fenetre->Chart1->axis(TAxisId::Bottom).labelsVisible);
    EXPECT_TRUE(fenetre->Chart1->titleText().isEmpty());
}

TEST_F(Disposition, LaSerieMonteDeZeroSansContourNiLegende)
{
    const TBarSeries &s = *fenetre->Series1;
    EXPECT_TRUE(s.useOrigin());
    // With bars rising from zero, their heights compare as the estimates do.
    EXPECT_EQ(s.origin(), 0.0);
    EXPECT_FALSE(s.outlineVisible());
    EXPECT_EQ(s.marksStyle(), TMarksStyle::Value);
    EXPECT_FALSE(s.showInLegend());
    EXPECT_EQ(s.cursor(), Qt::ArrowCursor);
    // Neither Tab nor a click gives the chart the focus. Code still can, and the menu key test
    // relies on the chart having it at the start.
    EXPECT_EQ(fenetre->Chart1->focusPolicy(), Qt::NoFocus);
}

// Weight 200 and creatinine 1: estimates in the thousands. The marks group
// the digits with the locale's separator; the fields never do.
TEST_F(Disposition, LesMarquesGroupentLesMilliersSelonLaLocale)
{
    // The ends of the two counters' ranges, which push the estimates past a thousand and so bring
    // in a group separator.
    fenetre->EDITPOIDS->setValue(200);
    fenetre->EDITCREAT->setValue(1);
    cliquer(fenetre->Image10);
    ASSERT_TRUE(boites.erreurs.isEmpty());
    const QString groupe = QLocale::system().groupSeparator();
    // With an empty separator the expected marks would be the ungrouped digits, and the test would
    // show nothing about grouping.
    ASSERT_FALSE(groupe.isEmpty());
    // Cockcroft follows weight over creatinine: the startup's 110,892857142857 for 69 kg and 7
    // mg/l, times 200 / 69 and times 7, makes 2250.
    EXPECT_EQ(fenetre->EDITCOCKCROFT->texte(), QStringLiteral("2250"));
    // Bars are numbered in the order of the fields on screen: 0 is Bjornsson, 1 Cockcroft.
    EXPECT_EQ(fenetre->Series1->markText(1), QStringLiteral("2") + groupe + QStringLiteral("250"));
    EXPECT_EQ(fenetre->EDITBJORNSSON->texte(), QStringLiteral("2351,02"));
    EXPECT_EQ(fenetre->Series1->markText(0), QStringLiteral("2") + groupe + QStringLiteral("351,02"));
}

// "Calculer" writes the five results in its own order (Cockcroft, Gates,
// Bjornsson, Levey, Jelliffe), and only then refills the chart.
TEST_F(Disposition, CalculerEcritLesResultatsDansLOrdrePuisRemplitLeGraphique)
{
    const double bjornssonAvant = fenetre->Series1->y(0);
    std::vector<std::string> ordre;
    // Starts true and can only be turned false: one result written after the chart was refilled is
    // enough to fail.
    bool graphiqueEncoreAncien = true;
    for (TFlatEdit *champ : {fenetre->EDITBJORNSSON, fenetre->EDITCOCKCROFT, fenetre->EDITGATES, fenetre->EDITJELLIFFE,
                             fenetre->EDITLEVEY}) {
        // textChanged comes during the write itself, so the lambda sees the chart as it stands at
        // that moment. It comes only when the text really changes, so a result that stayed the
        // same would be missing from the list.
        QObject::connect(champ, &QLineEdit::textChanged, champ, [&, champ] {
            ordre.push_back(champ->objectName().toStdString());
            graphiqueEncoreAncien =
                graphiqueEncoreAncien && fenetre->Series1->Count() == 5 && fenetre->Series1->y(0) == bjornssonAvant;
        });
    }
    // A woman: all five estimates change.
    fenetre->COMBOSEX->setCurrentIndex(1);
    cliquer(fenetre->Image10);
    const std::vector<std::string> attendu = {"EDITCOCKCROFT", "EDITGATES", "EDITBJORNSSON", "EDITLEVEY",
                                              "EDITJELLIFFE"};
    EXPECT_EQ(ordre, attendu);
    EXPECT_TRUE(graphiqueEncoreAncien);
    ASSERT_EQ(fenetre->Series1->Count(), 5);
    // The bar's value, formatted with a decimal comma, gives back the field's text: chart and
    // field hold the same estimate.
    EXPECT_EQ(QString::fromStdString(TexteClairance(fenetre->Series1->y(0), ",")), fenetre->EDITBJORNSSON->texte());
    EXPECT_NE(fenetre->Series1->y(0), bjornssonAvant);
}

// "Nouveau" in its six steps: name, first name and birth date emptied, the
// lists back on their first item, creatinine then weight, the results
// emptied, the chart at zero, and last the caret in EditNOM.
TEST_F(Disposition, NouveauProcedeDansLOrdreDeSesEtapes)
{
    // Moved off the first item beforehand, since a list already there would send no signal when
    // put back. The other fields need no such step: they hold the startup patient, and 69 kg and 7
    // mg/l do change to 50 and 5.
    fenetre->COMBOSEX->setCurrentIndex(1);
    fenetre->COMBOSKIN->setCurrentIndex(1);
    std::vector<std::string> ordre;
    auto noter = [&ordre](QObject *champ) { ordre.push_back(champ->objectName().toStdString()); };
    for (TFlatEdit *champ : {fenetre->EditNOM, fenetre->EditPRENOM, static_cast<TFlatEdit *>(fenetre->EditNAISSANCE)})
        QObject::connect(champ, &QLineEdit::textChanged, champ, [noter, champ] { noter(champ); });
    for (TFlatSpinEditInteger *compteur : {fenetre->EDITCREAT, fenetre->EDITPOIDS})
        QObject::connect(compteur, &QSpinBox::valueChanged, compteur, [noter, compteur] { noter(compteur); });
    for (TFlatEdit *champ : {fenetre->EDITBJORNSSON, fenetre->EDITCOCKCROFT, fenetre->EDITGATES, fenetre->EDITJELLIFFE,
                             fenetre->EDITLEVEY})
        QObject::connect(champ, &QLineEdit::textChanged, champ, [noter, champ] { noter(champ); });
    for (TFlatComboBox *liste : {fenetre->COMBOSEX, fenetre->COMBOSKIN})
        QObject::connect(liste, &QComboBox::currentIndexChanged, liste, [noter, liste] { noter(liste); });
    bool resultatsVidesAvantLaFocalite = false;
    bool graphiqueAZeroAvantLaFocalite = false;
    // Listens to the whole application and keeps only the arrival in EditNOM. The two flags are
    // taken at that instant, because afterwards one could not tell whether the emptying came
    // before or after the focus.
    QObject::connect(qApp, &QApplication::focusChanged, fenetre.get(), [&](QWidget *, QWidget *maintenant) {
        if (maintenant != fenetre->EditNOM)
            return;
        ordre.push_back("focalite");
        resultatsVidesAvantLaFocalite = fenetre->EDITLEVEY->texte().isEmpty();
        // Emptied means five bars at zero, not a series without bars. Bar 4 is Levey, the last
        // one.
        graphiqueAZeroAvantLaFocalite = fenetre->Series1->Count() == 5 && fenetre->Series1->y(4) == 0.0;
    });

    cliquer(fenetre->Image5);
    const std::vector<std::string> attendu = {
        "EditNOM",       "EditPRENOM",    "EditNAISSANCE", "COMBOSEX",     "COMBOSKIN", "EDITCREAT", "EDITPOIDS",
        "EDITBJORNSSON", "EDITCOCKCROFT", "EDITGATES",     "EDITJELLIFFE", "EDITLEVEY", "focalite"};
    // The full list is compared, so a field written twice fails as well as one out of place.
    EXPECT_EQ(ordre, attendu);
    EXPECT_TRUE(resultatsVidesAvantLaFocalite);
    EXPECT_TRUE(graphiqueAZeroAvantLaFocalite);
    EXPECT_TRUE(boites.erreurs.isEmpty());
}

TEST_F(Disposition, NouveauGardeLaDateDExamenDuDemarrage)
{
    // The calendar has moved on since the start; the examination date stays.
    horloge.setJour(QDate(2025, 3, 15));
    cliquer(fenetre->Image5);
    // Had "Nouveau" read the clock again, this would be 15/03/2025.
    EXPECT_EQ(fenetre->EditEXAMEN->texte(), QStringLiteral("14/03/2025"));
}

// "Nouveau" also resets weight and creatinine, so both are put back to 69 and 7; the birth date is
// then the one thing typed differently, and the results must match those kept from the startup.
TEST_F(Disposition, UneDateTapeeAvecUnJourDUnChiffreCalculeCommeAvecDeux)
{
    const QString levey = fenetre->EDITLEVEY->texte();
    const QString cockcroft = fenetre->EDITCOCKCROFT->texte();
    cliquer(fenetre->Image5);
    fenetre->EditNAISSANCE->setFocus(Qt::TabFocusReason);
    // Puts the caret on the first position, wherever taking the focus had left it, so the 9 falls
    // in the day.
    QTest::keyClick(fenetre->EditNAISSANCE, Qt::Key_Home);
    QTest::keyClicks(fenetre->EditNAISSANCE, QStringLiteral("9/10/1966"));
    // The typed slash ends the day after one digit. The 9 stands in the second place with a blank
    // before it, and the calculation has to accept that blank.
    ASSERT_EQ(fenetre->EditNAISSANCE->texte(), QStringLiteral(" 9/10/1966"));
    fenetre->EDITPOIDS->setValue(69);
    fenetre->EDITCREAT->setValue(7);
    cliquer(fenetre->Image10);
    EXPECT_TRUE(boites.erreurs.isEmpty());
    EXPECT_EQ(fenetre->EDITCOCKCROFT->texte(), cockcroft);
    EXPECT_EQ(fenetre->EDITLEVEY->texte(), levey);
}

// Written without the fixture, whose SetUp has already shown the window.
TEST(PremierAffichage, LaFenetreCreeeNeCalculeRienAvantDEtreMontree)
{
    BoitesScriptees boites;
    HorlogeFixe horloge{QDate(2025, 3, 14)};
    Tprogramform fenetre(boites, horloge);
    // Built and FormCreate run: the entries are there, nothing is computed.
    EXPECT_EQ(fenetre.EditNAISSANCE->texte(), QStringLiteral("09/10/1966"));
    EXPECT_EQ(fenetre.COMBOSEX->currentIndex(), 0);
    // No bars at all before the first show, unlike after "Nouveau", which leaves five at zero.
    EXPECT_EQ(fenetre.Series1->Count(), 0);
    for (TFlatEdit *resultat :
         {fenetre.EDITBJORNSSON, fenetre.EDITCOCKCROFT, fenetre.EDITGATES, fenetre.EDITJELLIFFE, fenetre.EDITLEVEY})
        EXPECT_TRUE(resultat->texte().isEmpty()) << resultat->objectName().toStdString();
    fenetre.show();
    // Checked straight after show(), with no turn of the event loop between: the first calculation
    // is done before show() returns.
    EXPECT_EQ(fenetre.Series1->Count(), 5);
    EXPECT_EQ(fenetre.EDITCOCKCROFT->texte(), QStringLiteral("110,892857142857"));
    EXPECT_TRUE(boites.erreurs.isEmpty());
}

TEST_F(Disposition, UnAffichageUlterieurNeRecalculePas)
{
    const QString cockcroft = fenetre->EDITCOCKCROFT->texte();
    // Chosen from code: computes nothing, and neither does showing again.
    fenetre->COMBOSEX->setCurrentIndex(1);
    fenetre->hide();
    fenetre->show();
    // A woman's estimate would differ, so the same text shows that neither the choice nor the
    // second show computed anything.
    EXPECT_EQ(fenetre->EDITCOCKCROFT->texte(), cockcroft);
}

// Unlike the Quitter icon, Ctrl+Q or a right-click, closing the window itself asks for no
// confirmation. A question here could hold up the end of a session.
TEST_F(Disposition, UneFermetureDemandeeParLeSystemeNePoseAucuneQuestion)
{
    EXPECT_TRUE(fenetre->close());
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_TRUE(boites.questions.isEmpty());
}

} // namespace
