// SPDX-License-Identifier: GPL-3.0-or-later
// The screen says when its results are out of date: from the moment an entry
// the computation reads differs from the one they were computed from, until
// the next computation or until the entry is set back, the five result
// fields and the five bars are drawn greyed, and the fields' tooltip and
// description say what the results were computed for; nothing else of the
// window changes. The birth-date tooltip belongs to the results: it says the
// year the age was taken from, and when they are out of date.

#include "tests/programme/FenetrePrincipale.h"

#include "core/CalculClairance.h"
#include "ui/champs/FlatComboBox.h"
#include "ui/graphique/Chart.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>

#include <functional>

namespace {

const QString calculePour = QStringLiteral("Calculé pour 69 kg, 7 mg/l, né le 09/10/1966");
const QString pourMettreAJour = QStringLiteral(" : Calculer (F9) pour mettre à jour");

class Peremption : public FenetrePrincipale
{
public:
    using FenetrePrincipale::cliquerFleche;
    using FenetrePrincipale::taperNaissance;

    // Results out of date or not, in every place that shows it.
    void attendreEtat(bool perime, const QString &pour, const QString &fin = pourMettreAJour)
    {
        EXPECT_EQ(fenetre->resultatsPerimes(), perime);
        attendreResultats(resultats(), auDemarrage);
        attendreSerieDesChamps(*fenetre, perime);
        const QColor encre = perime ? Tprogramform::couleurPerimee(Qt::black) : QColor(Qt::black);
        for (TFlatEdit *champ : {fenetre->EDITBJORNSSON, fenetre->EDITCOCKCROFT, fenetre->EDITGATES,
                                 fenetre->EDITJELLIFFE, fenetre->EDITLEVEY}) {
            const std::string nom = champ->objectName().toStdString();
            EXPECT_EQ(champ->palette().color(QPalette::Active, QPalette::Text), encre) << nom;
            EXPECT_EQ(champ->palette().color(QPalette::Inactive, QPalette::Text), encre) << nom;
            const QString texte = champ->texte();
            EXPECT_EQ(champ->toolTip(), perime ? texte + QLatin1Char('\n') + pour + fin : texte) << nom;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(champ)->text(QAccessible::Description),
                      texte + QStringLiteral(" ml/min") + (perime ? QStringLiteral(". ") + pour + fin : QString()))
                << nom;
        }
        const QString age =
            QStringLiteral("Âge retenu : 59 ans (année du calcul, 2025, moins année de naissance, 1966), âge à "
                           "l'examen : 58 ans (CKD-EPI 2021, EKFC, MDRD IDMS)");
        EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), perime ? age + QStringLiteral(", pour le 09/10/1966") + fin : age);
    }
};

struct Etape
{
    const char *nom;
    std::function<void(Peremption &, Tprogramform &)> faire;
    bool perime;
    const char *pour = nullptr; // what the tooltip says, when not calculePour
    const char *fin = nullptr;  // how it ends, when not pourMettreAJour
};

TEST_F(Peremption, ChaqueEntreeChangeeOuRemiseDitSiLesResultatsSontAJour)
{
    ASSERT_EQ(fenetre->RaccourciCalculer->key().toString(QKeySequence::NativeText), QStringLiteral("F9"));
    const Etape etapes[] = {
        {"PoidsALaFlecheHaut", [](Peremption &f, Tprogramform &w) { f.cliquerFleche(w.EDITPOIDS, true); }, true},
        {"PoidsRemisALaFlecheBas", [](Peremption &f, Tprogramform &w) { f.cliquerFleche(w.EDITPOIDS, false); }, false},
        {"CreatinineALaFlecheBas", [](Peremption &f, Tprogramform &w) { f.cliquerFleche(w.EDITCREAT, false); }, true},
        {"PoidsAussi", [](Peremption &f, Tprogramform &w) { f.cliquerFleche(w.EDITPOIDS, true); }, true},
        {"PoidsRemisSeulementEncorePerime", [](Peremption &f, Tprogramform &w) { f.cliquerFleche(w.EDITPOIDS, false); },
         true},
        {"CreatinineRemise", [](Peremption &f, Tprogramform &w) { f.cliquerFleche(w.EDITCREAT, true); }, false},
        {"NaissanceTapee",
         [](Peremption &f, Tprogramform &w) {
             w.EditNAISSANCE->setText(QString());
             f.taperNaissance(QStringLiteral("12031950"));
         },
         true},
        {"NaissanceRemise",
         [](Peremption &, Tprogramform &w) { w.EditNAISSANCE->setText(QStringLiteral("09/10/1966")); }, false},
        // "Calculer" computes nothing without a birth date: the tooltip asks
        // for one.
        {"NaissanceEffacee", [](Peremption &, Tprogramform &w) { w.EditNAISSANCE->setText(QString()); }, true, nullptr,
         " : saisir la date de naissance pour calculer"},
        {"NaissanceRetapee", [](Peremption &f, Tprogramform &) { f.taperNaissance(QStringLiteral("09101966")); },
         false},
        {"SexeChoisiParLeCode", [](Peremption &, Tprogramform &w) { w.COMBOSEX->setCurrentIndex(1); }, true},
        {"SexeRemis", [](Peremption &, Tprogramform &w) { w.COMBOSEX->setCurrentIndex(0); }, false},
        {"PeauChoisieParLeCode", [](Peremption &, Tprogramform &w) { w.COMBOSKIN->setCurrentIndex(1); }, true,
         "Calculé pour 69 kg, 7 mg/l, né le 09/10/1966, peau blanche"},
        {"PeauRemise", [](Peremption &, Tprogramform &w) { w.COMBOSKIN->setCurrentIndex(0); }, false},
        {"CreatinineAuClavier",
         [](Peremption &, Tprogramform &w) {
             w.EDITCREAT->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w.EDITCREAT, Qt::Key_Up);
         },
         true, "Calculé pour 69 kg, 7 mg/l, né le 09/10/1966"},
        {"CreatinineRemiseAuClavier", [](Peremption &, Tprogramform &w) { QTest::keyClick(w.EDITCREAT, Qt::Key_Down); },
         false},
        // What the computation does not read changes nothing.
        {"NomEtPrenom",
         [](Peremption &, Tprogramform &w) {
             w.EditNOM->setText(QStringLiteral("MARTIN"));
             w.EditPRENOM->setText(QStringLiteral("Paul"));
         },
         false},
    };
    attendreEtat(false, calculePour);
    for (const Etape &e : etapes) {
        SCOPED_TRACE(e.nom);
        e.faire(*this, *fenetre);
        attendreEtat(e.perime, e.pour ? QString::fromUtf8(e.pour) : calculePour,
                     e.fin ? QString::fromUtf8(e.fin) : pourMettreAJour);
    }
}

TEST_F(Peremption, UnCalculLesRemetAJour)
{
    cliquerFleche(fenetre->EDITPOIDS, true);
    ASSERT_TRUE(fenetre->resultatsPerimes());
    // "Calculer": the new results, up to date.
    cliquer(fenetre->Image10);
    EXPECT_FALSE(fenetre->resultatsPerimes());
    EXPECT_NE(fenetre->EDITCOCKCROFT->texte(), auDemarrage.cockcroft);
    attendreSerieDesChamps(*fenetre);
    EXPECT_EQ(fenetre->EDITCOCKCROFT->toolTip(), fenetre->EDITCOCKCROFT->texte());
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(),
              QStringLiteral("Âge retenu : 59 ans (année du calcul, 2025, moins année de naissance, 1966), âge à "
                             "l'examen : 58 ans (CKD-EPI 2021, EKFC, MDRD IDMS)"));
    // A choice made by the user in a list computes at once: never out of date.
    cliquerFleche(fenetre->EDITPOIDS, true);
    fenetre->COMBOSEX->setCurrentIndex(1);
    emit fenetre->COMBOSEX->activated(1);
    EXPECT_FALSE(fenetre->resultatsPerimes());
    // "Nouveau": no result, nothing out of date, whatever is typed after.
    cliquerFleche(fenetre->EDITPOIDS, true);
    cliquer(fenetre->Image5);
    EXPECT_FALSE(fenetre->resultatsPerimes());
    taperNaissance(QStringLiteral("01011950"));
    EXPECT_FALSE(fenetre->resultatsPerimes());
    EXPECT_EQ(fenetre->EDITCOCKCROFT->toolTip(), QString());
    EXPECT_EQ(fenetre->EditNAISSANCE->toolTip(), QString());
    attendreSerie(*fenetre->Series1, TClairances{});
}

// Out of date, only the result fields and the chart look otherwise; set
// back, the window is drawn exactly as before.
TEST_F(Peremption, RienDAutreNeChangeALEcran)
{
    // Stepped from code: a click would give the field the keyboard, which
    // shows.
    const QImage avant = fenetre->grab().toImage();
    fenetre->EDITPOIDS->stepBy(1);
    ASSERT_TRUE(fenetre->resultatsPerimes());
    const QImage perime = fenetre->grab().toImage();
    perime.save(QDir(QStringLiteral(KALDIRON_DOSSIER_CAPTURES)).filePath(QStringLiteral("programme-perime.png")));
    fenetre->EDITPOIDS->stepBy(-1);
    ASSERT_FALSE(fenetre->resultatsPerimes());
    // Everywhere but in the weight field, whose text may sit otherwise once
    // stepped.
    const qreal ppp = avant.devicePixelRatio();
    auto sansLePoids = [this, ppp](QImage image) {
        const QRect poids = fenetre->EDITPOIDS->geometry();
        QPainter(&image).fillRect(QRectF(poids.topLeft() * ppp, QSizeF(poids.size()) * ppp), Qt::black);
        return image;
    };
    EXPECT_TRUE(sansLePoids(fenetre->grab().toImage()) == sansLePoids(avant));

    ASSERT_EQ(perime.size(), avant.size());
    QRegion change;
    for (QWidget *w : std::initializer_list<QWidget *>{fenetre->EDITBJORNSSON, fenetre->EDITCOCKCROFT,
                                                       fenetre->EDITGATES, fenetre->EDITJELLIFFE, fenetre->EDITLEVEY,
                                                       fenetre->Chart1, fenetre->EDITPOIDS})
        change += w->geometry();
    int differents = 0, dansLesResultats = 0;
    for (int y = 0; y < avant.height(); ++y) {
        for (int x = 0; x < avant.width(); ++x) {
            if (avant.pixel(x, y) == perime.pixel(x, y))
                continue;
            const QPoint p = QPointF(x / ppp, y / ppp).toPoint();
            EXPECT_TRUE(change.contains(p)) << "changed at " << p.x() << ", " << p.y();
            ++differents;
            dansLesResultats += !fenetre->EDITPOIDS->geometry().contains(p);
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(dansLesResultats, 0) << "the results look the same out of date";
    EXPECT_GE(differents, dansLesResultats);
}

// The program left open over New Year's night: the tooltip keeps the year
// the results took the age from until they are computed again, and the
// examination date is not that year.
TEST(BulleNaissance, LAnneeDuCalculPasCelleDeLExamen)
{
    BoitesScriptees boites;
    HorlogeFixe horloge{QDate(2025, 12, 31)};
    Tprogramform fenetre(boites, horloge);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    const QString en2025 =
        QStringLiteral("Âge retenu : 59 ans (année du calcul, 2025, moins année de naissance, 1966)");
    EXPECT_EQ(fenetre.EditNAISSANCE->toolTip(), en2025);

    horloge.setJour(QDate(2026, 1, 1));
    // Still the results of 2025, and still up to date: the entries are theirs.
    EXPECT_EQ(fenetre.EditNAISSANCE->toolTip(), en2025);
    EXPECT_FALSE(fenetre.resultatsPerimes());
    fenetre.Image10Click();
    // The three keep the age at the examination, on 31 December 2025.
    EXPECT_EQ(fenetre.EditNAISSANCE->toolTip(),
              QStringLiteral("Âge retenu : 60 ans (année du calcul, 2026, moins année de naissance, 1966), âge à "
                             "l'examen : 59 ans (CKD-EPI 2021, EKFC, MDRD IDMS)"));
    fenetre.copier();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(
        QStringLiteral("\nÂge des trois équations de laboratoire (révolu à l'examen) : 59 ans\n")))
        << QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(fenetre.EditEXAMEN->texte(), QStringLiteral("31/12/2025"));
    EXPECT_EQ(fenetre.dateExamen(), QDate(2025, 12, 31));
}

} // namespace
