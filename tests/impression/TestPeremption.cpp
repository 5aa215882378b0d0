// SPDX-License-Identifier: GPL-3.0-or-later
// What leaves the program carries the results of the entries it shows: after
// the weight and creatinine are spun with the arrows, or the birth date is
// changed, without "Calculer", the copy (text and HTML) and the saved PDF
// are computed first; a computation that fails copies and saves nothing; no
// birth date at all leaves the results empty, on the screen and off it.

#include "tests/impression/Dossier.h"

#include "core/CalculClairance.h"
#include "core/TexteClairance.h"
#include "report/QuickRep/QRLabel.h"
#include "tests/impression/PdfLu.h"
#include "ui/champs/FlatComboBox.h"
#include "ui/champs/FlatEdit.h"
#include "ui/champs/FlatMaskEdit.h"
#include "ui/champs/FlatSpinEditInteger.h"
#include "ui/commun/PresentationEstimateurs.h"
#include "ui/graphique/BarSeries.h"
#include "ui/graphique/Chart.h"

#include <QLabel>
#include <QMimeData>

#include <array>
#include <functional>

using namespace RapportDeTest;

namespace {

// The physician's patient: a woman born in 1950, 50 kg, 5 mg/l, computed.
// Her results on 20 December 2026 (76 years old).
const char *const cockcroftCalcule = "75,5555555555556";
const char *const jelliffeCalcule = "153";

enum class Changement {
    Fleches,   // weight to 68 kg, creatinine to 7 mg/l, with the arrows
    Naissance, // born in 1925 instead
    SansDate,  // the birth date erased
    Nouveau,   // "Nouveau", then the birth date typed again: no result shown yet
    Aucun,
};

enum class Sortie {
    Copie,
    Pdf,
};

struct CasPeremption
{
    const char *nom;
    Changement changement;
    // Results the entries shown give that the computed ones did not, in
    // the order of Presentations; empty texts when none is to go out.
    std::array<const char *, NombrePresentations> attendus;
};

void PrintTo(const CasPeremption &c, std::ostream *os)
{
    *os << c.nom;
}

void PrintTo(Sortie s, std::ostream *os)
{
    *os << (s == Sortie::Copie ? "copie" : "PDF");
}

// 68 kg and 7 mg/l: Jelliffe 80 / 7 × 10 − 7, Cockcroft 64 × 68 / 50,4 × 0,85.
// Born in 1925: 101 years old; Jelliffe does not depend on the age.
const CasPeremption cas[] = {
    {"Fleches",
     Changement::Fleches,
     {"79,56", "73,3968253968254", "79,9440076216528", "107,285714285714", "86,6100845900367"}},
    {"Naissance",
     Changement::Naissance,
     {"51,275", "46,0416666666667", "99,6749320158753", jelliffeCalcule, "120,539153231809"}},
    {"SansDate", Changement::SansDate, {"", "", "", "", ""}},
    // A man after "Nouveau" (50 kg, 5 mg/l): Cockcroft 64 × 50 / 36, Jelliffe 100 / 5 × 10 − 12.
    {"Nouveau", Changement::Nouveau, {"96,964", "88,8888888888889", "185,265790887813", "188", "172,106118724669"}},
    {"Aucun", Changement::Aucun, {"81,9", cockcroftCalcule, "115,75153395392", jelliffeCalcule, "127,702740093704"}},
};

class Peremption : public Dossier, public ::testing::WithParamInterface<std::tuple<CasPeremption, Sortie>>
{
protected:
    void SetUp() override
    {
        Dossier::SetUp();
        if (HasFatalFailure())
            return;
        fenetre->EditNAISSANCE->setText(QStringLiteral("01/01/1950"));
        fenetre->COMBOSEX->setCurrentIndex(1);
        fenetre->EDITPOIDS->setValue(50);
        fenetre->EDITCREAT->setValue(5);
        fenetre->Image10Click();
        ASSERT_EQ(fenetre->EDITCOCKCROFT->texte(), QLatin1String(cockcroftCalcule));
        ASSERT_FALSE(fenetre->resultatsPerimes());
    }

    void flecheHaut(TFlatSpinEditInteger *spin, int fois)
    {
        const QPoint p = spin->flecheHaut().center();
        for (int i = 0; i < fois; ++i) {
            QTest::mousePress(spin, Qt::LeftButton, {}, p);
            QTest::mouseRelease(spin, Qt::LeftButton, {}, p);
        }
    }

    void changer(Changement changement)
    {
        switch (changement) {
        case Changement::Fleches:
            flecheHaut(fenetre->EDITPOIDS, 18);
            flecheHaut(fenetre->EDITCREAT, 2);
            ASSERT_EQ(fenetre->EDITPOIDS->texte(), QStringLiteral("68"));
            ASSERT_EQ(fenetre->EDITCREAT->texte(), QStringLiteral("7"));
            break;
        case Changement::Naissance:
            fenetre->EditNAISSANCE->setText(QStringLiteral("01/01/1925"));
            break;
        case Changement::SansDate:
            fenetre->EditNAISSANCE->setText(QString());
            break;
        case Changement::Nouveau:
            fenetre->Image5Click();
            fenetre->EditNAISSANCE->setText(QStringLiteral("01/01/1950"));
            // No result to be out of date, none to go out as they are.
            EXPECT_EQ(fenetre->EDITCOCKCROFT->texte(), QString());
            EXPECT_FALSE(fenetre->resultatsPerimes());
            return;
        case Changement::Aucun:
            return;
        }
        // Nothing computed by itself.
        EXPECT_EQ(fenetre->EDITCOCKCROFT->texte(), QLatin1String(cockcroftCalcule));
        EXPECT_TRUE(fenetre->resultatsPerimes());
    }
};

TEST_P(Peremption, CeQuiSortPorteLesResultatsDesEntreesAffichees)
{
    const auto &[c, sortie] = GetParam();
    changer(c.changement);

    QString chemin;
    if (sortie == Sortie::Copie) {
        copier(fenetre->EDITPOIDS);
    } else {
        chemin = QDir(dossier.path()).filePath(QStringLiteral("fiche.pdf"));
        dialogue.repondre(chemin);
        enregistrer();
    }
    EXPECT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();

    const TTextesFiche fiche = fenetre->textesFiche();
    for (int i = 0; i < NombrePresentations; ++i)
        EXPECT_EQ(fiche.resultats.at(i), QString::fromUtf8(c.attendus.at(i))) << Presentations[i].champ;
    if (c.changement == Changement::SansDate) {
        // Without a birth date nothing is computed and no result goes out,
        // but the screen keeps those of the one before, out of date, and
        // says why.
        EXPECT_TRUE(fenetre->resultatsPerimes());
        EXPECT_EQ(fenetre->EDITCOCKCROFT->texte(), QLatin1String(cockcroftCalcule));
        EXPECT_EQ(QString::fromStdString(TexteClairance(fenetre->Series1->y(1), ",")), QLatin1String(cockcroftCalcule));
        EXPECT_EQ(fenetre->LabelAvertissement->text(), Tprogramform::texteSansDate());
        EXPECT_TRUE(fenetre->LabelAvertissement->isVisible());
    } else {
        // The screen shows what went out, up to date.
        EXPECT_FALSE(fenetre->resultatsPerimes());
    }

    if (sortie == Sortie::Copie) {
        const QMimeData *donnees = QApplication::clipboard()->mimeData();
        ASSERT_NE(donnees, nullptr);
        const QString texte = donnees->text(), html = donnees->html();
        // Each row of the sheet in both forms, then, when results went
        // out, the ages they took.
        for (const TLigneFiche &l : TDossierPatient::lignes(fiche)) {
            const QString ligne = TDossierPatient::texte({l}).section(QLatin1Char('\n'), 0, 0);
            EXPECT_TRUE(texte.startsWith(ligne + QLatin1Char('\n')) ||
                        texte.contains(QLatin1Char('\n') + ligne + QLatin1Char('\n')))
                << ligne.toStdString() << " in " << texte.toStdString();
            const QString rangee = TDossierPatient::html({l}).section(QLatin1Char('\n'), 1, 1);
            EXPECT_TRUE(html.contains(rangee)) << rangee.toStdString() << " in " << html.toStdString();
        }
        EXPECT_EQ(
            texte.contains(QStringLiteral("\nÂge des cinq formules (année du calcul moins année de naissance) : ")),
            c.changement != Changement::SansDate)
            << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("\nPoids corporel : %1 kg\n").arg(fenetre->EDITPOIDS->texte())));
        const QString jelliffe = QString::fromUtf8(c.attendus.at(3));
        EXPECT_TRUE(texte.contains(jelliffe.isEmpty()
                                       ? QStringLiteral("\nFormule de JELLIFFE 2 :\n")
                                       : QStringLiteral("\nFormule de JELLIFFE 2 : %1 ml/min\n").arg(jelliffe)))
            << texte.toStdString();
        if (c.changement != Changement::Aucun) {
            EXPECT_FALSE(texte.contains(QLatin1String(cockcroftCalcule))) << texte.toStdString();
            EXPECT_FALSE(html.contains(QLatin1String(cockcroftCalcule))) << html.toStdString();
        }
        return;
    }

    ASSERT_EQ(fichiers(), QStringList{QStringLiteral("fiche.pdf")});
    EXPECT_EQ(rapport->QRLabel10->text(), QString::fromUtf8(c.attendus.at(1)));
    const TPdfLu lu(chemin);
    ASSERT_TRUE(lu.valide()) << lu.erreur().toStdString();
    // Each value where the sheet puts it: the entries shown, their results.
    const QVector<QString> noms = nomsDesValeurs();
    const QVector<QString> textes = textesDansLOrdre(fiche);
    for (int i = 0; i < noms.size(); ++i) {
        if (textes.at(i).trimmed().isEmpty())
            continue;
        const TBoiteTexte &b = boite(noms.at(i).toLatin1().constData());
        EXPECT_FALSE(lu.chercherLigne(textes.at(i), margeHaut + b.haut, 0.5).isEmpty())
            << b.nom << " \"" << textes.at(i).toStdString() << "\"";
    }
    if (c.changement != Changement::Aucun) {
        EXPECT_FALSE(lu.texte().contains(QLatin1String(cockcroftCalcule))) << lu.texte().toStdString();
    }
    // Without a birth date the chart goes with its bars at zero, as after
    // "Nouveau": none of the screen's marks, none of its greyed colours.
    if (c.changement == Changement::SansDate) {
        EXPECT_FALSE(lu.texte().contains(QStringLiteral("75,56"))) << lu.texte().toStdString();
        EXPECT_EQ(rapport->graphiqueFige()->series(0)->y(1), 0.0);
        EXPECT_EQ(rapport->graphiqueFige()->series(0)->color(1), QColor(Presentations[1].couleurBarre));
    }
}

INSTANTIATE_TEST_SUITE_P(Changements, Peremption,
                         ::testing::Combine(::testing::ValuesIn(cas), ::testing::Values(Sortie::Copie, Sortie::Pdf)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).nom) +
                                    (std::get<1>(info.param) == Sortie::Copie ? "_Copie" : "_Pdf");
                         });

// A birth date the computation cannot read: its error box, as "Calculer"
// gives it, and nothing copied, no file asked for, nothing saved; the
// results stay on the screen, out of date.
TEST_F(Dossier, UnCalculQuiEchoueNeCopieNiNEnregistreRien)
{
    const QString cockcroft = fenetre->EDITCOCKCROFT->texte();
    fenetre->EditNAISSANCE->setText(QStringLiteral("31/02/1950"));
    const QString message = QStringLiteral("'31/02/1950' n'est pas une date correcte");

    copier(fenetre->EDITPOIDS);
    EXPECT_EQ(boites.erreurs, QStringList{message});
    const QMimeData *donnees = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(!donnees || donnees->formats().isEmpty()) << donnees->formats().join(QLatin1Char(' ')).toStdString();

    dialogue.repondre(QDir(dossier.path()).filePath(QStringLiteral("fiche.pdf")));
    enregistrer();
    EXPECT_EQ(boites.erreurs, (QStringList{message, message}));
    EXPECT_TRUE(dialogue.demandes.isEmpty());
    EXPECT_TRUE(fichiers().isEmpty());
    EXPECT_EQ(appelsDuCrochet, 0);

    EXPECT_EQ(fenetre->EDITCOCKCROFT->texte(), cockcroft);
    EXPECT_TRUE(fenetre->resultatsPerimes());
}

// A computation that failed in the estimators (born this year: Levey
// fails) has stored the estimates before the failure; the entries set back
// to those of the results shown, what goes out is still those results, and
// so is what "Équations actuelles" computes from (its lines in the copy).
TEST_F(Dossier, ApresUnEchecDansLesFormulesLaCopieResteCelleDesResultatsAffiches)
{
    copier(fenetre->EDITPOIDS);
    const QString avant = presseTexte();
    ASSERT_TRUE(avant.contains(QStringLiteral("Poids corporel : 69 kg")));
    fenetre->EditNAISSANCE->setText(QStringLiteral("01/01/2026"));
    fenetre->Image10Click();
    ASSERT_EQ(boites.erreurs.size(), 1);
    fenetre->EditNAISSANCE->setText(QStringLiteral("09/10/1966"));
    EXPECT_FALSE(fenetre->resultatsPerimes());
    QApplication::clipboard()->clear();
    copier(fenetre->EDITPOIDS);
    EXPECT_EQ(presseTexte(), avant);
    EXPECT_EQ(boites.erreurs.size(), 1);
    EXPECT_TRUE(presseTexte().contains(QStringLiteral("\nStade de la maladie rénale chronique : Stade G")))
        << presseTexte().toStdString();
}

// The file dialog runs a loop of its own, during which the window goes on:
// this one changes the entries before it answers.
class DialogueQuiChange : public DialogueFichierScripte
{
public:
    std::function<void()> pendant;

    QString cheminEnregistrement(QWidget *parent, const TDemandeEnregistrement &demande) override
    {
        if (pendant)
            pendant();
        return DialogueFichierScripte::cheminEnregistrement(parent, demande);
    }
};

// What goes into the file is computed from the entries shown once the
// dialog is answered, not only from those shown when it was asked for; a
// computation that fails then saves nothing.
TEST_F(Dossier, CeQuiChangePendantLeDialogueEstCalculeAvantDEnregistrer)
{
    DialogueQuiChange dialogueQuiChange;
    fenetre->Dossier->setDialogueFichier(&dialogueQuiChange);
    const QString avant = fenetre->EDITCOCKCROFT->texte();
    ASSERT_EQ(fenetre->EDITPOIDS->texte(), QStringLiteral("69"));

    // 70 kg, 60 years: Cockcroft 80 × 70 / 50,4.
    dialogueQuiChange.pendant = [this] { fenetre->EDITPOIDS->stepBy(1); };
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("fiche.pdf"));
    dialogueQuiChange.repondre(chemin);
    enregistrer();
    EXPECT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(dialogueQuiChange.demandes.size(), 1);
    EXPECT_FALSE(fenetre->resultatsPerimes());
    EXPECT_EQ(fenetre->EDITCOCKCROFT->texte(), QStringLiteral("111,111111111111"));
    ASSERT_EQ(fichiers(), QStringList{QStringLiteral("fiche.pdf")});
    {
        const TPdfLu lu(chemin);
        ASSERT_TRUE(lu.valide()) << lu.erreur().toStdString();
        EXPECT_FALSE(lu.chercherLigne(QStringLiteral("70"), margeHaut + boite("QRLabel42").haut, 0.5).isEmpty())
            << lu.texte().toStdString();
        EXPECT_FALSE(
            lu.chercherLigne(QStringLiteral("111,111111111111"), margeHaut + boite("QRLabel10").haut, 0.5).isEmpty())
            << lu.texte().toStdString();
        EXPECT_FALSE(lu.texte().contains(avant)) << lu.texte().toStdString();
    }

    // A birth date that cannot be read by the time the dialog is answered.
    dialogueQuiChange.pendant = [this] { fenetre->EditNAISSANCE->setText(QStringLiteral("31/02/1950")); };
    dialogueQuiChange.repondre(QDir(dossier.path()).filePath(QStringLiteral("autre.pdf")));
    enregistrer();
    EXPECT_EQ(dialogueQuiChange.demandes.size(), 2);
    EXPECT_EQ(boites.erreurs, QStringList{QStringLiteral("'31/02/1950' n'est pas une date correcte")});
    EXPECT_EQ(fichiers(), QStringList{QStringLiteral("fiche.pdf")});
    EXPECT_TRUE(fenetre->resultatsPerimes());
}

// The print server is asked before the page is rendered, and the window
// goes on meanwhile: the chart on paper is the one that stood beside the
// texts when they were handed over, not what the screen shows by the time
// of the rendering (new results, or the greyed bars of results out of date).
TEST_F(Dossier, LeGraphiqueImprimeEstCeluiDesTextesDeLaFiche)
{
    const QVector<TBarSeries::Point> remis = fenetre->Series1->points();
    TDossierPatient::remplirRapport(*rapport, fenetre->textesFiche());
    const QString cockcroft = rapport->QRLabel10->text();

    fenetre->EDITPOIDS->setValue(100);
    ASSERT_TRUE(fenetre->resultatsPerimes());
    ASSERT_NE(fenetre->Series1->points(), remis) << "the bars are greyed";
    ASSERT_TRUE(
        TDossierPatient::enregistrerPdf(*rapport, sortie(QStringLiteral("dossier-graphique-fige-perime.pdf")), boites));
    ASSERT_EQ(rapport->QRChart1->Chart()->seriesCount(), 1);
    EXPECT_EQ(rapport->QRChart1->Chart()->series(0)->points(), remis);

    fenetre->Image10Click();
    ASSERT_NE(fenetre->Series1->y(1), remis.at(1).y);
    ASSERT_TRUE(TDossierPatient::enregistrerPdf(*rapport, sortie(QStringLiteral("dossier-graphique-fige-calcule.pdf")),
                                                boites));
    EXPECT_EQ(rapport->QRChart1->Chart()->series(0)->points(), remis);
    EXPECT_EQ(rapport->QRLabel10->text(), cockcroft);
    EXPECT_EQ(rapport->QRChart1->Chart()->panelColor(), QColor(Qt::white));
    // The screen's chart keeps its own colours throughout.
    EXPECT_EQ(fenetre->Chart1->panelColor(), QColor(77, 77, 57));
    EXPECT_EQ(fenetre->Chart1->bottomAxisLabelColor(), QColor(Qt::white));

    // The next hand-over takes the chart again.
    TDossierPatient::remplirRapport(*rapport, fenetre->textesFiche());
    ASSERT_TRUE(TDossierPatient::enregistrerPdf(*rapport, sortie(QStringLiteral("dossier-graphique-fige-suivant.pdf")),
                                                boites));
    EXPECT_EQ(rapport->QRChart1->Chart()->series(0)->points(), fenetre->Series1->points());
}

} // namespace
