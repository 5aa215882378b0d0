// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window driven as a physician drives it, with the boxes answered
// by script and a fixed calendar day in 2025 (a patient born in 1966 is 59):
// the fixture the main window's test files share.

#include "ui/programme/programform.h"

#include "core/CalculClairance.h"
#include "core/TexteClairance.h"
#include "tests/support/BoitesScriptees.h"
#include "tests/support/HorlogeFixe.h"
#include "ui/champs/FlatEdit.h"
#include "ui/champs/FlatMaskEdit.h"
#include "ui/champs/FlatSpinEditInteger.h"
#include "ui/graphique/BarSeries.h"
#include "ui/images/BoutonImage.h"
#include "ui/images/ImagePeinte.h"
#include "ui/programme/ReglagesLocaux.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// No print job may leave the tests: the printing system is one that is not there.
inline const bool sansImprimante = [] {
    qputenv("CUPS_SERVER", "/nonexistent/kaldiron-tests-cups.sock");
    return true;
}();

inline const QString dateDuJour = QStringLiteral("14/03/2025");

struct Resultats
{
    QString bjornsson, cockcroft, gates, jelliffe, levey;
};

// The five results of the start-up entries: man, white, born in 1966, 69 kg,
// creatinine 7 mg/l, in 2025.
inline const Resultats auDemarrage{QStringLiteral("115,8717"), QStringLiteral("110,892857142857"),
                                   QStringLiteral("134,510563061613"), QStringLiteral("130,857142857143"),
                                   QStringLiteral("122,881571940242")};

class FenetrePrincipale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sansImprimante);
        fenetre = std::make_unique<Tprogramform>(boites, horloge);
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    }

    Resultats resultats() const
    {
        return {fenetre->EDITBJORNSSON->texte(), fenetre->EDITCOCKCROFT->texte(), fenetre->EDITGATES->texte(),
                fenetre->EDITJELLIFFE->texte(), fenetre->EDITLEVEY->texte()};
    }

    void cliquer(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    void cliquerFleche(TFlatSpinEditInteger *spin, bool haut)
    {
        const QPoint p = (haut ? spin->flecheHaut() : spin->flecheBas()).center();
        QTest::mousePress(spin, Qt::LeftButton, {}, p);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, p);
    }

    // Types a birth date into the empty field, from its first position.
    void taperNaissance(const QString &chiffres)
    {
        fenetre->EditNAISSANCE->setFocus(Qt::TabFocusReason);
        QTest::keyClick(fenetre->EditNAISSANCE, Qt::Key_Home);
        QTest::keyClicks(fenetre->EditNAISSANCE, chiffres);
    }

    void clicDroit(QWidget *w, QPoint p)
    {
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
        QApplication::sendEvent(w, &e);
    }

    BoitesScriptees boites;
    HorlogeFixe horloge{QDate(2025, 3, 14)};
    std::unique_ptr<Tprogramform> fenetre;
};

inline void attendreResultats(const Resultats &obtenus, const Resultats &attendus)
{
    EXPECT_EQ(obtenus.bjornsson, attendus.bjornsson);
    EXPECT_EQ(obtenus.cockcroft, attendus.cockcroft);
    EXPECT_EQ(obtenus.gates, attendus.gates);
    EXPECT_EQ(obtenus.jelliffe, attendus.jelliffe);
    EXPECT_EQ(obtenus.levey, attendus.levey);
}

// The bars of the five values, in their colours, or in the pale greyed form
// of them while the values are out of date.
inline void attendreSerie(const TBarSeries &serie, const TClairances &c, bool perime = false)
{
    struct Point
    {
        const char *libelle;
        double valeur;
        QColor couleur;
    };
    const Point attendus[] = {
        {"BJORNSSON", c.Bjornsson, QColor(255, 128, 128)}, {"COCKCROFT", c.Cockcroft, QColor(255, 128, 0)},
        {"GATES", c.Gates, QColor(255, 128, 128)},         {"JELLIFFE", c.Jelliffe, QColor(255, 128, 128)},
        {"LEVEY MDRD", c.Levey, QColor(168, 0, 0)},
    };
    ASSERT_EQ(serie.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(serie.x(i), i);
        EXPECT_EQ(serie.y(i), attendus[i].valeur) << attendus[i].libelle;
        EXPECT_EQ(serie.label(i), QLatin1String(attendus[i].libelle));
        EXPECT_EQ(serie.color(i), perime ? Tprogramform::couleurPerimee(attendus[i].couleur) : attendus[i].couleur)
            << attendus[i].libelle;
    }
}

// The bars show the very values the result fields write (zero where a
// field is empty), in their colours, greyed while they are out of date.
inline void attendreSerieDesChamps(const Tprogramform &fenetre, bool perime = false)
{
    const TFlatEdit *const champs[] = {fenetre.EDITBJORNSSON, fenetre.EDITCOCKCROFT, fenetre.EDITGATES,
                                       fenetre.EDITJELLIFFE, fenetre.EDITLEVEY};
    const TBarSeries &serie = *fenetre.Series1;
    ASSERT_EQ(serie.Count(), NombreEstimateurs);
    const std::string separateur = ReglagesLocaux::separateurDecimal(QLocale::system());
    TClairances valeurs;
    for (int i = 0; i < NombreEstimateurs; ++i) {
        const double y = serie.y(i);
        const QString texte = champs[i]->texte();
        if (texte.isEmpty())
            EXPECT_EQ(y, 0.0) << Estimateurs[i].Libelle;
        else
            EXPECT_EQ(QString::fromStdString(TexteClairance(y, separateur)), texte) << Estimateurs[i].Libelle;
        valeurs.*Estimateurs[i].Resultat = y;
    }
    attendreSerie(serie, valeurs, perime);
}
