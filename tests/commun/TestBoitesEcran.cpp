// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoitesEcran.h"
#include "BoitesScriptees.h"
#include "Identite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

TEST(TexteErreur, FullStopWhenLastCharacterSortsAfterThePeriod)
{
    const struct
    {
        const char *message;
        const char *affiche;
    } cas[] = {
        {"'12/  /    ' n'est pas une date correcte", "'12/  /    ' n'est pas une date correcte."},
        {"Division par zéro en virgule flottante", "Division par zéro en virgule flottante."},
        {"Déjà fini.", "Déjà fini."},
        {"Se termine par une parenthèse)", "Se termine par une parenthèse)"},
        {"Chiffre 7", "Chiffre 7."},
        {"Accent é", "Accent é."},
        {"Virgule,", "Virgule,"},
        {"Barre /", "Barre /."},
        {"", ""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TBoitesEcran::texteErreur(QString::fromUtf8(c.message)), QString::fromUtf8(c.affiche)) << c.message;
}

TEST(BoitesEcran, ConfirmationBox)
{
    std::unique_ptr<QMessageBox> boite(TBoitesEcran::creerConfirmation(QStringLiteral("Quitter ?   ")));
    EXPECT_EQ(boite->windowTitle(), QStringLiteral("Confirmation"));
    EXPECT_EQ(boite->text(), QStringLiteral("Quitter ?   "));
    EXPECT_EQ(boite->icon(), QMessageBox::Question);
    const QList<QAbstractButton *> boutons = boite->buttons();
    ASSERT_EQ(boutons.size(), 2);
    EXPECT_EQ(boite->defaultButton()->text(), QStringLiteral("&Oui"));
    EXPECT_EQ(boite->escapeButton()->text(), QStringLiteral("&Non"));
}

TEST(BoitesEcran, ErrorBox)
{
    std::unique_ptr<QMessageBox> boite(TBoitesEcran::creerErreur(QStringLiteral("Valeur incorrecte")));
    EXPECT_EQ(boite->windowTitle(), Identite::TitreApplication);
    EXPECT_EQ(boite->windowTitle(), QStringLiteral("KALDIRON Version 1.0 "));
    EXPECT_EQ(boite->text(), QStringLiteral("Valeur incorrecte."));
    EXPECT_EQ(boite->icon(), QMessageBox::Critical);
    EXPECT_EQ(boite->buttons().size(), 1);
}

TEST(BoitesEcran, InformationBox)
{
    std::unique_ptr<QMessageBox> boite(TBoitesEcran::creerInformation(QStringLiteral("La fiche attend")));
    EXPECT_EQ(boite->windowTitle(), QStringLiteral("KALDIRON Version 1.0 "));
    EXPECT_EQ(boite->text(), QStringLiteral("La fiche attend."));
    EXPECT_EQ(boite->icon(), QMessageBox::Information);
    EXPECT_EQ(boite->buttons().size(), 1);
}

// Answers the box that is about to open, from inside its own event loop.
void repondrePendantLaBoite(Qt::Key touche, QRect *geometrie = nullptr)
{
    QTimer::singleShot(0, [=] {
        QWidget *boite = QApplication::activeModalWidget();
        ASSERT_NE(boite, nullptr);
        if (geometrie)
            *geometrie = boite->frameGeometry();
        QTest::keyClick(boite, touche);
    });
}

TEST(BoitesEcran, EnterAnswersOuiEscapeAnswersNon)
{
    TBoitesEcran boites;
    QRect geometrie;
    repondrePendantLaBoite(Qt::Key_Return, &geometrie);
    EXPECT_TRUE(boites.confirmer(QStringLiteral("Imprimer ?")));
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE((geometrie.center() - ecran.center()).manhattanLength(), 2) << "centred on the screen";

    repondrePendantLaBoite(Qt::Key_Escape);
    EXPECT_FALSE(boites.confirmer(QStringLiteral("Imprimer ?")));

    repondrePendantLaBoite(Qt::Key_N); // the access key of "&Non"
    EXPECT_FALSE(boites.confirmer(QStringLiteral("Imprimer ?")));
}

TEST(Proteger, AnEscapingFailureEndsInTheErrorBox)
{
    BoitesScriptees boites;
    bool apres = false;
    boites.proteger([] { throw std::runtime_error("Op\xC3\xA9ration impossible"); });
    boites.proteger([&] { apres = true; });
    ASSERT_EQ(boites.erreurs.size(), 1);
    EXPECT_EQ(boites.erreurs.front(), QStringLiteral("Opération impossible"));
    EXPECT_TRUE(apres) << "the program goes on";
}

} // namespace
