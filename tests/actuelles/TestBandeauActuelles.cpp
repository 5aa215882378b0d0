// SPDX-License-Identifier: GPL-3.0-or-later
// The band of "Équations actuelles": the creatinine as the laboratory reports
// it and the height, typed from the keyboard; every row computed from the
// band's creatinine; what a dose is adjusted on for an adult and for a child;
// the entries that cannot be read; the copy; every text whole at the
// screen's density (the test runs at 1x, 1.5x and 2x).

#include "tests/actuelles/FenetreActuelles.h"

#include "ui/actuelles/ActuellesForm.h"
#include "ui/champs/FlatComboBox.h"
#include "ui/champs/FlatEdit.h"
#include "ui/programme/DossierPatient.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMimeData>

#include <utility>

namespace {

class Bandeau : public Actuelles
{
protected:
    // The main window's entries; the sex's list is left as it is (man).
    void patient(const QString &naissance, int poids, int creat)
    {
        fenetre->EditNAISSANCE->setText(naissance);
        fenetre->EDITPOIDS->setValue(poids);
        fenetre->EDITCREAT->setValue(creat);
    }

    static TFlatEdit *creat(TActuellesForm &f) { return f.Entrees[TActuellesForm::entreeCreat].champ; }
    static TFlatComboBox *unites(TActuellesForm &f) { return f.Entrees[TActuellesForm::entreeCreat].unites; }
    static TFlatEdit *taille(TActuellesForm &f) { return f.Entrees[TActuellesForm::entreeTaille].champ; }

    static QStringList posologie(const TActuellesForm &f)
    {
        QStringList v;
        for (const auto &l : f.LignesPosologie)
            v << l.valeur->text() + QLatin1Char('|') + l.unite->text() +
                     (l.desindexe ? QLatin1Char('|') + l.desindexe->text() : QString());
        return v;
    }
};

// At its opening the band has the main window's creatinine in mg/l, the
// keyboard in it with its value selected, and Tab goes through the band in
// reading order.
TEST_F(Bandeau, OpensWithTheMainWindowsCreatinineAndTheKeyboardInIt)
{
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        EXPECT_EQ(creat(f)->text(), QStringLiteral("7"));
        EXPECT_EQ(unites(f)->currentText(), QStringLiteral("mg/l"));
        EXPECT_EQ((QStringList{unites(f)->itemText(0), unites(f)->itemText(1), unites(f)->itemText(2)}),
                  (QStringList{"µmol/l", "mg/l", "mg/dl"}));
        EXPECT_TRUE(taille(f)->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), creat(f));
        EXPECT_EQ(creat(f)->selectedText(), QStringLiteral("7"));
        EXPECT_EQ(f.LabelCreatUtilisee->text(),
                  QStringLiteral("Toutes les estimations : créatinine de 7 mg/l (61,9 µmol/l, 0,7 mg/dl), celle de la "
                                 "fenêtre principale."));
        EXPECT_EQ(f.LabelCorpulence->text(),
                  QStringLiteral("Avec la taille : indice de masse corporelle, surface corporelle, débits en ml/min, "
                                 "poids idéal et ajusté."));
        for (const QWidget *attendu : {static_cast<QWidget *>(unites(f)), static_cast<QWidget *>(taille(f))}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), attendu) << attendu->objectName().toStdString();
        }
        // Screen readers read each field by its caption and unit.
        EXPECT_EQ(creat(f)->accessibleName(), QStringLiteral("Créatinine (mg/l)"));
        EXPECT_EQ(taille(f)->accessibleName(), QStringLiteral("Taille (cm)"));
        EXPECT_EQ(f.Entrees[0].legende->buddy(), creat(f));
    }));
}

// A man of 60 with 84 µmol/l is 91.6 by CKD-EPI 2021, in G1, but 86.2, in
// G2, through the 10 mg/l the main window takes: the band, its unit chosen
// from the keyboard, gives every row from 84 µmol/l, the five included,
// says so, and leaves the main window as it was.
TEST_F(Bandeau, EveryRowIsComputedFromTheBandsCreatinine)
{
    patient(QStringLiteral("01/01/1965"), 69, 10);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        EXPECT_EQ(f.Lignes[5].valeur->text(), QStringLiteral("86"));
        // Tab to the list, Up to µmol/l: the value shown is converted and
        // nothing changes, then Shift+Tab back to type 84 over it.
        QTest::keyClick(creat(f), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), unites(f));
        QTest::keyClick(unites(f), Qt::Key_Up);
        EXPECT_EQ(unites(f)->currentText(), QStringLiteral("µmol/l"));
        EXPECT_EQ(creat(f)->text(), QStringLiteral("88,4"));
        EXPECT_EQ(f.Lignes[5].valeur->text(), QStringLiteral("86"));
        EXPECT_EQ(creat(f)->accessibleName(), QStringLiteral("Créatinine (µmol/l)"));
        QTest::keyClick(unites(f), Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), creat(f));
        creat(f)->selectAll();
        QTest::keyClicks(creat(f), QStringLiteral("84"));

        EXPECT_EQ(f.Lignes[5].valeur->text(), QStringLiteral("92"));
        EXPECT_EQ(f.Lignes[1].valeur->text(), QStringLiteral("80,68")); // (140 − 60) × 69 / (7.2 × 84 / 8.84)
        EXPECT_EQ(f.LabelCreatUtilisee->text(),
                  QStringLiteral("Toutes les estimations, les cinq comprises : créatinine de 84 µmol/l (9,5 mg/l, "
                                 "0,95 mg/dl) ; fenêtre principale : 10 mg/l."));
        EXPECT_TRUE(f.LabelNote->text().contains(QStringLiteral("G1"))) << f.LabelNote->text().toStdString();
    }));
    EXPECT_EQ(fenetre->EDITCOCKCROFT->texte(), QStringLiteral("76,6666666666667")); // 80 × 69 / 72
    EXPECT_EQ(fenetre->EDITCREAT->texte(), QStringLiteral("10"));

    // Typed, it stays for this patient from one opening to the next.
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        EXPECT_EQ(creat(f)->text(), QStringLiteral("84"));
        EXPECT_EQ(unites(f)->currentText(), QStringLiteral("µmol/l"));
        EXPECT_EQ(f.Lignes[5].valeur->text(), QStringLiteral("92"));
    }));
    // Until the main window's creatinine changes: the band takes it in mg/l.
    fenetre->EDITCREAT->setValue(12);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        EXPECT_EQ(creat(f)->text(), QStringLiteral("12"));
        EXPECT_EQ(unites(f)->currentText(), QStringLiteral("mg/l"));
        taper(taille(f), QStringLiteral("180"));
    }));
    // Or until "Nouveau": the height typed is let go as well.
    QTest::mouseClick(fenetre->Image5, Qt::LeftButton);
    fenetre->EditNAISSANCE->setText(QStringLiteral("01/01/1965"));
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        EXPECT_EQ(creat(f)->text(), QStringLiteral("5"));
        EXPECT_TRUE(taille(f)->text().isEmpty());
    }));
}

// The list converts what is shown, and back without loss: 84 µmol/l through
// mg/l and mg/dl comes back as 84, and the rows stay the same.
TEST_F(Bandeau, TheUnitListConvertsWhatIsShown)
{
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        // 7 mg/l is 61.88 µmol/l, written to one decimal, 0.7 mg/dl.
        for (const auto &[unite, attendu] : {std::pair{0, "61,9"}, {2, "0,7"}, {1, "7"}}) {
            unites(f)->setCurrentIndex(unite);
            EXPECT_EQ(creat(f)->text(), QString::fromUtf8(attendu));
        }
        unites(f)->setCurrentIndex(0);
        taper(creat(f), QStringLiteral("84"));
        const QStringList de84 = valeurs(f);
        for (const auto &[unite, attendu] : {std::pair{1, "9,5"}, {2, "0,95"}, {0, "84"}}) {
            unites(f)->setCurrentIndex(unite);
            EXPECT_EQ(creat(f)->text(), QString::fromUtf8(attendu));
            EXPECT_EQ(valeurs(f), de84) << attendu;
        }
    }));
}

// A creatinine typed ten times too low (8.8 µmol/l for 88) is read, but the
// window says, as the main window says of its own entries, that the values
// it gives are out of reason; the copy says it too.
TEST_F(Bandeau, ACreatinineOutOfReasonIsSaid)
{
    patient(QStringLiteral("01/01/1965"), 69, 10);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        EXPECT_FALSE(f.LabelCause->isVisible());
        unites(f)->setCurrentIndex(TUniteCreat::ucMicromolesParLitre);
        taper(creat(f), QStringLiteral("8,8"));
        EXPECT_TRUE(f.LabelCause->isVisible());
        EXPECT_EQ(f.LabelCause->text(),
                  QStringLiteral("Estimation de plus de 250 ml/min : vérifiez le poids et la créatinine"));
        QApplication::clipboard()->clear();
        QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(QApplication::clipboard()->text().contains(
            QStringLiteral("\nRemarque (Équations actuelles) : Estimation de plus de 250 ml/min : vérifiez le poids "
                           "et la créatinine\n")));
        taper(creat(f), QStringLiteral("88"));
        EXPECT_FALSE(f.LabelCause->isVisible());
    }));
}

// Each entry that cannot be read says why in red beside it; nothing is
// computed from it, and nothing else changes.
TEST_F(Bandeau, EntriesThatCannotBeRead)
{
    const struct
    {
        const char *nom;
        TActuellesForm::TRangEntree entree;
        int unite; // of the creatinine
        const char *texte;
        const char *message;
    } cas[] = {
        {"zero", TActuellesForm::entreeCreat, 1, "0", "La créatinine doit être supérieure à 0"},
        {"negative", TActuellesForm::entreeCreat, 1, "-7", "La créatinine doit être supérieure à 0"},
        {"texte", TActuellesForm::entreeCreat, 1, "sept", "Ce n'est pas un nombre"},
        {"point", TActuellesForm::entreeCreat, 1, "7.5", "Ce n'est pas un nombre"},
        {"vide", TActuellesForm::entreeCreat, 1, "", "Créatinine à saisir"},
        {"micromoles", TActuellesForm::entreeCreat, 0, "2001", "Au-delà de 2000 µmol/l"},
        {"mgl", TActuellesForm::entreeCreat, 1, "226,3", "Au-delà de 2000 µmol/l (226,2 mg/l)"},
        {"mgdl", TActuellesForm::entreeCreat, 2, "22,63", "Au-delà de 2000 µmol/l (22,62 mg/dl)"},
        {"petite", TActuellesForm::entreeTaille, 1, "39", "La taille doit être comprise entre 40 et 250 cm"},
        {"grande", TActuellesForm::entreeTaille, 1, "251", "La taille doit être comprise entre 40 et 250 cm"},
        {"metres", TActuellesForm::entreeTaille, 1, "1,80", "La taille doit être comprise entre 40 et 250 cm"},
        {"taille_texte", TActuellesForm::entreeTaille, 1, "1m80", "Ce n'est pas un nombre"},
    };
    ASSERT_TRUE(ouvrirParF3([&](TActuellesForm &f) {
        const QStringList justes = valeurs(f);
        for (const auto &c : cas) {
            SCOPED_TRACE(c.nom);
            const TActuellesForm::TEntree &e = f.Entrees[c.entree];
            unites(f)->setCurrentIndex(c.unite);
            const QStringList avant = valeurs(f);
            const QString autre = f.Entrees[1 - c.entree].champ->text();
            taper(e.champ, QString::fromUtf8(c.texte));
            EXPECT_TRUE(e.erreur->isVisible());
            EXPECT_EQ(e.erreur->text(), QString::fromUtf8(c.message));
            EXPECT_EQ(e.champ->accessibleDescription(), QString::fromUtf8(c.message));
            EXPECT_FALSE(f.Entrees[1 - c.entree].erreur->isVisible());
            EXPECT_EQ(f.Entrees[1 - c.entree].champ->text(), autre);
            if (c.entree == TActuellesForm::entreeCreat) {
                for (int i = 0; i < TActuellesForm::NombreLignes; ++i) {
                    EXPECT_EQ(f.Lignes[i].valeur->text(), QStringLiteral("—")) << i;
                    EXPECT_EQ(f.Lignes[i].unite->text(), QStringLiteral("créatinine à corriger")) << i;
                }
                EXPECT_EQ(posologie(f).at(0), QStringLiteral("—|créatinine à corriger|"));
                EXPECT_EQ(f.LabelNote->text(),
                          QStringLiteral("Aucune estimation : la créatinine saisie ne peut être lue."));
                EXPECT_TRUE(f.LabelCreatUtilisee->text().isEmpty());
            } else {
                EXPECT_EQ(valeurs(f), avant);
                EXPECT_TRUE(f.LabelCorpulence->text().isEmpty());
                EXPECT_EQ(f.LignesPosologie[0].unite->text(), QStringLiteral("taille à corriger"));
            }
            // Mended, the error goes.
            unites(f)->setCurrentIndex(1);
            taper(e.champ, c.entree == TActuellesForm::entreeCreat ? QStringLiteral("7") : QString());
            EXPECT_FALSE(e.erreur->isVisible());
            EXPECT_TRUE(e.champ->accessibleDescription().isEmpty());
            EXPECT_EQ(valeurs(f), justes);
        }
    }));
}

// A man of 50, 150 kg, 180 cm, 10 mg/l: his surface, his ideal weight of
// 75.0 kg and his adjusted weight of 105.0 kg, Cockcroft with each; clinPK
// (InsightRX/clinPK, tests/testthat/test_calc_egfr.R, cockcroft_gault_adjusted:
// age 50, male, 150 kg, 180 cm, scr 1 mg/dl) gives 131 with the adjusted
// weight.
TEST_F(Bandeau, WhatADoseIsAdjustedOnForAnAdult)
{
    patient(QStringLiteral("01/01/1975"), 150, 10);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        taper(taille(f), QStringLiteral("180"));
        EXPECT_EQ(f.LabelCorpulence->text(), QStringLiteral("Indice de masse corporelle 46,3 kg/m² ; surface "
                                                            "corporelle 2,61 m² (Du Bois et Du Bois, 1916)."));
        EXPECT_EQ(posologie(f), (QStringList{"—|de 1 à 17 ans|", "93,74|ml/min, poids idéal 75,0 kg",
                                             "131,24|ml/min, poids ajusté 105,0 kg"}));
        // CKD-EPI 2021, 92 ml/min/1.73 m², is 138 ml/min for 2.61 m².
        EXPECT_EQ(f.Lignes[5].valeur->text(), QStringLiteral("92"));
        EXPECT_EQ(f.Lignes[5].desindexe->text(), QStringLiteral("= 138 ml/min"));
        EXPECT_EQ(f.Lignes[5].desindexe->accessibleName(),
                  QStringLiteral("CKD-EPI 2021 pour la surface du patient : 138 ml/min"));
    }));
    // 80 kg is within a fifth of his ideal weight: no adjusted weight.
    fenetre->EDITPOIDS->setValue(80);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        EXPECT_EQ(taille(f)->text(), QStringLiteral("180"));
        EXPECT_EQ(posologie(f).at(TActuellesForm::posoCockcroftIdeal),
                  QStringLiteral("93,74|ml/min, poids idéal 75,0 kg"));
        EXPECT_EQ(posologie(f).at(TActuellesForm::posoCockcroftAjuste),
                  QStringLiteral("—|poids total à moins de 120 % de l'idéal"));
    }));
    // 60 kg, below his ideal weight: the total one is the weight to dose on,
    // the five's COCKCROFT; none with the ideal, which would overestimate.
    fenetre->EDITPOIDS->setValue(60);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        EXPECT_EQ(posologie(f).at(TActuellesForm::posoCockcroftIdeal),
                  QStringLiteral("—|poids total sous l'idéal (75,0 kg)"));
        EXPECT_EQ(f.Lignes[1].valeur->text(), QStringLiteral("75")); // 90 × 60 / 72
    }));
}

// A child of 10, 30 kg, 140 cm, 5 mg/l: bedside Schwartz, 0.413 × 140 / 0.5
// = 115.6, 73 ml/min for his 1.10 m², beside EKFC; no ideal weight before
// 18 years.
TEST_F(Bandeau, WhatADoseIsAdjustedOnForAChild)
{
    patient(QStringLiteral("01/01/2015"), 30, 5);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        taper(taille(f), QStringLiteral("140"));
        EXPECT_EQ(posologie(f), (QStringList{"116|ml/min/1,73 m²|= 73 ml/min", "—|poids idéal à partir de 18 ans",
                                             "—|poids idéal à partir de 18 ans"}));
        EXPECT_EQ(f.LabelCorpulence->text(), QStringLiteral("Indice de masse corporelle 15,3 kg/m² ; surface "
                                                            "corporelle 1,10 m² (Du Bois et Du Bois, 1916)."));
        // EKFC, from 2 years, beside it in ml/min too; CKD-EPI 2021 and MDRD
        // IDMS not before 18.
        EXPECT_NE(f.Lignes[6].valeur->text(), QStringLiteral("—"));
        EXPECT_TRUE(f.Lignes[6].desindexe->text().startsWith(QStringLiteral("= ")));
        EXPECT_TRUE(f.Lignes[5].desindexe->text().isEmpty());
        EXPECT_TRUE(f.Lignes[7].desindexe->text().isEmpty());
    }));
}

// The copy, from the window or the main window, carries the band's entries
// with their units and every estimate the window shows, as text and HTML.
TEST_F(Bandeau, TheCopyCarriesTheBandAndWhatTheWindowShows)
{
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        unites(f)->setCurrentIndex(0);
        taper(creat(f), QStringLiteral("84"));
        taper(taille(f), QStringLiteral("180"));
        QApplication::clipboard()->clear();
        QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }));
    for (int fois = 0; fois < 2; ++fois) {
        const QString texte = QApplication::clipboard()->text();
        SCOPED_TRACE(texte.toStdString());
        for (const char *ligne :
             {"\nCréatinine sérique : 7 mg/l\n",
              "\nCréatinine (Équations actuelles) : 84 µmol/l\nTaille (Équations actuelles) : "
              "180 cm\n",
              "\nBJORNSSON, créatinine de la bande : ", "\nCKD-EPI 2021 : ",
              "\nCKD-EPI 2021 pour la surface du patient : ", "\nIndice de masse corporelle : 21,3 kg/m²\n",
              "\nSurface corporelle (Du Bois et Du Bois, 1916) : 1,87 m²\n",
              "\nCOCKCROFT IDÉAL : ", "\nSCHWARTZ AU LIT : de 1 à 17 ans\n",
              "\nCréatinine des estimations : Toutes les estimations, les cinq comprises : "
              "créatinine de 84 µmol/l (9,5 mg/l, 0,95 mg/dl) ; fenêtre principale : 7 mg/l.\n",
              "\nStade de la maladie rénale chronique : Stade G"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(ligne))) << ligne;
        const QMimeData *donnees = QApplication::clipboard()->mimeData();
        ASSERT_TRUE(donnees && donnees->hasHtml());
        EXPECT_TRUE(donnees->html().contains(
            QStringLiteral("<td>Taille (Équations actuelles)</td><td align=\"right\">180</td><td>cm</td>")));
        // The same from the main window, the window closed.
        QApplication::clipboard()->clear();
        fenetre->copier();
    }
}

// Every text of the window whole within its label, for an adult with every
// row filled, for a child, and with both entries in error.
TEST_F(Bandeau, EveryTextIsWhole)
{
    auto entiers = [](TActuellesForm &f, const char *etat) {
        SCOPED_TRACE(etat);
        for (const QLabel *l : f.findChildren<QLabel *>()) {
            if (!l->isVisible() || l->text().isEmpty())
                continue;
            if (l->wordWrap()) {
                // A wrapped text takes its lines within the label's height.
                const QRect lignes = l->fontMetrics().boundingRect(
                    l->contentsRect(), static_cast<int>(l->alignment()) | Qt::TextWordWrap, l->text());
                EXPECT_LE(lignes.height(), l->contentsRect().height())
                    << l->objectName().toStdString() << ": " << l->text().toStdString();
                EXPECT_LE(lignes.width(), l->contentsRect().width()) << l->objectName().toStdString();
                continue;
            }
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                << l->objectName().toStdString() << ": " << l->text().toStdString();
            EXPECT_LE(l->fontMetrics().height(), l->contentsRect().height()) << l->objectName().toStdString();
        }
        for (const QWidget *w : f.findChildren<QWidget *>()) {
            if (w->isVisible() && w->parentWidget() == &f) {
                EXPECT_TRUE(f.rect().contains(w->geometry())) << w->objectName().toStdString();
            }
        }
        const QString ppp = QString::number(f.devicePixelRatioF());
        f.grab().save(QDir(QStringLiteral(KALDIRON_DOSSIER_CAPTURES))
                          .filePath(QStringLiteral("bandeau-%1-%2x.png").arg(QLatin1String(etat), ppp)));
    };
    patient(QStringLiteral("01/01/1975"), 150, 10);
    ASSERT_TRUE(ouvrirParF3([&](TActuellesForm &f) {
        unites(f)->setCurrentIndex(0);
        taper(creat(f), QStringLiteral("84"));
        taper(taille(f), QStringLiteral("180"));
        entiers(f, "adulte");
        taper(creat(f), QStringLiteral("8,8"));
        ASSERT_TRUE(f.LabelCause->isVisible());
        entiers(f, "remarque");
        unites(f)->setCurrentIndex(2);
        taper(creat(f), QStringLiteral("22,63"));
        taper(taille(f), QStringLiteral("1,80"));
        entiers(f, "erreurs");
    }));
    patient(QStringLiteral("01/01/2015"), 30, 5);
    ASSERT_TRUE(ouvrirParF3([&](TActuellesForm &f) {
        taper(taille(f), QStringLiteral("140"));
        entiers(f, "enfant");
    }));
}

} // namespace
