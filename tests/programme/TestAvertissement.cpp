// SPDX-License-Identifier: GPL-3.0-or-later
// The warning under the results: the first cause that makes the entries or
// the results out of reason, said in one line of the main window's free
// band, read by screen readers with the results and the chart, greyed with
// them when out of date, gone with them; nothing of the window changes for
// an ordinary patient. Run at 1x, 1.5x and 2x (see CMakeLists.txt).

#include "tests/programme/FenetrePrincipale.h"

#include "report/Impression/QuickReportImage.h"
#include "report/QuickRep/QRLabel.h"
#include "ui/actuelles/ActuellesForm.h"
#include "ui/champs/FlatComboBox.h"
#include "ui/composants/AsUrlLabel.h"
#include "ui/graphique/Chart.h"
#include "ui/programme/DossierPatient.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QTimer>

namespace {

class Avertissement : public FenetrePrincipale
{
protected:
    void calculer(const char *naissance, int poids, int creat, int sexe = 0)
    {
        fenetre->EditNAISSANCE->setText(QString::fromLatin1(naissance));
        fenetre->EDITPOIDS->setValue(poids);
        fenetre->EDITCREAT->setValue(creat);
        fenetre->COMBOSEX->setCurrentIndex(sexe);
        QTest::keyClick(fenetre.get(), Qt::Key_F9);
    }

    QColor encre() const
    {
        return fenetre->LabelAvertissement->palette().color(QPalette::Active, QPalette::WindowText);
    }
};

// Each case on 14 March 2025 and its line; the locale's group separator
// between the thousands.
TEST_F(Avertissement, LaPremiereCauseEnUneLigneQuiTientDansLaBande)
{
    const QString milliers = QLocale::system().groupSeparator();
    const struct
    {
        const char *nom;
        const char *naissance;
        int poids, creat, sexe;
        QString texte;
    } cas[] = {
        {"AnneeATroisChiffres", "01/01/195 ", 69, 7, 0,
         QStringLiteral("Âge de 1") + milliers + QStringLiteral("830 ans : vérifiez l'année de naissance (lue 195)")},
        {"Enfant", "01/01/2024", 10, 3, 0,
         QStringLiteral("Patient de 1 an : ces formules sont établies chez l'adulte")},
        {"Adolescente", "15/06/2007", 55, 7, 1,
         QStringLiteral("Patiente de 17 ans : ces formules sont établies chez l'adulte, sauf EKFC (dès 2 ans)")},
        {"Centenaire", "01/01/1920", 50, 9, 1,
         QStringLiteral("Patiente de 105 ans : ces formules ne sont pas validées au-delà de 100 ans")},
        {"JelliffeNegative", "01/01/1955", 70, 84, 0,
         QStringLiteral("JELLIFFE 2 négative : créatinine hors du domaine de la formule")},
        {"Poids200Creatinine1", "01/01/1985", 200, 1, 0,
         QStringLiteral("Estimation de plus de 250 ml/min : vérifiez le poids et la créatinine")},
    };
    QLabel *ligne = fenetre->LabelAvertissement;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        calculer(c.naissance, c.poids, c.creat, c.sexe);
        ASSERT_FALSE(fenetre->resultatsPerimes());
        EXPECT_EQ(ligne->text(), c.texte);
        EXPECT_TRUE(ligne->isVisible());
        EXPECT_EQ(encre(), Tprogramform::couleurAvertissement());
        // Whole on one line, within the window, between the link and the
        // credit, over nothing else.
        EXPECT_LE(ligne->fontMetrics().horizontalAdvance(c.texte), ligne->width());
        EXPECT_LE(ligne->fontMetrics().height(), ligne->height());
        EXPECT_TRUE(fenetre->rect().contains(ligne->geometry()));
        EXPECT_GE(ligne->geometry().top(), fenetre->AsUrlLabel2->geometry().bottom());
        EXPECT_LE(ligne->geometry().bottom(), fenetre->Label1->geometry().top());
        // Read as it shows, and with the results and the chart.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(ligne)->text(QAccessible::Name), c.texte);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(fenetre->Chart1)->text(QAccessible::Description),
                  fenetre->Chart1->texteValeurs() + QStringLiteral(". ") + c.texte);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(fenetre->EDITJELLIFFE)
                        ->text(QAccessible::Description)
                        .endsWith(QStringLiteral(" ml/min. ") + c.texte));
        // The copy says it after the results.
        fenetre->copier();
        EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("\nAvertissement : ") + c.texte +
                                                               QLatin1Char('\n')))
            << QApplication::clipboard()->text().toStdString();
    }
    ligne->window()->grab().save(
        QDir(QStringLiteral(KALDIRON_DOSSIER_CAPTURES)).filePath(QStringLiteral("avertissement-poids.png")));
}

// An ordinary patient: no line, nothing said, the window as it was; a cause
// and back leaves no trace.
TEST_F(Avertissement, RienPourUnPatientOrdinaireEtAucuneTraceApres)
{
    QLabel *ligne = fenetre->LabelAvertissement;
    EXPECT_FALSE(ligne->isVisible());
    EXPECT_TRUE(fenetre->LabelAvertissement->text().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(fenetre->Chart1)->text(QAccessible::Description),
              fenetre->Chart1->texteValeurs());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(fenetre->EDITJELLIFFE)->text(QAccessible::Description),
              auDemarrage.jelliffe + QStringLiteral(" ml/min"));
    fenetre->copier();
    EXPECT_FALSE(QApplication::clipboard()->text().contains(QStringLiteral("Avertissement")));
    const QImage avant = fenetre->grab().toImage();

    calculer("01/01/195 ", 69, 7);
    ASSERT_TRUE(ligne->isVisible());
    const QImage avecLigne = fenetre->grab().toImage();
    EXPECT_NE(avecLigne, avant);

    calculer("09/10/1966", 69, 7);
    EXPECT_FALSE(ligne->isVisible());
    EXPECT_EQ(fenetre->grab().toImage(), avant);
}

// Out of date, the line is greyed as the results it speaks of, and says
// what they were computed for; "Nouveau" takes it away with them.
TEST_F(Avertissement, PerimeeGriseeEtEffaceeParNouveau)
{
    QLabel *ligne = fenetre->LabelAvertissement;
    calculer("01/01/2024", 10, 3);
    ASSERT_TRUE(ligne->isVisible());
    cliquerFleche(fenetre->EDITPOIDS, true);
    ASSERT_TRUE(fenetre->resultatsPerimes());
    EXPECT_TRUE(ligne->isVisible());
    EXPECT_EQ(encre(), Tprogramform::couleurPerimee(Tprogramform::couleurAvertissement()));
    EXPECT_TRUE(ligne->toolTip().startsWith(QStringLiteral("Calculé pour 10 kg, 3 mg/l, né le 01/01/2024")))
        << ligne->toolTip().toStdString();
    // Brought up to date, the cause of the new entries in its own colour.
    QTest::keyClick(fenetre.get(), Qt::Key_F9);
    EXPECT_EQ(encre(), Tprogramform::couleurAvertissement());
    EXPECT_TRUE(ligne->toolTip().isEmpty());

    cliquer(fenetre->Image5); // "Nouveau"
    EXPECT_FALSE(ligne->isVisible());
    EXPECT_TRUE(fenetre->LabelAvertissement->text().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(fenetre->Chart1)->text(QAccessible::Description),
              fenetre->Chart1->texteValeurs());
}

// The birth date erased beside results of another one: the screen keeps
// them, out of date, and says why nothing is computed; the print question
// says the sheet goes without them, and it does, as "Équations actuelles"
// and the copy do.
TEST_F(Avertissement, SansDateDeNaissanceLesResultatsRestentGrisesEtNeSortentPas)
{
    calculer("01/01/195 ", 69, 7);
    ASSERT_FALSE(fenetre->LabelAvertissement->text().isEmpty());
    const QString cockcroft = fenetre->EDITCOCKCROFT->texte();
    const double barre = fenetre->Series1->y(1);
    fenetre->EditNAISSANCE->setText(QString());
    QLabel *ligne = fenetre->LabelAvertissement;
    EXPECT_EQ(ligne->text(), Tprogramform::texteSansDate());
    EXPECT_TRUE(ligne->isVisible());
    EXPECT_EQ(encre(), Tprogramform::couleurPerimee(Tprogramform::couleurAvertissement()));

    TQuickReportImage rapport;
    fenetre->setFenetres(nullptr, &rapport, nullptr);
    boites.repondre(true);
    cliquer(fenetre->Image11);
    ASSERT_FALSE(boites.questions.isEmpty());
    EXPECT_EQ(boites.questions.front(), Tprogramform::questionImprimerSansDate());
    EXPECT_TRUE(boites.questions.front().startsWith(Tprogramform::questionImprimer() + QStringLiteral("\n\n")));
    for (TQRLabel *resultat :
         {rapport.QRLabel8, rapport.QRLabel10, rapport.QRLabel12, rapport.QRLabel18, rapport.QRLabel6})
        EXPECT_EQ(resultat->text(), QString());
    EXPECT_EQ(rapport.QRLabel44->text(), QString()) << "nor the warning of results that do not go out";

    // The screen as it was, out of date; F9 computes nothing.
    EXPECT_EQ(fenetre->EDITCOCKCROFT->texte(), cockcroft);
    EXPECT_EQ(fenetre->Series1->y(1), barre);
    EXPECT_TRUE(fenetre->resultatsPerimes());
    QTest::keyClick(fenetre.get(), Qt::Key_F9);
    EXPECT_EQ(fenetre->EDITCOCKCROFT->texte(), cockcroft);
    EXPECT_EQ(ligne->text(), Tprogramform::texteSansDate());

    // "Équations actuelles" has nothing computed either.
    bool ouverte = false;
    QTimer::singleShot(0, fenetre.get(), [&] {
        TActuellesForm *f = fenetre->actuelles();
        ASSERT_TRUE(f && f->isVisible());
        ouverte = true;
        EXPECT_EQ(f->LabelNote->text(), QStringLiteral("Aucune estimation : la date de naissance n'est pas saisie."));
        QTest::keyClick(f, Qt::Key_Escape);
    });
    QTest::keyClick(fenetre.get(), Qt::Key_F3);
    EXPECT_TRUE(ouverte);
    fenetre->copier();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("\nFormule de COCKCROFT et GAULT :\n")))
        << QApplication::clipboard()->text().toStdString();

    // A birth date typed again: computed, the line is the new results' own.
    QApplication::setActiveWindow(fenetre.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    calculer("09/10/1966", 69, 7);
    EXPECT_FALSE(ligne->isVisible());
    EXPECT_FALSE(fenetre->resultatsPerimes());
}

} // namespace
