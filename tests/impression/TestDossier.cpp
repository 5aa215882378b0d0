// SPDX-License-Identifier: GPL-3.0-or-later
// From the main window into the patient's record: the results copied to the
// clipboard (Ctrl+Maj+C), the sheet saved as PDF through the file dialog
// (Ctrl+Maj+S) and the two tooltips that say what the numbers rest on. The
// dialog and the boxes are answered by script; this program talks to a CUPS
// server without any printer, so nothing here reaches a printer.
//
// The suite EnAnglais runs alone under en_US (see CMakeLists.txt).

#include "BoitesScriptees.h"
#include "DialogueFichierEcran.h"
#include "DialogueFichierScripte.h"
#include "DossierPatient.h"
#include "FlatComboBox.h"
#include "FlatEdit.h"
#include "FlatMaskEdit.h"
#include "FlatSpinEditInteger.h"
#include "HorlogeFixe.h"
#include "ImagePeinte.h"
#include "PdfLu.h"
#include "QuickReportImage.h"
#include "RapportDeTest.h"
#include "programform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include <unistd.h>

using namespace RapportDeTest;

namespace {

// Before main(), so before CUPS is first asked anything.
const bool sansImprimante = serveurSansImprimante();

// The default patient on 20 December 2026: born in 1966, so 60 years old.
const QString copieParDefaut = QStringLiteral("Nom : CREATININE\n"
                                              "Prénom : Camille\n"
                                              "Date de naissance : 09/10/1966\n"
                                              "Date de l' examen : 20/12/2026\n"
                                              "Sexe du sujet : Masculin\n"
                                              "Couleur de la peau : Blanche\n"
                                              "Poids corporel : 69 kg\n"
                                              "Créatinine sérique : 7 mg/l\n"
                                              "Formule de BJORNSSON : 114,678 ml/min\n"
                                              "Formule de COCKCROFT et GAULT : 109,52380952381 ml/min\n"
                                              "Formule de GATES : 133,848804331856 ml/min\n"
                                              "Formule de JELLIFFE 2 : 130,857142857143 ml/min\n"
                                              "Formule de LEVEY MDRD 2 : 122,463033461404 ml/min\n"
                                              "KALDIRON Version 1.0\n");

// Each test gets a window, a report and a file dialog of its own, wired together as the program
// does, plus two temporary folders: dossier receives the saved files, maison stands in for the
// user's home. A test scripts the dialog's answer, sends a shortcut to the window, then reads the
// clipboard, the folder, the recorded boxes and the hook's counter.
class Dossier : public ::testing::Test
{
protected:
    // The order counts: the environment is changed before the window exists, so that everything
    // built afterwards sees the temporary home, and the window is shown last, once the report, the
    // dialog and the hook are in place. A fatal assertion here skips the test body, but TearDown
    // still runs.
    void SetUp() override
    {
        // The constant was initialised before main(); checking it here stops a test before it
        // builds a window that could reach another print server.
        ASSERT_TRUE(sansImprimante);
        ASSERT_TRUE(dossier.isValid());
        // A home of the test's own, with its documents folder.
        ASSERT_TRUE(maison.isValid());
        ASSERT_TRUE(QDir(maison.path()).mkdir(QStringLiteral("Documents")));
        // The third element tells an unset variable from an empty one: qgetenv returns an empty
        // array for both, and TearDown must unset the first and rewrite the second.
        for (const char *variable : {"HOME", "XDG_CONFIG_HOME"})
            environnement.emplace_back(variable, qgetenv(variable), qEnvironmentVariableIsSet(variable));
        qputenv("HOME", QFile::encodeName(maison.path()));
        // Qt looks in this folder for the user's own choice of documents folder. It does not exist
        // in the temporary home, so the documents location falls back to Documents under HOME, the
        // folder created above.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(maison.filePath(QStringLiteral(".config"))));
        fenetre = std::make_unique<Tprogramform>(boites, horloge);
        rapport = std::make_unique<TQuickReportImage>(boites);
        fenetre->setFenetres(nullptr, rapport.get(), nullptr);
        // The scripted dialog replaces the one on screen, so Ctrl+Maj+S gets its answer at once
        // and the request is kept for the test to examine.
        fenetre->Dossier->setDialogueFichier(&dialogue);
        rapport->setGraphiqueEcran(fenetre->Chart1);
        // The hook counts, then hands over to the report's own handler, which still has to run for
        // the page to be made. One sheet drawn gives two calls, so a counter at 0 proves that
        // rendering never began.
        rapport->OnNeedData = [this](TQuickRep *Sender, bool &MoreData) {
            ++appelsDuCrochet;
            rapport->QuickRepNeedData(Sender, MoreData);
        };
        fenetre->show();
        // Keyboard shortcuts and focus need an active window; without the wait below, the first
        // key press could arrive before the window is ready for it.
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        // The clipboard belongs to the whole application, so text copied by a preceding test would
        // otherwise still be there and could satisfy this one.
        QApplication::clipboard()->clear();
    }

    // This also runs when SetUp stopped early: the list then holds just the variables already
    // saved, and just those are put back. The window and the report are still alive at this point,
    // as the members are destroyed later.
    void TearDown() override
    {
        for (const auto &[variable, valeur, definie] : environnement) {
            if (definie)
                qputenv(variable, valeur);
            else
                qunsetenv(variable);
        }
    }

    // The focus reason matters: a Qt line edit that receives the focus by Tab selects its whole
    // text, and in a name field a selection is copied in place of the results.
    void copier(QWidget *focus)
    {
        focus->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // The dialog's answer must be scripted before this call. The key press is handled before
    // keyClick returns, so the tests can check the outcome on the next line.
    void enregistrer() { QTest::keyClick(fenetre.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); }

    QString presseTexte() const { return QApplication::clipboard()->text(); }
    // Hidden files are included so that a temporary file with a leading dot would show up. Folders
    // are not listed; a test that expects one must list the folder itself.
    QStringList fichiers() const { return QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden); }

    // The boxes, the dialog and the clock are declared before the window and the report that use
    // them, so they are destroyed after them.
    BoitesScriptees boites;
    DialogueFichierScripte dialogue;
    HorlogeFixe horloge{QDate(2026, 12, 20)};
    QTemporaryDir dossier;
    QTemporaryDir maison;
    std::vector<std::tuple<const char *, QByteArray, bool>> environnement;
    std::unique_ptr<Tprogramform> fenetre;
    std::unique_ptr<TQuickReportImage> rapport;
    int appelsDuCrochet = 0;
};

// The cells of the first table of an HTML text, row by row.
QVector<QStringList> cellules(const QString &html)
{
    // The HTML goes through Qt's own parser instead of a text comparison: entities come back as
    // characters, and the tests check the cells without depending on the markup. An HTML text
    // without a table gives an empty result.
    QTextDocument document;
    document.setHtml(html);
    QVector<QStringList> rangees;
    // Qt represents a table as a child frame of the document, among other possible frames, so the
    // frames that are not tables are passed over until the first table is found.
    for (QTextFrame *cadre : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(cadre);
        if (!table)
            continue;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList rangee;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cellule = table->cellAt(r, c);
                QTextCursor curseur = cellule.firstCursorPosition();
                // The anchor stays at the cell's start while the position moves to its end, which
                // selects the cell's content alone. In an empty cell the two positions coincide
                // and the text is empty.
                curseur.setPosition(cellule.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                rangee << curseur.selectedText();
            }
            rangees << rangee;
        }
        // Stops at the first table, so rows of a later one cannot be mixed into the result.
        break;
    }
    return rangees;
}

// The same copy offers plain text and an HTML table. The Cockcroft value can be checked by hand:
// 60 years, 69 kg and 7 mg/l give 80 × 69 / 50,4 = 109,52380952381.
TEST_F(Dossier, CopieLePatientParDefautEnTexteEtEnTableauHtml)
{
    copier(fenetre->EditNAISSANCE);
    EXPECT_EQ(presseTexte(), copieParDefaut) << presseTexte().toStdString();
    const QMimeData *donnees = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(donnees && donnees->hasHtml());
    const QVector<QStringList> table = cellules(donnees->html());
    // Eight entries and five formulas make thirteen rows; the version line stands outside the
    // table. The assertion is fatal because at() below needs the rows to exist.
    ASSERT_EQ(table.size(), 13);
    // The third column holds the unit and stays an empty cell where the value has none, so that
    // each row keeps three cells.
    EXPECT_EQ(table.at(0), (QStringList{"Nom", "CREATININE", ""}));
    EXPECT_EQ(table.at(7), (QStringList{"Créatinine sérique", "7", "mg/l"}));
    EXPECT_EQ(table.at(9), (QStringList{"Formule de COCKCROFT et GAULT", "109,52380952381", "ml/min"}));
    EXPECT_TRUE(donnees->html().contains(QStringLiteral("KALDIRON Version 1.0")));
    // Nothing asked, nothing printed, the fields as they were.
    EXPECT_TRUE(boites.questions.isEmpty());
    EXPECT_TRUE(boites.erreurs.isEmpty());
    EXPECT_EQ(appelsDuCrochet, 0);
}

TEST_F(Dossier, LaCopieSeFaitDepuisNImporteQuelChampEtReprendLesTextesAffiches)
{
    // The plain text must carry these characters as typed, while the HTML must escape them: left
    // raw, "<&>" could be taken for markup and the name would not come back whole from the table.
    fenetre->EditNOM->setText(QStringLiteral("O'BRIEN <&>"));
    QWidget *const champs[] = {fenetre->EditNOM, fenetre->EDITPOIDS, fenetre->COMBOSEX, fenetre->EDITLEVEY};
    for (QWidget *focus : champs) {
        // Emptied before each field, so that one which swallowed the shortcut would leave an empty
        // clipboard and not the copy made from the field before it.
        QApplication::clipboard()->clear();
        copier(focus);
        EXPECT_TRUE(presseTexte().startsWith(QStringLiteral("Nom : O'BRIEN <&>\nPrénom : Camille\n")))
            << focus->objectName().toStdString();
    }
    const QVector<QStringList> table = cellules(QApplication::clipboard()->mimeData()->html());
    ASSERT_FALSE(table.isEmpty());
    EXPECT_EQ(table.at(0).value(1), QStringLiteral("O'BRIEN <&>"));
}

// An empty value leaves its label without a trailing space, and an empty result loses its unit
// too. The birth date is not empty in this sense: its mask still gives the blanks and the two
// slashes, which are copied as shown.
TEST_F(Dossier, ApresNouveauLesResultatsSeCopientVides)
{
    QTest::mouseClick(fenetre->Image5, Qt::LeftButton);
    ASSERT_TRUE(fenetre->EditNOM->hasFocus());
    copier(fenetre->EditNOM);
    EXPECT_EQ(presseTexte(), QStringLiteral("Nom :\n"
                                            "Prénom :\n"
                                            "Date de naissance :   /  /    \n"
                                            "Date de l' examen : 20/12/2026\n"
                                            "Sexe du sujet : Masculin\n"
                                            "Couleur de la peau : Blanche\n"
                                            "Poids corporel : 50 kg\n"
                                            "Créatinine sérique : 5 mg/l\n"
                                            "Formule de BJORNSSON :\n"
                                            "Formule de COCKCROFT et GAULT :\n"
                                            "Formule de GATES :\n"
                                            "Formule de JELLIFFE 2 :\n"
                                            "Formule de LEVEY MDRD 2 :\n"
                                            "KALDIRON Version 1.0\n"));
    const QVector<QStringList> table = cellules(QApplication::clipboard()->mimeData()->html());
    ASSERT_EQ(table.size(), 13);
    // Row 8 is the first formula, after the eight entries at 0 to 7; the unit disappears with the
    // value in the table as well.
    EXPECT_EQ(table.at(8), (QStringList{"Formule de BJORNSSON", "", ""}));
}

// In the two name fields the shortcut acts as an ordinary copy as long as some text is selected:
// the first three letters, "CRE" and then "Cam", reach the clipboard in place of the results.
TEST_F(Dossier, DansUnChampDeNomUnTexteSelectionneEstCeQuiSeCopie)
{
    for (TFlatEdit *nom : {fenetre->EditNOM, fenetre->EditPRENOM}) {
        nom->setFocus(Qt::OtherFocusReason);
        nom->setSelection(0, 3);
        const QString selection = nom->selectedText();
        // Guards against a selection that failed: with an empty one, the comparison with the
        // clipboard below would no longer prove anything.
        ASSERT_EQ(selection.size(), 3);
        QTest::keyClick(nom, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(presseTexte(), selection) << nom->objectName().toStdString();
    }
    // Without a selection the results are copied.
    fenetre->EditPRENOM->deselect();
    QTest::keyClick(fenetre->EditPRENOM, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(presseTexte(), copieParDefaut);
}

// The saved file is compared with a PDF printed from the same report, word by word and then pixel
// by pixel, so that saving and printing cannot drift apart unnoticed.
TEST_F(Dossier, EnregistreLaPageMemeQueCelleQuiSImprime)
{
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("fiche.pdf"));
    dialogue.repondre(chemin);
    enregistrer();
    ASSERT_EQ(dialogue.demandes.size(), 1);
    const TDemandeEnregistrement &demande = dialogue.demandes.first();
    EXPECT_EQ(demande.titre, QStringLiteral("Enregistrer la fiche en PDF"));
    // The expected folder is resolved at this point, while HOME still names the temporary home.
    // The date in the name is written year first, unlike the one in the field.
    EXPECT_EQ(demande.cheminPropose, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                         .filePath(QStringLiteral("KALDIRON CREATININE Camille 2026-12-20.pdf")));
    EXPECT_EQ(demande.suffixe, QStringLiteral("pdf"));
    // No question before the dialog, no error after it; the one file, no leftover.
    EXPECT_TRUE(boites.questions.isEmpty());
    EXPECT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(fichiers(), QStringList{QStringLiteral("fiche.pdf")});
    EXPECT_EQ(appelsDuCrochet, 2);
    // Saving fills the report from the window; this label carries the Cockcroft result.
    EXPECT_EQ(rapport->QRLabel10->text(), fenetre->EDITCOCKCROFT->texte());

    // The page "Imprimer" puts on paper, from the same report: the same items,
    // word for word and box for box, and the same picture.
    const QString imprime = sortie(QStringLiteral("dossier-imprime.pdf"));
    // Printed after the save and without refilling the report, so both PDFs are drawn from the
    // same labels and chart.
    ASSERT_TRUE(rapport->printToPdf(imprime));
    const TPdfLu lu(chemin), reference(imprime);
    ASSERT_TRUE(lu.valide()) << lu.erreur().toStdString();
    ASSERT_TRUE(reference.valide()) << reference.erreur().toStdString();
    EXPECT_EQ(lu.titre(), QStringLiteral(" Aperçu avant impression"));
    EXPECT_EQ(lu.pages(), 1);
    EXPECT_NEAR(lu.taillePage().width(), 210.0, 0.5);
    EXPECT_NEAR(lu.taillePage().height(), 297.0, 0.5);
    // Fatal because the loop pairs the words by index: with different counts, at(i) could run past
    // the end of the shorter list.
    ASSERT_EQ(lu.mots().size(), reference.mots().size());
    for (qsizetype i = 0; i < lu.mots().size(); ++i) {
        const TMotLu &m = lu.mots().at(i), &r = reference.mots().at(i);
        EXPECT_EQ(m.texte, r.texte);
        // Positions are in millimetres; a hundredth leaves room for rounding alone, not for a
        // shift of the layout.
        EXPECT_NEAR(m.boite.left(), r.boite.left(), 0.01) << r.texte.toStdString();
        EXPECT_NEAR(m.boite.top(), r.boite.top(), 0.01) << r.texte.toStdString();
        EXPECT_NEAR(m.boite.right(), r.boite.right(), 0.01) << r.texte.toStdString();
        EXPECT_NEAR(m.boite.bottom(), r.boite.bottom(), 0.01) << r.texte.toStdString();
    }
    const QImage page = TPdfLu::image(chemin);
    // Two null images compare equal, so the comparison below means something only once this one is
    // known to hold a page.
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page == TPdfLu::image(imprime));
    page.save(sortie(QStringLiteral("dossier-enregistre.png")));
    // And each field's text where the layout puts its value.
    const QStringList textes = fenetre->textesFiche();
    // The names and the texts are parallel lists: entry i of one must describe the same field as
    // entry i of the other, or a value would be looked for in another field's box.
    const QVector<QString> noms = nomsDesValeurs();
    for (int i = 0; i < noms.size(); ++i) {
        const TBoiteTexte &b = boite(noms.at(i).toLatin1().constData());
        // The search is limited to the line at the box's height, with half a millimetre of
        // tolerance, because the same text could stand elsewhere on the page.
        const QVector<TMotLu> mots = lu.chercherLigne(textes.at(i), margeHaut + b.haut, 0.5);
        ASSERT_FALSE(mots.isEmpty()) << b.nom << " \"" << textes.at(i).toStdString() << "\"";
        // The values are aligned to the right, so the last word must end at the box's right edge:
        // the page margin, plus the box's left, plus its width.
        EXPECT_NEAR(mots.last().boite.right(), margeGauche + b.gauche + b.largeur, 0.5) << b.nom;
    }
}

// The folder the dialog opens in is one that exists: the documents folder, or
// the home folder where there is none (the dialog would otherwise open in
// whatever folder the program was started from, and save there).
TEST_F(Dossier, LeDossierProposeExisteMemeSansDossierDocuments)
{
    const QString documents = QDir(maison.path()).filePath(QStringLiteral("Documents"));
    // The pass with the folder has to come first, since the second one deletes it and nothing
    // creates it again.
    for (const bool avecDocuments : {true, false}) {
        if (!avecDocuments) {
            ASSERT_TRUE(QDir(documents).removeRecursively());
        }
        dialogue.annuler();
        enregistrer();
        ASSERT_FALSE(dialogue.demandes.isEmpty());
        // The requests of both passes accumulate in the list, so the last one belongs to the
        // current pass.
        const QFileInfo propose(dialogue.demandes.last().cheminPropose);
        EXPECT_EQ(propose.absolutePath().toStdString(), (avecDocuments ? documents : maison.path()).toStdString());
        EXPECT_TRUE(QFileInfo(propose.absolutePath()).isDir()) << propose.absolutePath().toStdString();
        EXPECT_EQ(propose.fileName(), QStringLiteral("KALDIRON CREATININE Camille 2026-12-20.pdf"));
    }
    EXPECT_TRUE(boites.erreurs.isEmpty());
}

// The name carries the examination date the sheet prints, also when the
// program has been left open past midnight.
TEST_F(Dossier, LeNomProposePorteLaDateDeLExamenDeLaFiche)
{
    // The clock moves on after the window was built, which leaves the examination field at
    // 20/12/2026. A name made from the clock would end in 2026-12-21.
    horloge.setJour(QDate(2026, 12, 21));
    dialogue.annuler();
    enregistrer();
    ASSERT_EQ(dialogue.demandes.size(), 1);
    EXPECT_EQ(fenetre->EditEXAMEN->texte(), QStringLiteral("20/12/2026"));
    EXPECT_EQ(QFileInfo(dialogue.demandes.first().cheminPropose).fileName().toStdString(),
              "KALDIRON CREATININE Camille 2026-12-20.pdf");
}

TEST_F(Dossier, AnnulerNEcritRienEtNeToucheAuRapport)
{
    QStringList anciens;
    for (int i = 0; i < 13; ++i)
        anciens << QStringLiteral("ancien %1").arg(i);
    // The report gets thirteen recognisable texts, "ancien 0" to "ancien 12". Had the window
    // filled it before the dialog was answered, the name label would read CREATININE.
    remplir(*rapport, anciens);
    dialogue.annuler();
    enregistrer();
    // Shows that the dialog was really opened; otherwise a shortcut that did nothing would pass
    // the checks below.
    EXPECT_EQ(dialogue.demandes.size(), 1);
    EXPECT_TRUE(fichiers().isEmpty());
    EXPECT_EQ(rapport->QRLabel2->text(), QStringLiteral("ancien 0"));
    EXPECT_EQ(appelsDuCrochet, 0);
    EXPECT_TRUE(boites.questions.isEmpty());
    EXPECT_TRUE(boites.erreurs.isEmpty());
}

TEST_F(Dossier, UnFichierExistantEstRemplaceEnEntier)
{
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("KALDIRON CREATININE Camille.pdf"));
    {
        QFile ancien(chemin);
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        // Two million bytes, far more than the sheet needs: a page written over the old content
        // without shortening the file would leave the size unchanged and fail the size check
        // below.
        ancien.write(QByteArray(2'000'000, 'x'));
    }
    // The replacement was confirmed in the dialog (see below): no box of ours.
    dialogue.repondre(chemin);
    enregistrer();
    EXPECT_TRUE(boites.questions.isEmpty());
    EXPECT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(fichiers(), QStringList{QFileInfo(chemin).fileName()});
    QFile nouveau(chemin);
    ASSERT_TRUE(nouveau.open(QIODevice::ReadOnly));
    EXPECT_TRUE(nouveau.read(5) == "%PDF-");
    EXPECT_LT(nouveau.size(), 2'000'000);
    const TPdfLu lu(chemin);
    ASSERT_TRUE(lu.valide()) << lu.erreur().toStdString();
    EXPECT_EQ(lu.pages(), 1);
}

// Where the file cannot be written: the error box with the system's reason,
// and nothing left behind, an existing file kept as it was.
struct CasIllisible
{
    const char *nom;
    // A function rather than a string, because the test's folder is known only at run time. It may
    // also create the obstacle, a file or a protected folder, before returning the path.
    QString (*chemin)(const QString &dossier);
    bool saufRoot; // root writes where permissions forbid it
};

class DossierImpossible : public Dossier, public ::testing::WithParamInterface<CasIllisible>
{};

TEST_P(DossierImpossible, LaBoiteDErreurDonneLaRaisonEtRienNEstEcrit)
{
    const CasIllisible &cas = GetParam();
    // The permission cases prove nothing for root, who is not stopped by them, so they are
    // skipped; the other cases do not depend on permissions and still run.
    if (cas.saufRoot && geteuid() == 0)
        GTEST_SKIP() << "root writes whatever the permissions";
    // Called before the state is recorded below, since the call itself may create files that
    // belong to the starting point.
    const QString chemin = cas.chemin(dossier.path());
    const QFileInfo avant(chemin);
    // Evaluated on the spot; a file that is missing or cannot be opened counts as empty content.
    const QByteArray contenuAvant = [&] {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // What the folder holds before (the kernel's /proc changes by itself).
    const QStringList autour = QDir(avant.absolutePath()).entryList(QDir::AllEntries | QDir::Hidden);
    dialogue.repondre(chemin);
    enregistrer();
    ASSERT_EQ(boites.erreurs.size(), 1);
    const QString message = boites.erreurs.first();
    const QString debut = QStringLiteral("Le fichier « %1 » n'a pas pu être écrit (").arg(chemin);
    const QString fin = QStringLiteral(") : la fiche n'a pas été enregistrée");
    EXPECT_TRUE(message.startsWith(debut)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(fin)) << message.toStdString();
    // The reason's wording is the system's and is not compared. A message longer than its fixed
    // start and end together must have something between them.
    EXPECT_GT(message.size(), debut.size() + fin.size()) << "no reason given";
    EXPECT_FALSE(QFileInfo::exists(chemin) && !avant.exists());
    // The listing is compared just inside the test's own folder, as /proc changes by itself. Where
    // the parent folder does not exist, both listings are empty and agree.
    if (avant.absolutePath().startsWith(dossier.path())) {
        EXPECT_EQ(QDir(avant.absolutePath()).entryList(QDir::AllEntries | QDir::Hidden), autour);
    }
    QFile f(chemin);
    if (avant.exists()) {
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), contenuAvant);
    }
    // The failure comes before the page is drawn, unlike the failure at the end tested further
    // down.
    EXPECT_EQ(appelsDuCrochet, 0);
    EXPECT_TRUE(boites.questions.isEmpty());
}

// The cases run from a missing folder to a protected file. The last argument turns each case's
// name into the test's name, so the names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cas, DossierImpossible,
    ::testing::Values(CasIllisible{"DossierAbsent",
                                   [](const QString &d) { return d + QStringLiteral("/absent/fiche.pdf"); }, false},
                      CasIllisible{"FichierAuLieuDUnDossier",
                                   [](const QString &d) {
                                       // Opening for writing is enough to create the file, empty;
                                       // it then stands where the path needs a folder.
                                       QFile f(d + QStringLiteral("/fichier"));
                                       f.open(QIODevice::WriteOnly);
                                       return d + QStringLiteral("/fichier/fiche.pdf");
                                   },
                                   false},
                      CasIllisible{"SystemeDeFichiersDuNoyau",
                                   [](const QString &) { return QStringLiteral("/proc/fiche.pdf"); }, false},
                      CasIllisible{"DossierEnLectureSeule",
                                   [](const QString &d) {
                                       const QString sous = d + QStringLiteral("/lecture-seule");
                                       QDir().mkdir(sous);
                                       // Reading and entering are allowed but not writing, so the
                                       // folder can be listed while no file can be created in it.
                                       QFile::setPermissions(sous, QFile::ReadOwner | QFile::ExeOwner);
                                       return sous + QStringLiteral("/fiche.pdf");
                                   },
                                   true},
                      CasIllisible{"FichierExistantEnLectureSeule",
                                   [](const QString &d) {
                                       const QString chemin = d + QStringLiteral("/ancienne.pdf");
                                       QFile f(chemin);
                                       f.open(QIODevice::WriteOnly);
                                       f.write("ancienne fiche");
                                       f.close();
                                       // Only the file is protected, its folder stays writable.
                                       // Replacing it through a rename would therefore be possible
                                       // for the system, yet the test expects a refusal and the
                                       // old content kept.
                                       QFile::setPermissions(chemin, QFile::ReadOwner);
                                       return chemin;
                                   },
                                   true}),
    [](const ::testing::TestParamInfo<CasIllisible> &info) { return std::string(info.param.nom); });

// The file could be opened but not put in place at the end (here, a folder
// took its name while the page was being drawn): the error box, and no
// temporary file left beside it.
TEST_F(Dossier, UnEchecALaFinNeLaissePasDeFichierTemporaire)
{
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("fiche.pdf"));
    // This replaces the fixture's hook because the obstacle must appear midway, after the file was
    // opened and before it takes its final name. The path is captured by value, the counter
    // through this.
    rapport->OnNeedData = [this, chemin](TQuickRep *Sender, bool &MoreData) {
        if (++appelsDuCrochet == 1) {
            // The inner folder makes the one named fiche.pdf non-empty, so it cannot simply give
            // way to the file. It is created at the first call alone.
            QDir().mkpath(chemin + QStringLiteral("/occupe"));
        }
        rapport->QuickRepNeedData(Sender, MoreData);
    };
    dialogue.repondre(chemin);
    enregistrer();
    ASSERT_EQ(boites.erreurs.size(), 1);
    EXPECT_TRUE(
        boites.erreurs.first().startsWith(QStringLiteral("Le fichier « %1 » n'a pas pu être écrit (").arg(chemin)))
        << boites.erreurs.first().toStdString();
    EXPECT_TRUE(boites.erreurs.first().endsWith(QStringLiteral(") : la fiche n'a pas été enregistrée")));
    // Folders are listed here, unlike in fichiers(), because the remaining entry is one; a
    // temporary file, hidden or not, would appear as a second entry.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("fiche.pdf")});
    EXPECT_TRUE(QFileInfo(chemin).isDir());
}

// Qt's own dialog, in French, which asks before replacing a file.
TEST_F(Dossier, LeDialogueDeQtProposeLeFichierEtDemandeAvantDeRemplacer)
{
    QTranslator traduction;
    // Qt's translations may not be installed. The test then runs with the English texts and leaves
    // out just the check of the French wording.
    const bool traduit = traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (traduit)
        QCoreApplication::installTranslator(&traduction);
    const QString existant = QDir(dossier.path()).filePath(QStringLiteral("KALDIRON A B 2026-12-20.pdf"));
    {
        QFile f(existant);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const TDemandeEnregistrement demande{QStringLiteral("Enregistrer la fiche en PDF"), existant,
                                         QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral("pdf")};
    // Refused first, then accepted, each time with a new dialog. Neither pass writes the file: the
    // dialog only returns a choice.
    for (const bool remplacer : {false, true}) {
        // The dialog also has the window as its parent, but deleting it at the end of the pass
        // removes it from its parent, so it is not destroyed twice.
        std::unique_ptr<QFileDialog> d(TDialogueFichierEcran::creerDialogue(fenetre.get(), demande));
        EXPECT_EQ(d->windowTitle(), demande.titre);
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(QDir(d->directory()).absolutePath(), QDir(dossier.path()).absolutePath());
        EXPECT_EQ(d->selectedFiles(), QStringList{existant});
        QString question;
        // Queued before accept(), which does not return until the question is answered: the box
        // runs its own event loop, and that loop fires this timer. The captured references stay
        // valid because this happens within the same pass.
        QTimer::singleShot(0, [&] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(boite, nullptr);
            question = boite->text();
            QAbstractButton *reponse = boite->button(remplacer ? QMessageBox::Yes : QMessageBox::No);
            ASSERT_NE(reponse, nullptr);
            reponse->click();
        });
        d->show();
        // The call goes through QDialog because QFileDialog declares accept() protected; being
        // virtual, it still reaches QFileDialog's version.
        static_cast<QDialog *>(d.get())->accept(); // QFileDialog's own, which asks
        // After "No" the dialog has not been accepted and its result keeps the initial value,
        // which equals Rejected.
        EXPECT_EQ(d->result(), remplacer ? QDialog::Accepted : QDialog::Rejected) << remplacer;
        // The text is filled in by the timer, so it would still be empty, and fail here, if no
        // question had appeared.
        EXPECT_TRUE(question.contains(QFileInfo(existant).fileName())) << question.toStdString();
        if (traduit) {
            EXPECT_TRUE(question.contains(QStringLiteral("existe déjà"))) << question.toStdString();
        }
    }
    // The translator was installed for the whole application; it is taken out so that the tests
    // that follow do not get its texts.
    if (traduit)
        QCoreApplication::removeTranslator(&traduction);
}

struct CasNom
{
    const char *nom;
    const char *patient;
    const char *prenom;
    const char *attendu;
};

class NomPropose : public ::testing::TestWithParam<CasNom>
{};

TEST_P(NomPropose, SansSeparateurNiCaractereDeControle)
{
    const CasNom &c = GetParam();
    // The name is built by a static function from its three arguments, so these cases need neither
    // a window nor a clock.
    const QString nom =
        TDossierPatient::nomPropose(QString::fromUtf8(c.patient), QString::fromUtf8(c.prenom), QDate(2026, 12, 20));
    EXPECT_EQ(nom, QString::fromUtf8(c.attendu));
    EXPECT_FALSE(nom.contains(QLatin1Char('/')));
    for (const QChar ch : nom)
        EXPECT_NE(ch.category(), QChar::Other_Control);
    // The limit counts bytes, not characters, as Linux file systems usually do: "É" takes two in
    // UTF-8, so a name with accents reaches it sooner.
    EXPECT_LE(nom.toUtf8().size(), 255);
}

// Slashes and backslashes become hyphens, so "A/B\C" gives "A-B-C" and the name cannot lead into
// another folder. A line break inside a name becomes a space, and control characters at its ends
// vanish. Empty names leave no double space: just "KALDIRON 2026-12-20.pdf".
INSTANTIATE_TEST_SUITE_P(
    Cas, NomPropose,
    ::testing::Values(
        CasNom{"PatientParDefaut", "CREATININE", "Camille", "KALDIRON CREATININE Camille 2026-12-20.pdf"},
        CasNom{"Accents", "LÉVÊQUE", "Hélène", "KALDIRON LÉVÊQUE Hélène 2026-12-20.pdf"},
        CasNom{"SansNom", "", "", "KALDIRON 2026-12-20.pdf"},
        CasNom{"BarresEtRemontee", "../..", "A/B\\C", "KALDIRON -.. A-B-C 2026-12-20.pdf"},
        CasNom{"Controles", "DU\nPONT\x01", "\tMarie\r", "KALDIRON DU PONT Marie 2026-12-20.pdf"},
        CasNom{"TropLong", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
               "Ève",
               "KALDIRON AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA Ève "
               "2026-12-20.pdf"}),
    [](const ::testing::TestParamInfo<CasNom> &info) { return std::string(info.param.nom); });

struct CasCreatinine
{
    const char *nom;
    int mgParLitre;
    QLocale::Language langue;
    QLocale::Territory territoire;
    const char *attendu;
};

class BulleCreatinine : public ::testing::TestWithParam<CasCreatinine>
{};

TEST_P(BulleCreatinine, EnMicromolesParLitreAUneDecimale)
{
    const CasCreatinine &c = GetParam();
    EXPECT_EQ(TDossierPatient::bulleCreatinine(c.mgParLitre, QLocale(c.langue, c.territoire)),
              QString::fromUtf8(c.attendu));
}

// The expected values follow a factor of 8,84: 7 × 8,84 = 61,88, shown as 61,9, and 113 × 8,84 =
// 998,92, shown as 998,9. The decimal stays even when it is zero (221,0), the separator follows
// the locale, and 1768 is not grouped, as "1,768.0" could be misread.
INSTANTIATE_TEST_SUITE_P(
    Cas, BulleCreatinine,
    ::testing::Values(
        CasCreatinine{"Sept", 7, QLocale::French, QLocale::France, "7 mg/l = 61,9 µmol/l"},
        CasCreatinine{"Minimum", 1, QLocale::French, QLocale::France, "1 mg/l = 8,8 µmol/l"},
        CasCreatinine{"Cinq", 5, QLocale::French, QLocale::France, "5 mg/l = 44,2 µmol/l"},
        CasCreatinine{"ArrondiAuDessus", 3, QLocale::French, QLocale::France, "3 mg/l = 26,5 µmol/l"},
        CasCreatinine{"DixiemeRond", 25, QLocale::French, QLocale::France, "25 mg/l = 221,0 µmol/l"},
        CasCreatinine{"MaximumSansGroupes", 200, QLocale::French, QLocale::France, "200 mg/l = 1768,0 µmol/l"},
        CasCreatinine{"PointAmericain", 7, QLocale::English, QLocale::UnitedStates, "7 mg/l = 61.9 µmol/l"},
        CasCreatinine{"MaximumAmericain", 200, QLocale::English, QLocale::UnitedStates, "200 mg/l = 1768.0 µmol/l"},
        CasCreatinine{"VirguleAllemande", 113, QLocale::German, QLocale::Germany, "113 mg/l = 998,9 µmol/l"}),
    [](const ::testing::TestParamInfo<CasCreatinine> &info) { return std::string(info.param.nom); });

// No age gives an empty text, hence no tooltip, while an age of 0 is a real one and is shown.
// French keeps the singular for 0 and 1, so "ans" begins at 2.
TEST(BulleAge, LAgeRetenuOuRien)
{
    const std::pair<std::optional<int>, const char *> cas[] = {
        {std::nullopt, ""},
        {0, "Âge retenu : 0 an (année de l'examen moins année de naissance)"},
        {1, "Âge retenu : 1 an (année de l'examen moins année de naissance)"},
        {2, "Âge retenu : 2 ans (année de l'examen moins année de naissance)"},
        {60, "Âge retenu : 60 ans (année de l'examen moins année de naissance)"},
        {125, "Âge retenu : 125 ans (année de l'examen moins année de naissance)"},
    };
    // A missing age is printed as -1 in a failure message, which keeps it apart from the age 0.
    for (const auto &[age, attendu] : cas)
        EXPECT_EQ(TDossierPatient::bulleAge(age), QString::fromUtf8(attendu)) << age.value_or(-1);
}

// The tooltip follows the last successful computation, not the text being typed, so it describes
// the results on screen. The accessible description repeats it after its own fixed text and
// returns to that text alone when there is no age.
TEST_F(Dossier, LaBulleDeLaNaissanceSuitChaqueCalcul)
{
    const QString description = QStringLiteral("jour, mois et année sur quatre chiffres");
    const QString soixante = QStringLiteral("Âge retenu : 60 ans (année de l'examen moins année de naissance)");
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), soixante);
    EXPECT_EQ(fenetre->EditNAISSANCE->accessibleDescription(), description + QStringLiteral(". ") + soixante);

    // Typed but not computed: the results, and the age they rest on, stay.
    fenetre->EditNAISSANCE->setText(QStringLiteral("12/03/1950"));
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), soixante);
    // Only the years count: 2026 − 1950 = 76.
    fenetre->Image10Click();
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(),
              QStringLiteral("Âge retenu : 76 ans (année de l'examen moins année de naissance)"));
    // A date that cannot be read keeps the results, and their age.
    fenetre->EditNAISSANCE->setText(QStringLiteral("31/02/1950"));
    // 31 February does not exist, so the computation stops with one error box and the results of
    // the 1950 birth date stay.
    fenetre->Image10Click();
    ASSERT_EQ(boites.erreurs.size(), 1);
    EXPECT_TRUE(fenetre->EditNAISSANCE->toolTip().contains(QStringLiteral("76 ans")));
    // No birth date: no age.
    QTest::mouseClick(fenetre->Image5, Qt::LeftButton);
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), QString());
    EXPECT_EQ(fenetre->EditNAISSANCE->accessibleDescription(), description);
    // Computing again without a birth date must not bring back the age of an earlier computation.
    fenetre->Image10Click();
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), QString());
}

// Unlike the age, this tooltip needs no computation: one step up changes 7 to 8 mg/l, and 70,7
// µmol/l appears at once. "Nouveau" puts the value back to 5, and the tooltip goes with it.
TEST_F(Dossier, LaBulleDeLaCreatinineSuitLaValeur)
{
    EXPECT_EQ(fenetre->EDITCREAT->toolTip(), QStringLiteral("7 mg/l = 61,9 µmol/l"));
    fenetre->EDITCREAT->pas(+1);
    EXPECT_EQ(fenetre->EDITCREAT->toolTip(), QStringLiteral("8 mg/l = 70,7 µmol/l"));
    QTest::mouseClick(fenetre->Image5, Qt::LeftButton);
    EXPECT_EQ(fenetre->EDITCREAT->toolTip(), QStringLiteral("5 mg/l = 44,2 µmol/l"));
    // The accessible description keeps the unit alone.
    EXPECT_EQ(fenetre->EDITCREAT->accessibleDescription(), QStringLiteral("mg/l"));
}

// Run alone under en_US: the separators the fields show go to the copy and
// to the tooltip.
class EnAnglais : public Dossier
{};

// The suite has its own fixture name so that it can be selected apart from the others: the system
// locale comes from the process's environment and must be set before the program starts.
TEST_F(EnAnglais, LaCopieEtLaBulleAvecLesSeparateursDeLaLocale)
{
    // Fatal, because under another locale all the checks below would fail without saying why.
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."))
        << "this suite runs under en_US (LC_ALL in its declaration)";
    copier(fenetre->EditNOM);
    const QString texte = presseTexte();
    // The line breaks at both ends make the match cover a whole line, so neither a longer number
    // nor another label can satisfy it.
    EXPECT_TRUE(texte.contains(QStringLiteral("\nFormule de COCKCROFT et GAULT : 109.52380952381 ml/min\n")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("\nFormule de BJORNSSON : 114.678 ml/min\n"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("\nDate de l' examen : 12/20/2026\n"))) << texte.toStdString();
    // The copy has no comma of any other origin, so a single one would mean a number written with
    // the French separator.
    EXPECT_FALSE(texte.contains(QLatin1Char(','))) << texte.toStdString();
    EXPECT_EQ(fenetre->EDITCREAT->toolTip(), QStringLiteral("7 mg/l = 61.9 µmol/l"));
    // The wording stays French whatever the locale; only separators and the order of dates follow
    // it.
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(),
              QStringLiteral("Âge retenu : 60 ans (année de l'examen moins année de naissance)"));
}

} // namespace
