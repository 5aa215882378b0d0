// SPDX-License-Identifier: GPL-3.0-or-later
// The cystatin C and the albuminuria in the band of "Équations actuelles":
// the three rows of the cystatin C and their bars on the chart over the
// stages, the stage by creatinine and cystatin C,
// the albuminuria's category and the KDIGO risk with the patient's cell in
// the grid, the entries that cannot be read, a child, the copy, the keyboard,
// every text whole (at 1x, 1.5x and 2x: the test runs at each).

#include "tests/actuelles/FenetreActuelles.h"

#include "ui/actuelles/ActuellesForm.h"
#include "ui/actuelles/GraphiqueStades.h"
#include "ui/actuelles/GrilleRisque.h"
#include "ui/champs/FlatComboBox.h"
#include "ui/champs/FlatEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDir>
#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <string>

namespace {

class Cystatine : public Actuelles
{
protected:
    void patient(const QString &naissance, int creat)
    {
        fenetre->EditNAISSANCE->setText(naissance);
        fenetre->EDITCREAT->setValue(creat);
    }

    static TFlatEdit *cystatine(TActuellesForm &f) { return f.Entrees[TActuellesForm::entreeCystatine].champ; }
    static TFlatEdit *albuminurie(TActuellesForm &f) { return f.Entrees[TActuellesForm::entreeAlbuminurie].champ; }
    static TFlatComboBox *unitesAlbuminurie(TActuellesForm &f)
    {
        return f.Entrees[TActuellesForm::entreeAlbuminurie].unites;
    }

    static QStringList lignes(const TActuellesForm &f)
    {
        QStringList v;
        for (const auto &l : f.LignesCystatine)
            v << l.valeur->text() + QLatin1Char('|') + l.unite->text();
        return v;
    }

    // How many lines of the window say a stage: one, whatever is typed.
    static int stadesMontres(const TActuellesForm &f)
    {
        int n = 0;
        for (const QLabel *l : f.findChildren<QLabel *>())
            n += l->isVisible() && l->text().startsWith(QStringLiteral("Stade "));
        return n;
    }

    // Every text of the window whole within its label.
    static void entiers(TActuellesForm &f)
    {
        for (const QLabel *l : f.findChildren<QLabel *>()) {
            if (!l->isVisible() || l->text().isEmpty() || l->wordWrap())
                continue;
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                << l->objectName().toStdString() << ": " << l->text().toStdString();
        }
    }
};

// A man of 60 (at the examination, 14 March 2025) with 1.4 mg/dl and a
// cystatin C of 0.8 mg/l: kidney.epi (scientific-tools-org/kidney.epi)
// documents these very entries, egfr.ckdepi.cr_cys.2021(creatinine = 1.4,
// cystatin = 0.8, age = 60, sex = "Male") gives 83.97 and egfr.ekfc.cys(
// cystatin = 0.8, age = 60) 90.5; CKD-EPI 2012 at the knot (0.8 mg/l) is
// 133 × 0.996^60 = 104.6. The stage is then CKD-EPI 2021 creatinine–cystatin
// C's, G2, and says so; with 12 mg/mmol of albuminuria, A2: G2 A2, the
// moderately increased risk, its cell marked in the grid; the same 12 in
// mg/g is A1 (each unit its own edges): G2 A1, the low risk.
TEST_F(Cystatine, RowsStageAndRiskFromTheBand)
{
    patient(QStringLiteral("01/01/1965"), 14);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        EXPECT_EQ(lignes(f), (QStringList{"—|avec la cystatine C", "—|avec la cystatine C", "—|avec la cystatine C"}));
        // By the creatinine alone (kidney.epi, egfr.ckdepi.cr.2021 for the same
        // man: 57.54), G3a.
        const QString parLaCreatinine = f.LabelNote->text();
        EXPECT_TRUE(parLaCreatinine.startsWith(QStringLiteral("Stade G3a selon CKD-EPI 2021 (58 ml/min/1,73 m²)")))
            << parLaCreatinine.toStdString();
        EXPECT_TRUE(f.LabelRisque->text().isEmpty());
        EXPECT_FALSE(f.Grille->contenu().celluleMarquee());
        EXPECT_EQ(f.LabelGrille->text(), QStringLiteral("Avec l'albuminurie, la case du patient."));

        taper(cystatine(f), QStringLiteral("0,8"));
        EXPECT_EQ(lignes(f), (QStringList{"105|ml/min/1,73 m²", "84|ml/min/1,73 m²", "90|ml/min/1,73 m²"}));
        // One stage line still, now CKD-EPI 2021 creatinine–cystatin C's, G2,
        // and the creatinine's G3a beside it in the same line; the chart is
        // described by it.
        const QString stade = QStringLiteral(
            "Stade G2 selon CKD-EPI 2021 créatinine–cystatine C (84 ml/min/1,73 m²), que préfère KDIGO "
            "2024 ; CKD-EPI 2021 par la créatinine seule : stade G3a (58). Les cinq formules donnent des "
            "clairances en ml/min : elles figurent pour comparaison et sans stade.");
        EXPECT_EQ(f.LabelNote->text(), stade);
        EXPECT_EQ(f.Graphique->accessibleDescription(), stade);
        EXPECT_EQ(stadesMontres(f), 1);
        EXPECT_FALSE(f.Entrees[TActuellesForm::entreeCystatine].erreur->isVisible());

        taper(albuminurie(f), QStringLiteral("12"));
        EXPECT_EQ(f.LabelNote->text(), stade);
        EXPECT_EQ(stadesMontres(f), 1);
        EXPECT_EQ(f.LabelRisque->text(),
                  QStringLiteral("G2 A2 : risque modérément augmenté (KDIGO 2024), albuminurie 12 mg/mmol : A2."));
        EXPECT_EQ(f.Grille->contenu().debit, 1);
        EXPECT_EQ(f.Grille->contenu().albuminurie, 1);
        EXPECT_EQ(f.Grille->contenu().unite, uaMgParMmol);
        EXPECT_EQ(f.LabelGrille->text(), QStringLiteral("Case du patient : G2 A2, risque modérément augmenté."));
        EXPECT_EQ(f.Grille->accessibleDescription(), f.LabelGrille->text());
        entiers(f);
        f.grab().save(QDir(QStringLiteral(KALDIRON_DOSSIER_CAPTURES))
                          .filePath(QStringLiteral("cystatine-%1x.png").arg(f.devicePixelRatioF())));

        unitesAlbuminurie(f)->setCurrentIndex(uaMgParG);
        EXPECT_EQ(albuminurie(f)->text(), QStringLiteral("12"));
        EXPECT_EQ(f.LabelRisque->text(),
                  QStringLiteral("G2 A1 : risque faible (KDIGO 2024), albuminurie 12 mg/g : A1."));
        EXPECT_EQ(f.Grille->contenu().albuminurie, 0);
        EXPECT_EQ(f.Grille->contenu().unite, uaMgParG);
        entiers(f);
    }));
}

// Without a cystatin C the stage stays the creatinine's, and the albuminuria
// goes with it: a man of 60 with 20 mg/l is in G3b by CKD-EPI 2021 (38);
// with 35 mg/mmol, A3: G3b A3, the very high risk.
TEST_F(Cystatine, WithoutCystatinTheStageOfTheCreatinineTakesTheAlbuminuria)
{
    patient(QStringLiteral("01/01/1965"), 20);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        taper(albuminurie(f), QStringLiteral("35"));
        EXPECT_TRUE(f.LabelNote->text().startsWith(QStringLiteral("Stade G3b selon CKD-EPI 2021 (38 ")))
            << f.LabelNote->text().toStdString();
        EXPECT_EQ(f.LabelRisque->text(),
                  QStringLiteral("G3b A3 : risque très élevé (KDIGO 2024), albuminurie 35 mg/mmol : A3."));
        EXPECT_EQ(f.Grille->contenu().debit, 3);
        EXPECT_EQ(f.Grille->contenu().albuminurie, 2);
    }));
}

// The albuminuria's category does not wait for a stage: with the band's
// creatinine to correct there is none, and the line under the stage gives the
// category alone, the copy too, without a risk; once the creatinine is read
// again, G3a by CKD-EPI 2021 (58) and A3: the very high risk.
TEST_F(Cystatine, TheCategoryWithoutAStage)
{
    patient(QStringLiteral("01/01/1965"), 14);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        const auto copie = [&f] {
            QApplication::clipboard()->clear();
            QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            return QApplication::clipboard()->text();
        };
        TFlatEdit *creatinine = f.Entrees[TActuellesForm::entreeCreat].champ;
        taper(creatinine, QStringLiteral("0"));
        taper(albuminurie(f), QStringLiteral("35"));
        EXPECT_EQ(f.LabelRisque->text(),
                  QStringLiteral("Albuminurie 35 mg/mmol : A3 (KDIGO 2024), sans stade ni risque."));
        EXPECT_TRUE(f.LabelRisque->isVisible());
        EXPECT_FALSE(f.Grille->contenu().celluleMarquee());
        EXPECT_EQ(f.LabelGrille->text(), QStringLiteral("Sans stade, aucune case."));
        entiers(f);
        QString texte = copie();
        EXPECT_TRUE(texte.contains(QStringLiteral("Albuminurie (catégorie KDIGO) : A3\n"))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("Risque (KDIGO 2024)"))) << texte.toStdString();

        taper(creatinine, QStringLiteral("14"));
        EXPECT_EQ(f.LabelRisque->text(),
                  QStringLiteral("G3a A3 : risque très élevé (KDIGO 2024), albuminurie 35 mg/mmol : A3."));
        EXPECT_TRUE(f.Grille->contenu().celluleMarquee());
        texte = copie();
        EXPECT_EQ(texte.count(QStringLiteral("Albuminurie (catégorie KDIGO) : A3\n")), 1) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Risque (KDIGO 2024) : G3a A3 : risque très élevé")))
            << texte.toStdString();
    }));
}

// Each entry that cannot be read says so in red beside it, to screen readers
// too; its rows say why they have no value and nothing else changes.
TEST_F(Cystatine, EntriesThatCannotBeRead)
{
    const struct
    {
        const char *nom;
        TActuellesForm::TRangEntree entree;
        int unite; // of the albuminuria
        const char *texte;
        const char *message;
    } cas[] = {
        {"zero", TActuellesForm::entreeCystatine, 0, "0", "La cystatine C doit être supérieure à 0"},
        {"negative", TActuellesForm::entreeCystatine, 0, "-1,2", "La cystatine C doit être supérieure à 0"},
        {"haute", TActuellesForm::entreeCystatine, 0, "10,01", "Au-delà de 10 mg/l"},
        {"texte", TActuellesForm::entreeCystatine, 0, "un", "Ce n'est pas un nombre"},
        {"point", TActuellesForm::entreeCystatine, 0, "1.2", "Ce n'est pas un nombre"},
        {"albu_negative", TActuellesForm::entreeAlbuminurie, 0, "-3", "L'albuminurie ne peut être négative"},
        {"albu_mmol", TActuellesForm::entreeAlbuminurie, 0, "2001", "Au-delà de 2000 mg/mmol"},
        {"albu_g", TActuellesForm::entreeAlbuminurie, 1, "20001", "Au-delà de 20000 mg/g"},
        {"albu_texte", TActuellesForm::entreeAlbuminurie, 1, "A2", "Ce n'est pas un nombre"},
    };
    patient(QStringLiteral("01/01/1965"), 14);
    ASSERT_TRUE(ouvrirParF3([&](TActuellesForm &f) {
        const QStringList justes = valeurs(f);
        taper(cystatine(f), QStringLiteral("0,8"));
        taper(albuminurie(f), QStringLiteral("12"));
        const QStringList cystatineJuste = lignes(f);
        for (const auto &c : cas) {
            SCOPED_TRACE(c.nom);
            const TActuellesForm::TEntree &e = f.Entrees[c.entree];
            unitesAlbuminurie(f)->setCurrentIndex(c.unite);
            const QString avant = e.champ->text();
            taper(e.champ, QString::fromUtf8(c.texte));
            EXPECT_TRUE(e.erreur->isVisible());
            EXPECT_EQ(e.erreur->text(), QString::fromUtf8(c.message));
            // In red, on a ground of its own paler than its ink, under its field.
            const QColor encre = e.erreur->palette().color(QPalette::WindowText);
            EXPECT_TRUE(encre.hslHue() <= 10 || encre.hslHue() >= 350) << encre.name().toStdString();
            EXPECT_GT(encre.hslSaturation(), 200) << encre.name().toStdString();
            EXPECT_TRUE(e.erreur->autoFillBackground());
            EXPECT_GT(e.erreur->palette().color(QPalette::Window).lightness(), encre.lightness() + 100);
            EXPECT_GE(e.erreur->geometry().top(), e.champ->geometry().bottom());
            EXPECT_LE(e.erreur->geometry().left(), e.champ->geometry().left());
            EXPECT_EQ(e.champ->accessibleDescription(), QString::fromUtf8(c.message));
            EXPECT_EQ(valeurs(f), justes);
            if (c.entree == TActuellesForm::entreeCystatine) {
                EXPECT_EQ(lignes(f), (QStringList{"—|cystatine C à corriger", "—|cystatine C à corriger",
                                                  "—|cystatine C à corriger"}));
                // The stage falls back on the creatinine's.
                EXPECT_TRUE(f.LabelNote->text().startsWith(QStringLiteral("Stade G3a selon CKD-EPI 2021 (")));
            } else {
                EXPECT_EQ(lignes(f), cystatineJuste);
                EXPECT_FALSE(f.Grille->contenu().celluleMarquee());
                EXPECT_EQ(f.LabelGrille->text(), QStringLiteral("Albuminurie à corriger : aucune case."));
                EXPECT_TRUE(f.LabelNote->text().startsWith(QStringLiteral("Stade G2 selon CKD-EPI 2021 créatinine")));
            }
            unitesAlbuminurie(f)->setCurrentIndex(0);
            taper(e.champ, avant);
            EXPECT_FALSE(e.erreur->isVisible());
            EXPECT_EQ(lignes(f), cystatineJuste);
        }
    }));
}

// A child of 10: the three of the cystatin C are for adults; the stage is
// EKFC's, the one equation of the three that applies.
TEST_F(Cystatine, AChild)
{
    patient(QStringLiteral("01/01/2014"), 5);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        taper(cystatine(f), QStringLiteral("0,9"));
        EXPECT_EQ(lignes(f), (QStringList{"—|ne s'applique pas avant 18 ans", "—|ne s'applique pas avant 18 ans",
                                          "—|ne s'applique pas avant 18 ans"}));
        EXPECT_TRUE(f.LabelNote->text().startsWith(QStringLiteral("Stade G1 selon EKFC")))
            << f.LabelNote->text().toStdString();
        EXPECT_EQ(stadesMontres(f), 1);
    }));
}

// The copy carries the two entries with their units, the three rows, the
// category and the risk, and the one stage line.
TEST_F(Cystatine, TheCopyCarriesTheRowsTheCategoryAndTheRisk)
{
    patient(QStringLiteral("01/01/1965"), 14);
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        taper(cystatine(f), QStringLiteral("0,8"));
        taper(albuminurie(f), QStringLiteral("12"));
        QApplication::clipboard()->clear();
        QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString texte = QApplication::clipboard()->text();
        for (const QString &ligne : {QStringLiteral("Cystatine C (Équations actuelles) : 0,8 mg/l\n"),
                                     QStringLiteral("Albuminurie (Équations actuelles) : 12 mg/mmol\n"),
                                     QStringLiteral("CKD-EPI cystatine C : 105 ml/min/1,73 m²\n"),
                                     QStringLiteral("CKD-EPI créat.-cystatine : 84 ml/min/1,73 m²\n"),
                                     QStringLiteral("EKFC cystatine C : 90 ml/min/1,73 m²\n"),
                                     QStringLiteral("Albuminurie (catégorie KDIGO) : A2\n"),
                                     QStringLiteral("Stade de la maladie rénale chronique : Stade G2 selon CKD-EPI "
                                                    "2021 créatinine–cystatine C (84 ml/min/1,73 m²), que préfère "
                                                    "KDIGO 2024 ; CKD-EPI 2021 par la créatinine seule : stade G3a "
                                                    "(58). Les cinq"),
                                     QStringLiteral("Risque (KDIGO 2024) : G2 A2 : risque modérément augmenté (KDIGO "
                                                    "2024), albuminurie 12 mg/mmol : A2.\n")})
            EXPECT_TRUE(texte.contains(ligne)) << ligne.toStdString() << " in:\n" << texte.toStdString();
        // The window's stage once: its one line.
        EXPECT_EQ(texte.count(QStringLiteral("que préfère KDIGO 2024")), 1) << texte.toStdString();
        EXPECT_EQ(texte.count(QStringLiteral("Stade de la maladie rénale chronique : ")), 1) << texte.toStdString();
    }));
}

// The chart over the stages draws the three of the cystatin C once one is
// typed, after the eight, each in the colour of its rows: its bar as the
// table writes its value, or the reason the row gives; cleared, the eight
// alone. Its name says how many it draws. Every row holds a line of its
// names' font, every name and value is whole, the bars stand apart, and the
// window gives the chart the height its eleven rows need (at 1x, 1.5x, 2x).
TEST_F(Cystatine, TheChartDrawsTheThreeOfTheCystatinC)
{
    const struct
    {
        const char *naissance;
        const char *cystatine;
        QStringList textes; // the three's marks, or their reason
    } cas[] = {
        {"01/01/1965", "0,8", {"105", "84", "90"}},
        {"01/01/1965", "0", {"cystatine C à corriger", "cystatine C à corriger", "cystatine C à corriger"}},
        {"01/01/2014",
         "0,9",
         {"ne s'applique pas avant 18 ans", "ne s'applique pas avant 18 ans", "ne s'applique pas avant 18 ans"}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.naissance) + " " + c.cystatine);
        patient(QString::fromLatin1(c.naissance), 14);
        ASSERT_TRUE(ouvrirParF3([&c](TActuellesForm &f) {
            TGraphiqueStades &g = *f.Graphique;
            ASSERT_EQ(g.barres().size(), TActuellesForm::NombreLignes);
            EXPECT_EQ(g.accessibleName(),
                      QStringLiteral("Les huit estimations sur les stades de la maladie rénale chronique"));
            const QVector<TBarreStade> huit = g.barres();

            taper(cystatine(f), QString::fromUtf8(c.cystatine));
            const int n = TActuellesForm::NombreLignes + TActuellesForm::NombreLignesCystatine;
            ASSERT_EQ(g.barres().size(), n);
            EXPECT_EQ(g.accessibleName(),
                      QStringLiteral("Les onze estimations sur les stades de la maladie rénale chronique"));
            EXPECT_EQ(g.barres().mid(0, TActuellesForm::NombreLignes), huit);
            const QColor actuels = g.barres()[TActuellesForm::NombreLignes - 1].couleur;
            for (int i = 0; i < TActuellesForm::NombreLignesCystatine; ++i) {
                const TBarreStade &b = g.barres()[TActuellesForm::NombreLignes + i];
                const TActuellesForm::TLigne &l = f.LignesCystatine.at(i);
                EXPECT_EQ(b.nom, l.nom->text());
                EXPECT_EQ(b.couleur, g.barres()[TActuellesForm::NombreLignes].couleur);
                EXPECT_NE(b.couleur, actuels);
                EXPECT_EQ(b.absence.isEmpty() ? b.texte : b.absence, c.textes.at(i));
                EXPECT_EQ(g.rectangleBarre(TActuellesForm::NombreLignes + i).isEmpty(), !b.absence.isEmpty());
                if (b.absence.isEmpty())
                    EXPECT_EQ(b.texte, l.valeur->text());
                else
                    EXPECT_EQ(b.absence, l.unite->text());
            }

            // Whole and apart, in the window's pixels at the screen's density.
            EXPECT_GE(g.height(), DessinStades::hauteurMinimale(TGraphiqueStades::apparenceEcran(), n));
            const DessinStades::TDisposition d = g.disposition();
            const QFontMetricsF noms(TGraphiqueStades::apparenceEcran().policeGrasse, &g);
            const QFontMetricsF valeurs(TGraphiqueStades::apparenceEcran().police, &g);
            EXPECT_GE(d.pas, std::max(noms.height(), valeurs.height()) + 2);
            QRectF precedente;
            for (int i = 0; i < n; ++i) {
                const TBarreStade &b = g.barres()[i];
                SCOPED_TRACE(b.nom.toStdString());
                // Written right-aligned 6 pixels left of the plot area.
                EXPECT_LE(noms.horizontalAdvance(b.nom) + 6, d.largeurNoms);
                const QRectF barre = g.rectangleBarre(i);
                if (barre.isEmpty()) {
                    EXPECT_LE(d.trace.left() + 4 + valeurs.horizontalAdvance(b.absence), g.width());
                    continue;
                }
                EXPECT_TRUE(d.rangee(i).contains(barre));
                EXPECT_GT(barre.top(), precedente.bottom());
                EXPECT_LE(barre.right() + 4 + valeurs.horizontalAdvance(b.texte), g.width());
                precedente = barre;
            }

            taper(cystatine(f), QString());
            EXPECT_EQ(g.barres(), huit);
            EXPECT_EQ(g.accessibleName(),
                      QStringLiteral("Les huit estimations sur les stades de la maladie rénale chronique"));
        }));
    }
}

// The keyboard goes through the band in reading order, the two new entries
// and the albuminuria's list after the height.
TEST_F(Cystatine, TheKeyboardPath)
{
    ASSERT_TRUE(ouvrirParF3([](TActuellesForm &f) {
        const QWidget *attendus[] = {f.Entrees[TActuellesForm::entreeCreat].unites,
                                     f.Entrees[TActuellesForm::entreeTaille].champ, cystatine(f), albuminurie(f),
                                     unitesAlbuminurie(f)};
        for (const QWidget *attendu : attendus) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), attendu) << attendu->objectName().toStdString();
        }
        EXPECT_EQ(cystatine(f)->accessibleName(), QStringLiteral("Cystatine C (mg/l)"));
        EXPECT_EQ(albuminurie(f)->accessibleName(), QStringLiteral("Albuminurie (mg/mmol)"));
        EXPECT_EQ((QStringList{unitesAlbuminurie(f)->itemText(0), unitesAlbuminurie(f)->itemText(1)}),
                  (QStringList{"mg/mmol", "mg/g"}));
    }));
}

} // namespace
