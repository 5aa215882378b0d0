// SPDX-License-Identifier: GPL-3.0-or-later
// The result fields of the main window show every text from its first
// character: after a computation, after "Nouveau", after an error box, left
// to right and right to left; the ctest entry "resultats_2x" runs the same at
// two device pixels per pixel.

#include "ui/programme/programform.h"

#include "tests/support/BoitesScriptees.h"
#include "tests/support/HorlogeFixe.h"
#include "ui/champs/FlatEdit.h"
#include "ui/champs/FlatMaskEdit.h"
#include "ui/champs/FlatSpinEditInteger.h"
#include "ui/images/BoutonImage.h"
#include "ui/images/ImagePeinte.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

struct CasResultat
{
    const char *nom;
    const char *naissance;
    int poids;
    int creat;
    TFlatEdit *Tprogramform::*champ;
    const char *texte;
};

// Born in 1869 in 2025: a man of 156.
const CasResultat casResultats[] = {
    {"JelliffeCreatinine83", "09/10/1966", 69, 83, &Tprogramform::EDITJELLIFFE, "0,0481927710843374"},
    {"CockcroftNegatif", "01/01/1869", 1, 200, &Tprogramform::EDITCOCKCROFT, "-0,0111111111111111"},
    {"GatesZeroEnTete", "01/01/1869", 1, 200, &Tprogramform::EDITGATES, "0,782282965597605"},
};

struct Cas
{
    CasResultat resultat;
    Qt::LayoutDirection sens;
};

void PrintTo(const Cas &c, std::ostream *os)
{
    *os << c.resultat.nom << (c.sens == Qt::RightToLeft ? " droite a gauche" : " gauche a droite");
}

class ChampDeResultat : public ::testing::TestWithParam<Cas>
{
protected:
    void SetUp() override
    {
        QApplication::setLayoutDirection(GetParam().sens);
        fenetre = std::make_unique<Tprogramform>(boites, horloge);
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        if (const char *ppp = std::getenv("KALDIRON_PPP_ATTENDUE")) {
            ASSERT_EQ(fenetre->devicePixelRatioF(), std::atof(ppp));
        }
        ASSERT_EQ(fenetre->layoutDirection(), GetParam().sens);
    }

    void TearDown() override { QApplication::setLayoutDirection(Qt::LeftToRight); }

    void calculer(const CasResultat &c)
    {
        fenetre->EditNAISSANCE->setText(QString::fromLatin1(c.naissance));
        fenetre->EDITPOIDS->setValue(c.poids);
        fenetre->EDITCREAT->setValue(c.creat);
        QTest::mouseClick(fenetre->Image10, Qt::LeftButton);
    }

    // The field shows its text from the first character: its left part is
    // drawn as that of the same field holding only the first few characters,
    // which fit; and that part is not blank. Out of date, the tooltip and
    // the description go on with what the text was computed for.
    void attendreLeDebut(TFlatEdit *champ, const QString &texte, bool perime = false)
    {
        ASSERT_EQ(champ->texte(), texte);
        EXPECT_EQ(champ->cursorPosition(), 0);
        const QString description = QAccessible::queryAccessibleInterface(champ)->text(QAccessible::Description);
        // The warning of entries out of reason follows the value, as the
        // line under the results says it.
        const QString ligne = fenetre->LabelAvertissement->text();
        const QString avertissement = ligne.isEmpty() ? QString() : QStringLiteral(". ") + ligne;
        if (perime) {
            EXPECT_TRUE(champ->toolTip().startsWith(texte + QStringLiteral("\nCalculé pour ")))
                << champ->toolTip().toStdString();
            EXPECT_TRUE(description.startsWith(texte + QStringLiteral(" ml/min") + avertissement +
                                               QStringLiteral(". Calculé pour ")))
                << description.toStdString();
        } else {
            EXPECT_EQ(champ->toolTip(), texte);
            EXPECT_EQ(description, texte + QStringLiteral(" ml/min") + avertissement);
        }
        const QFontMetrics mesures(champ->font());
        // The line edit keeps two pixels each side inside its contents, and
        // one for the caret after the text.
        ASSERT_GE(mesures.horizontalAdvance(texte), champ->contentsRect().width() - 4) << "wider than its field";

        const QString debut = texte.left(5);
        const QImage entier = champ->grab().toImage();
        champ->setText(debut);
        const QImage temoin = champ->grab().toImage();
        champ->setText(texte);
        const qreal ppp = entier.devicePixelRatio();
        const QRect zone(QPointF(2 * ppp, 2 * ppp).toPoint(),
                         QSizeF((mesures.horizontalAdvance(debut) - 1) * ppp, (champ->height() - 4) * ppp).toSize());
        EXPECT_EQ(entier.copy(zone), temoin.copy(zone)) << texte.toStdString();
        int encre = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y) {
            for (int x = zone.left(); x <= zone.right(); ++x)
                encre += qGray(entier.pixel(x, y)) < (perime ? 192 : 128);
        }
        EXPECT_GT(encre, 0) << "the first characters are drawn";
    }

    BoitesScriptees boites;
    HorlogeFixe horloge{QDate(2025, 3, 14)};
    std::unique_ptr<Tprogramform> fenetre;
};

TEST_P(ChampDeResultat, MontreLeDebutDuTexte)
{
    const CasResultat &c = GetParam().resultat;
    TFlatEdit *champ = fenetre.get()->*c.champ;
    const QString texte = QString::fromUtf8(c.texte);

    // Over the start-up results, twice the same text.
    calculer(c);
    attendreLeDebut(champ, texte);
    calculer(c);
    attendreLeDebut(champ, texte);

    // After "Nouveau" emptied the fields.
    QTest::mouseClick(fenetre->Image5, Qt::LeftButton);
    ASSERT_TRUE(champ->texte().isEmpty());
    EXPECT_TRUE(champ->toolTip().isEmpty());
    calculer(c);
    attendreLeDebut(champ, texte);

    // After an error box, which leaves the field as it was, and the next
    // computation.
    fenetre->EditNAISSANCE->setText(QStringLiteral("31/02/1966"));
    QTest::mouseClick(fenetre->Image10, Qt::LeftButton);
    ASSERT_EQ(boites.erreurs.size(), 1);
    attendreLeDebut(champ, texte, true);
    calculer(c);
    attendreLeDebut(champ, texte);
}

std::vector<Cas> tousLesCas()
{
    std::vector<Cas> cas;
    for (Qt::LayoutDirection sens : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const CasResultat &c : casResultats)
            cas.push_back({c, sens});
    }
    return cas;
}

// A number whose exponent would fall past the field's right edge reads as
// another number ("6,41221374045802E" for 6,4 × 10⁻⁵): it is shown whole, in
// a smaller size of the same face; a text without exponent keeps the field's
// size, and the next one fitting takes it back.
TEST(ChampDeResultatExposant, MontreLExposant)
{
    BoitesScriptees boites;
    HorlogeFixe horloge{QDate(2025, 3, 14)};
    Tprogramform fenetre(boites, horloge);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    TFlatEdit *champ = fenetre.EDITBJORNSSON;
    const QFont taille = champ->font();
    auto calculer = [&](const char *naissance, int poids, int creat) {
        fenetre.EditNAISSANCE->setText(QString::fromLatin1(naissance));
        fenetre.EDITPOIDS->setValue(poids);
        fenetre.EDITCREAT->setValue(creat);
        QTest::mouseClick(fenetre.Image10, Qt::LeftButton);
    };
    // The room QLineEdit leaves the text: two pixels each side inside the
    // one-pixel frame, one for the caret.
    const int place = champ->contentsRect().marginsRemoved(champ->textMargins()).width() - 7;

    calculer("01/01/1869", 1, 131);
    const QString texte = QStringLiteral("6,41221374045802E-5");
    ASSERT_EQ(champ->texte(), texte);
    ASSERT_GT(QFontMetrics(taille).horizontalAdvance(texte), place) << "wider than its field";
    EXPECT_LE(QFontMetrics(champ->font()).horizontalAdvance(texte), place);
    EXPECT_EQ(champ->font().family(), taille.family());
    EXPECT_GE(champ->font().pixelSize(), 8);
    EXPECT_EQ(champ->cursorPosition(), 0);
    // Its neighbour, cut but without exponent, keeps the field's size.
    const QString voisin = fenetre.EDITCOCKCROFT->texte();
    ASSERT_GT(QFontMetrics(taille).horizontalAdvance(voisin), place) << voisin.toStdString();
    EXPECT_EQ(fenetre.EDITCOCKCROFT->font(), taille);

    calculer("09/10/1966", 69, 7);
    EXPECT_EQ(champ->texte(), QStringLiteral("115,8717"));
    EXPECT_EQ(champ->font(), taille);
    EXPECT_TRUE(boites.erreurs.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Resultats, ChampDeResultat, ::testing::ValuesIn(tousLesCas()),
                         [](const ::testing::TestParamInfo<Cas> &info) {
                             return std::string(info.param.resultat.nom) +
                                    (info.param.sens == Qt::RightToLeft ? "_DroiteAGauche" : "_GaucheADroite");
                         });

} // namespace
