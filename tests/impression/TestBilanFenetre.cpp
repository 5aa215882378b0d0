// SPDX-License-Identifier: GPL-3.0-or-later
// "Équations actuelles" on paper from its window: Ctrl+Maj+S saves its page
// through the file dialog over that window, Ctrl+P asks the main window's
// question first and prints nothing on "Non"; the page carries the patient
// and what the window shows.

#include "tests/impression/Dossier.h"

#include "report/Impression/BilanActuelles.h"
#include "report/QuickRep/QRItem.h"
#include "tests/impression/PdfLu.h"
#include "ui/actuelles/ActuellesForm.h"
#include "ui/actuelles/GraphiqueStades.h"
#include "ui/champs/FlatEdit.h"
#include "ui/champs/FlatMaskEdit.h"

#include <QLabel>
#include <QStandardPaths>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

class BilanFenetre : public Dossier
{
protected:
    // Opens the window by F3; `pendant` runs while it is open, then Escape
    // closes it.
    void pendantActuelles(const std::function<void(TActuellesForm &)> &pendant)
    {
        bool ouverte = false;
        QTimer::singleShot(0, fenetre.get(), [&] {
            TActuellesForm *f = fenetre->actuelles();
            if (!f || !f->isVisible())
                return;
            ouverte = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
            pendant(*f);
            if (f->isVisible())
                QTest::keyClick(f, Qt::Key_Escape);
        });
        QTest::keyClick(fenetre.get(), Qt::Key_F3);
        EXPECT_TRUE(ouverte);
    }
};

TEST_F(BilanFenetre, CtrlMajSEnregistreLaPageDeLaFenetre)
{
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("bilan.pdf"));
    dialogue.repondre(chemin);
    QStringList valeurs;
    pendantActuelles([&](TActuellesForm &f) {
        for (const TActuellesForm::TLigne &l : f.Lignes)
            valeurs << l.valeur->text();
        QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    });
    ASSERT_EQ(dialogue.demandes.size(), 1);
    const TDemandeEnregistrement &demande = dialogue.demandes.first();
    EXPECT_EQ(demande.titre, QStringLiteral("Enregistrer les équations actuelles en PDF"));
    EXPECT_EQ(demande.cheminPropose,
              QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                  .filePath(QStringLiteral("KALDIRON CREATININE Camille 2026-12-20 Équations actuelles.pdf")));
    EXPECT_TRUE(boites.questions.isEmpty());
    EXPECT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(fichiers(), QStringList{QStringLiteral("bilan.pdf")});

    const TPdfLu lu(chemin);
    ASSERT_TRUE(lu.valide()) << lu.erreur().toStdString();
    EXPECT_EQ(lu.pages(), 1);
    EXPECT_EQ(lu.titre(), QStringLiteral("Équations actuelles"));
    const QString texte = lu.texte();
    for (const QString &attendu :
         {QStringLiteral("CREATININE"), QStringLiteral("Camille"), QStringLiteral("20/12/2026"),
          QStringLiteral("BJORNSSON (1979)"), QStringLiteral("CKD-EPI 2021 (2021)"), QStringLiteral("1737-49.")})
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << " in " << texte.toStdString();
    ASSERT_EQ(valeurs.size(), TActuellesForm::NombreLignes);
    for (const QString &v : valeurs)
        EXPECT_TRUE(texte.contains(v)) << v.toStdString();
    // The page shows what the window showed, bars included.
    TBilanActuelles *page = fenetre->bilan();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->contenu().barres.size(), TActuellesForm::NombreLignes);
    EXPECT_EQ(page->contenu().equations.size(), TActuellesForm::NombreLignesEquations);
}

TEST_F(BilanFenetre, CtrlPPoseLaQuestionEtNImprimeRienSurNon)
{
    boites.repondre(false);
    pendantActuelles([&](TActuellesForm &f) { QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier); });
    EXPECT_EQ(boites.questions, QStringList{Tprogramform::questionImprimer()});
    EXPECT_TRUE(boites.erreurs.isEmpty());
    ASSERT_NE(fenetre->bilan(), nullptr);
    EXPECT_EQ(fenetre->bilan()->printedPages(), 0);
}

// With no printer on this program's server, "Oui" makes the page and the
// error box says why it did not go, as for the sheet.
TEST_F(BilanFenetre, CtrlPSurOuiPasseParLeCheminDeLaFiche)
{
    boites.repondre(true);
    pendantActuelles([&](TActuellesForm &f) { QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier); });
    EXPECT_EQ(boites.questions, QStringList{Tprogramform::questionImprimer()});
    ASSERT_EQ(boites.erreurs.size(), 1);
    EXPECT_EQ(fenetre->bilan()->contenu().lignes.size(),
              TActuellesForm::NombreEntrees + TActuellesForm::NombreLignes + TActuellesForm::NombreLignesPosologie);
}

// With a cystatin C and an albuminuria typed in the window, the page has the
// three rows of the cystatin C, their bars and their equations, the stage
// and risk lines, and the grid with the patient's cell; without them, neither.
TEST_F(BilanFenetre, LaPageReprendLaCystatineLAlbuminurieEtLaGrille)
{
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("bilan-kdigo.pdf"));
    dialogue.repondre(chemin);
    pendantActuelles([&](TActuellesForm &f) {
        ASSERT_FALSE(fenetre->contenuBilan().grille.has_value());
        for (auto [entree, texte] :
             {std::pair{TActuellesForm::entreeCystatine, "0,8"}, std::pair{TActuellesForm::entreeAlbuminurie, "12"}}) {
            TFlatEdit *champ = f.Entrees[entree].champ;
            champ->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(champ, QString::fromLatin1(texte));
        }
        QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    });
    EXPECT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();
    const TContenuBilan &contenu = fenetre->bilan()->contenu();
    ASSERT_TRUE(contenu.grille.has_value());
    EXPECT_TRUE(contenu.grille->celluleMarquee());
    EXPECT_NE(fenetre->bilan()->detail()->item(QStringLiteral("Grille")), nullptr);
    EXPECT_EQ(contenu.lignes.size(), TActuellesForm::NombreEntrees + TActuellesForm::NombreLignes +
                                         TActuellesForm::NombreLignesCystatine + TActuellesForm::NombreLignesPosologie);
    EXPECT_EQ(contenu.equations.size(),
              TActuellesForm::NombreLignesEquations + TActuellesForm::NombreLignesEquationsCystatine);
    // The chart over the stages as the window drew it: the eleven, the three
    // of the cystatin C last.
    ASSERT_EQ(contenu.barres.size(), TActuellesForm::NombreLignes + TActuellesForm::NombreLignesCystatine);
    QStringList nomsCystatine;
    for (int i = 0; i < TActuellesForm::NombreLignesCystatine; ++i)
        nomsCystatine << contenu.barres[TActuellesForm::NombreLignes + i].nom;
    EXPECT_EQ(nomsCystatine, (QStringList{"CKD-EPI cystatine C", "CKD-EPI créat.-cystatine", "EKFC cystatine C"}));
    // One stage line, the window's.
    EXPECT_EQ(contenu.remarques.filter(QStringLiteral("Stade ")).size(), 1)
        << contenu.remarques.join('|').toStdString();
    const TPdfLu lu(chemin);
    ASSERT_TRUE(lu.valide()) << lu.erreur().toStdString();
    EXPECT_EQ(lu.pages(), 1);
    const QString texte = lu.texte();
    for (const QString &attendu :
         {QStringLiteral("CKD-EPI créat.-cystatine (2021)"), QStringLiteral("EKFC cystatine C (2023)"),
          QStringLiteral("0,8 mg/l"), QStringLiteral("12 mg/mmol"), QStringLiteral("A2 :"),
          QStringLiteral("que préfère KDIGO 2024 ;"), QStringLiteral("2023;388:333-43."), QStringLiteral("A3")})
        EXPECT_TRUE(texte.contains(attendu)) << attendu.toStdString() << " in " << texte.toStdString();
    // Every item on the one page's band.
    for (const TQRItem *item : fenetre->bilan()->detail()->items())
        EXPECT_LE(item->box().bottom(), TBilanActuelles::Hauteur + 1e-9) << item->Name().toStdString();
}

// The warning the main window gives on the entries comes first among the
// page's lines: a patient of 106 years is beyond the equations' validation.
TEST_F(BilanFenetre, LAvertissementDeLaFenetrePrincipaleEnTeteDesLignes)
{
    fenetre->EditNAISSANCE->setText(QStringLiteral("01/01/1920"));
    fenetre->Image10Click();
    ASSERT_FALSE(fenetre->LabelAvertissement->text().isEmpty());
    pendantActuelles([&](TActuellesForm &f) {
        const TContenuBilan contenu = fenetre->contenuBilan();
        ASSERT_FALSE(contenu.remarques.isEmpty());
        EXPECT_TRUE(contenu.remarques.first() == fenetre->LabelAvertissement->text() ||
                    contenu.remarques.first() == f.LabelCause->text())
            << contenu.remarques.first().toStdString();
        EXPECT_FALSE(contenu.remarques.first().isEmpty());
    });
}

// The birth date erased beside those results: they stay on the screen, out
// of date, and do not go out, nor does their warning: the page has none.
TEST_F(BilanFenetre, SansDateDeNaissanceLAvertissementDesResultatsGrisesNeSortPas)
{
    fenetre->EditNAISSANCE->setText(QStringLiteral("01/01/1920"));
    fenetre->Image10Click();
    const QString avertissement = fenetre->LabelAvertissement->text();
    ASSERT_TRUE(avertissement.contains(QStringLiteral("106 ans"))) << avertissement.toStdString();
    fenetre->EditNAISSANCE->setText(QString());
    ASSERT_EQ(fenetre->LabelAvertissement->text(), Tprogramform::texteSansDate());

    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("bilan-sans-date.pdf"));
    dialogue.repondre(chemin);
    pendantActuelles([&](TActuellesForm &f) {
        EXPECT_EQ(f.LabelNote->text(), QStringLiteral("Aucune estimation : la date de naissance n'est pas saisie."));
        QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    });
    EXPECT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(fenetre->bilan()->contenu().remarques.contains(avertissement))
        << fenetre->bilan()->contenu().remarques.join(QLatin1Char('\n')).toStdString();
    const TPdfLu lu(chemin);
    ASSERT_TRUE(lu.valide()) << lu.erreur().toStdString();
    EXPECT_TRUE(lu.texte().contains(QStringLiteral("Aucune estimation"))) << lu.texte().toStdString();
    EXPECT_FALSE(lu.texte().contains(QStringLiteral("106 ans"))) << lu.texte().toStdString();
    // The screen keeps them, out of date.
    EXPECT_TRUE(fenetre->resultatsPerimes());
    EXPECT_EQ(fenetre->LabelAvertissement->text(), Tprogramform::texteSansDate());
}

} // namespace
