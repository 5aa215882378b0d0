// SPDX-License-Identifier: GPL-3.0-or-later
// The report on print servers that misbehave (serveur-ipp-factice, started
// by the test command: see cups-de-test.sh) and on a queue paused while the
// sheet is on its way: the answer comes within the limit, in words that say
// what happened, while the interface thread goes on running its events under
// a busy cursor; the server is left without a job, or with the job cancelled.
// Giving the print up from the main window ("Quitter", the window's close)
// cancels the job the server made, whichever page prints: the sheet or the
// page of "Équations actuelles". libcups is called on the print thread
// alone.
//
// One server per test program run (CUPS reads its server once per process):
// the suite names the variable that holds its socket.

#include "report/Impression/BilanActuelles.h"
#include "report/Impression/QuickReportImage.h"
#include "tests/impression/EspionCups.h"
#include "tests/impression/FileCups.h"
#include "tests/impression/RapportDeTest.h"
#include "tests/support/BoitesScriptees.h"
#include "tests/support/HorlogeFixe.h"
#include "ui/actuelles/ActuellesForm.h"
#include "ui/graphique/Chart.h"
#include "ui/programme/AvisImpression.h"
#include "ui/programme/programform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>

using namespace RapportDeTest;

namespace {

const QString titre = QStringLiteral(" Aperçu avant impression");
constexpr int battementMs = 50;

QString sansReponse(const QString &serveur)
{
    return QStringLiteral(
               "Le serveur d'impression « %1 » n'a pas répondu en 10 secondes : la fiche n'a pas été imprimée")
        .arg(serveur);
}

// The two pages the main window prints: the sheet ("Imprimer"), and the
// page of "Équations actuelles" (Ctrl+P in that window, which the user then
// closes, Escape, to reach the main window's commands: it is modal).
enum class TPage { Fiche, Actuelles };
constexpr TPage Pages[] = {TPage::Fiche, TPage::Actuelles};

const char *nomPage(TPage page)
{
    return page == TPage::Fiche ? "the sheet" : "the page of Équations actuelles";
}

class SurServeurDefaillant : public ::testing::Test
{
protected:
    explicit SurServeurDefaillant(const char *variable)
        : m_variable(variable)
    {}

    void SetUp() override
    {
        m_socket = QString::fromLocal8Bit(qgetenv(m_variable));
        m_file = TFileCups::depuisEnvironnement(m_variable);
        if (!m_file) {
            if (qgetenv("CI") == "true")
                FAIL() << m_variable << " is not set: the test command did not set up its print servers";
            GTEST_SKIP() << "no private print server (" << m_variable
                         << " unset): run ./kaldiron test as root to print on it";
        }
        chart1 = graphiqueDEssai();
        rapport = std::make_unique<TQuickReportImage>();
        rapport->setGraphiqueEcran(chart1.get());
        remplir(*rapport, textesDEssai());
        rapport->OnNeedData = [this](TQuickRep *Sender, bool &MoreData) {
            ++appelsDuCrochet;
            if (pendantLeRendu)
                pendantLeRendu();
            rapport->QuickRepNeedData(Sender, MoreData);
        };
        m_debutJournal = journal().size();
        ASSERT_TRUE(EspionCups::installer()) << "the system's libcups cannot be opened";
        m_appelsCupsAvant = EspionCups::appels;
        m_appelsCupsSurLInterfaceAvant = EspionCups::appelsSurLInterface;
    }

    // `imprimer`, while a timer on the interface thread counts its ticks and
    // notes the cursor shown; how long it took.
    qint64 imprimerEnObservant(const std::function<void()> &imprimer)
    {
        QTimer battement;
        battement.setInterval(battementMs);
        QObject::connect(&battement, &QTimer::timeout, [this] {
            ++battements;
            if (const QCursor *c = QGuiApplication::overrideCursor())
                curseurs.insert(c->shape());
            else
                curseurs.insert(Qt::ArrowCursor);
        });
        battement.start();
        QElapsedTimer chrono;
        chrono.start();
        imprimer();
        duree = chrono.elapsed();
        return duree;
    }

    void imprimer()
    {
        imprimerEnObservant([this] { AvisImpression::imprimer(*rapport, boites); });
    }

    // The interface ran its events all along, under the busy cursor, and no
    // busy cursor is left (a print that took a few ticks only shows no
    // other cursor); libcups was called on the print thread alone.
    void verifierInterfaceVivante()
    {
        EXPECT_GT(EspionCups::appels, m_appelsCupsAvant) << "libcups was not called";
        EXPECT_EQ(EspionCups::appelsSurLInterface - m_appelsCupsSurLInterfaceAvant, 0)
            << "libcups was called on the interface thread";
        EXPECT_GE(battements, duree / battementMs / 2)
            << battements << " ticks in " << duree << " ms: the interface thread was held";
        if (duree >= 1000)
            EXPECT_EQ(curseurs, QSet<int>{Qt::BusyCursor});
        else
            EXPECT_TRUE(curseurs.isEmpty() || curseurs == QSet<int>{Qt::BusyCursor});
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(rapport->printing());
    }

    // What the server took since the test began: its journal's lines.
    QStringList journal() const
    {
        QFile f(QFileInfo(m_socket).dir().filePath(QStringLiteral("journal")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(m_debutJournal);
    }

    // The main window, shown, printing through the report.
    void montrerFenetre()
    {
        m_fenetre = std::make_unique<Tprogramform>(boites, m_horloge);
        m_fenetre->setFenetres(nullptr, rapport.get(), nullptr);
        rapport->setGraphiqueEcran(m_fenetre->Chart1);
        m_fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_fenetre.get()));
    }

    // Asks for `page` as the user does; returns once its print has
    // returned. The window of "Équations actuelles" opens, asks for its page,
    // and is closed `fermetureMs` after it opened, while the page prints.
    void demanderImpression(TPage page, int fermetureMs = 200)
    {
        Tprogramform &fenetre = *m_fenetre;
        if (page == TPage::Fiche) {
            fenetre.Image11Click();
            return;
        }
        QTimer::singleShot(0, &fenetre, [&fenetre] {
            TActuellesForm *f = fenetre.actuelles();
            ASSERT_TRUE(f && f->isVisible());
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
            // Its shortcuts are the active window's (on Qt's offscreen
            // platform nothing else makes it active).
            QApplication::setActiveWindow(f);
            QTest::keyClick(f, Qt::Key_P, Qt::ControlModifier);
        });
        QTimer::singleShot(fermetureMs, &fenetre, [&fenetre] {
            TActuellesForm *f = fenetre.actuelles();
            ASSERT_TRUE(f && f->isVisible());
            EXPECT_NE(fenetre.impressionEnCours(), nullptr) << "closed after the print";
            QTest::keyClick(f, Qt::Key_Escape);
        });
        fenetre.AsUrlLabel2Click();
        EXPECT_FALSE(fenetre.actuelles()->isVisible());
    }

    // Before another print in the same test: no box, tick nor page counted.
    void recommencer()
    {
        boites.questions.clear();
        boites.erreurs.clear();
        boites.informations.clear();
        battements = 0;
        curseurs.clear();
        appelsDuCrochet = 0;
    }

    // The report `page` prints through.
    TQuickRep *rapportDe(TPage page)
    {
        return page == TPage::Fiche ? static_cast<TQuickRep *>(rapport.get()) : m_fenetre->bilan();
    }

    QStringList travauxDuJournal() const
    {
        QStringList travaux;
        for (const QString &ligne : journal())
            if (ligne.startsWith(QStringLiteral("travail ")))
                travaux << ligne;
        return travaux;
    }

    const char *m_variable;
    QString m_socket;
    std::unique_ptr<TFileCups> m_file;
    BoitesScriptees boites;
    std::unique_ptr<TChart> chart1;
    std::unique_ptr<TQuickReportImage> rapport;
    int appelsDuCrochet = 0;
    std::function<void()> pendantLeRendu;
    int battements = 0;
    QSet<int> curseurs;
    qint64 duree = 0;
    qsizetype m_debutJournal = 0;
    HorlogeFixe m_horloge{QDate(2026, 12, 20)};
    std::unique_ptr<Tprogramform> m_fenetre;
    int m_appelsCupsAvant = 0;
    int m_appelsCupsSurLInterfaceAvant = 0;
};

#define KALDIRON_SUITE_SERVEUR(Suite, variable)                                                                        \
    class Suite : public SurServeurDefaillant                                                                          \
    {                                                                                                                  \
    protected:                                                                                                         \
        Suite()                                                                                                        \
            : SurServeurDefaillant(variable)                                                                           \
        {}                                                                                                             \
    };

KALDIRON_SUITE_SERVEUR(ServeurMuet, "KALDIRON_CUPS_MUET")
KALDIRON_SUITE_SERVEUR(ServeurMuetApresRecherche, "KALDIRON_CUPS_RECHERCHE")
KALDIRON_SUITE_SERVEUR(ServeurMuetAuDocument, "KALDIRON_CUPS_DOCUMENT")
KALDIRON_SUITE_SERVEUR(ServeurSourd, "KALDIRON_CUPS_SOURD")
KALDIRON_SUITE_SERVEUR(ConnexionCoupee, "KALDIRON_CUPS_COUPE")
KALDIRON_SUITE_SERVEUR(SuspendueEnChemin, "KALDIRON_CUPS_SUSPENDUE")
KALDIRON_SUITE_SERVEUR(ServeurLent, "KALDIRON_CUPS_LENT")

// The limit, and a little more for a loaded machine; never the two minutes
// libcups would wait on its own.
constexpr qint64 delaiMaxMs = TQuickRep::delaiServeurMs + 2500;

TEST_F(ServeurMuet, LaReponseVientDansLeDelaiEtNommeLeServeur)
{
    imprimer();
    EXPECT_EQ(boites.erreurs, QStringList{sansReponse(m_socket)});
    EXPECT_TRUE(boites.informations.isEmpty());
    EXPECT_GE(duree, TQuickRep::delaiServeurMs - 200);
    EXPECT_LE(duree, delaiMaxMs);
    verifierInterfaceVivante();
    EXPECT_EQ(appelsDuCrochet, 0);
    EXPECT_TRUE(travauxDuJournal().isEmpty());
    EXPECT_FALSE(journal().isEmpty()) << "the server was not asked anything";
}

TEST_F(ServeurMuetApresRecherche, LaReponseVientDansLeDelaiEtAucunTravailNExiste)
{
    imprimer();
    EXPECT_EQ(boites.erreurs, QStringList{sansReponse(m_socket)});
    EXPECT_GE(duree, TQuickRep::delaiServeurMs - 200);
    EXPECT_LE(duree, delaiMaxMs);
    verifierInterfaceVivante();
    // The page was made while the job was being asked for, then dropped.
    EXPECT_EQ(appelsDuCrochet, 2);
    const QStringList lu = journal();
    EXPECT_TRUE(lu.contains(QStringLiteral("requete CUPS-Get-Default"))) << lu.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lu.contains(QStringLiteral("requete Create-Job"))) << lu.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(travauxDuJournal().isEmpty());
}

TEST_F(ServeurMuetAuDocument, LaReponseVientDansLeDelaiEtLeTravailEstAnnule)
{
    imprimer();
    EXPECT_EQ(boites.erreurs, QStringList{sansReponse(m_socket)});
    EXPECT_LE(duree, delaiMaxMs);
    verifierInterfaceVivante();
    EXPECT_EQ(appelsDuCrochet, 2);
    const QStringList travaux = travauxDuJournal();
    ASSERT_EQ(travaux.size(), 2) << journal().join(QLatin1Char('|')).toStdString();
    const QString numero = travaux.front().section(QLatin1Char(' '), 1, 1);
    EXPECT_EQ(travaux, (QStringList{QStringLiteral("travail %1 pending").arg(numero),
                                    QStringLiteral("travail %1 canceled").arg(numero)}));
}

TEST_F(ServeurMuetAuDocument, AbandonneeLImpressionSArreteSansBoiteEtLeTravailEstAnnule)
{
    QTimer::singleShot(1000, rapport.get(), [this] { rapport->abandonner(); });
    imprimer();
    EXPECT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boites.informations.isEmpty());
    EXPECT_LE(duree, 1000 + 2500);
    verifierInterfaceVivante();
    const QStringList travaux = travauxDuJournal();
    ASSERT_EQ(travaux.size(), 2) << journal().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(travaux.back().endsWith(QStringLiteral(" canceled"))) << travaux.back().toStdString();
}

// The program ends during a print that follows prints whose job's creation
// ended just as the page was asked for (the answers of the print thread
// crossing the interface's waits): each print after them is given up alone,
// its job cancelled on the print thread, and nothing of it is left to the
// interface thread, which calls no libcups function and goes on.
TEST_F(ServeurMuetAuDocument, QuitterPendantUneImpressionApresDesCreationsFiniesAuRendezVousEstSur)
{
    using EspionRequete = EspionCups::Espion<decltype(&::cupsDoRequest), &TBibliothequeCups::cupsDoRequest>;
    using EspionLiberation = EspionCups::Espion<decltype(&::ippDelete), &TBibliothequeCups::ippDelete>;
    using EspionFermeture = EspionCups::Espion<decltype(&::httpClose), &TBibliothequeCups::httpClose>;
    // The two threads meet when the interface thread is handed the print
    // thread's first answer and the print thread is about to end its work:
    // from there, the interface thread looks whether the work has ended a
    // few microseconds later, the print thread ends it `ecartNs` later.
    struct Guetteur : QObject
    {
        std::atomic_bool reponse{false};
        std::atomic_bool finPrete{false};
        bool eventFilter(QObject *, QEvent *evenement) override
        {
            if (evenement->type() == QEvent::MetaCall && !reponse) {
                reponse = true;
                using Horloge = std::chrono::steady_clock;
                const Horloge::time_point limite = Horloge::now() + std::chrono::seconds(1);
                while (!finPrete && Horloge::now() < limite) {}
                const Horloge::time_point fin = Horloge::now() + std::chrono::microseconds(3);
                while (Horloge::now() < fin) {}
            }
            return false;
        }
    } guetteur;
    rapport->installEventFilter(&guetteur);
    // How the job's creation goes: 1, it fails, and the connection's close
    // that ends the print's work returns `ecartNs` after the first answer
    // reached the interface thread; 2, it is held a while, then asked.
    std::atomic_int mode{0};
    std::atomic_int ecartNs{0};
    std::atomic_bool retenirFermeture{false};
    EspionRequete::remplacant = [&](http_t *http, ipp_t *requete, const char *ressource) -> ipp_t * {
        switch (mode.exchange(0)) {
        case 1:
            retenirFermeture = true;
            EspionLiberation::original(requete);
            return nullptr;
        case 2:
            QThread::msleep(40);
            break;
        default:
            break;
        }
        return EspionRequete::original(http, requete, ressource);
    };
    EspionFermeture::remplacant = [&](http_t *http) {
        EspionFermeture::original(http);
        if (!retenirFermeture.exchange(false))
            return;
        guetteur.finPrete = true;
        using Horloge = std::chrono::steady_clock;
        const Horloge::time_point limite = Horloge::now() + std::chrono::seconds(2);
        while (!guetteur.reponse && Horloge::now() < limite) {}
        const Horloge::time_point fin = Horloge::now() + std::chrono::nanoseconds(ecartNs.load());
        while (Horloge::now() < fin) {}
    };
    const auto sansRemplacant = qScopeGuard([&] {
        rapport.reset(); // its print thread ended first
        EspionRequete::remplacant = nullptr;
        EspionFermeture::remplacant = nullptr;
    });

    const QString echec = QStringLiteral("L'impression sur « Factice » a échoué (le serveur a fermé la connexion) : "
                                         "la fiche n'a pas été imprimée");
    // The creation's end is moved, from try to try, towards the moment the
    // interface thread looks whether it has come: a little later while it
    // has not come by then (the page was made), a little earlier once it has.
    for (int essai = 0; essai < 80; ++essai) {
        SCOPED_TRACE(essai);
        boites.erreurs.clear();
        guetteur.reponse = guetteur.finPrete = false;
        mode = 1;
        const int pagesAvant = appelsDuCrochet;
        imprimer();
        ecartNs = appelsDuCrochet > pagesAvant ? std::max(0, ecartNs - 200) : ecartNs + 200;
        ASSERT_EQ(boites.erreurs, QStringList{echec});

        // The next print, the program ended while its job is being created.
        const int avant = travauxDuJournal().size();
        mode = 2;
        QTimer::singleShot(0, rapport.get(), [this] { AvisImpression::imprimer(*rapport, boites); });
        QTimer::singleShot(10, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        EXPECT_EQ(boites.erreurs, QStringList{echec});
        EXPECT_FALSE(rapport->printing());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The job made meanwhile is cancelled on the print thread.
        QElapsedTimer attente;
        attente.start();
        QStringList travaux = travauxDuJournal().mid(avant);
        while (travaux.size() < 2 && attente.elapsed() < 5000) {
            QTest::qWait(20);
            travaux = travauxDuJournal().mid(avant);
        }
        ASSERT_EQ(travaux.size(), 2) << journal().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(travaux.back().endsWith(QStringLiteral(" canceled"))) << travaux.back().toStdString();
        ASSERT_EQ(EspionCups::appelsSurLInterface - m_appelsCupsSurLInterfaceAvant, 0)
            << "libcups was called on the interface thread";
    }
}

// From the main window, during the print of either page: another
// "Imprimer" starts nothing; "Quitter" asks whether to give it up; "Non"
// lets it go on, "Oui" gives it up (the job cancelled) and ends the program
// once the print has returned. The window's close asks the same.
TEST_F(ServeurMuetAuDocument, QuitterPendantLImpressionDemandeSiLAbandonnerEtLAnnule)
{
    for (const TPage page : Pages) {
        SCOPED_TRACE(nomPage(page));
        recommencer();
        const qsizetype travauxAvant = travauxDuJournal().size();
        ASSERT_NO_FATAL_FAILURE(montrerFenetre());
        Tprogramform &fenetre = *m_fenetre;
        QList<bool> enCoursALaFin;
        QObject::connect(&fenetre, &Tprogramform::finDemandee,
                         [&fenetre, &enCoursALaFin] { enCoursALaFin << (fenetre.impressionEnCours() != nullptr); });

        boites.repondre(true);  // "Imprimer le contenu de la fiche en cours ?"
        boites.repondre(false); // the window's close: go on printing
        boites.repondre(false); // "Quitter": go on printing
        boites.repondre(true);  // "Quitter" again: give the print up
        // "Imprimer" again meanwhile starts nothing and asks nothing.
        QTimer::singleShot(300, &fenetre, [&fenetre] { fenetre.Image11Click(); });
        QTimer::singleShot(500, &fenetre, [&fenetre] { fenetre.close(); });
        QTimer::singleShot(700, &fenetre, [&fenetre] { fenetre.PopupMenu1Popup(); });
        QTimer::singleShot(900, &fenetre, [&fenetre] { fenetre.PopupMenu1Popup(); });
        imprimerEnObservant([this, page] { demanderImpression(page); });

        const QString abandon = Tprogramform::questionAbandonnerImpression();
        EXPECT_EQ(boites.questions, (QStringList{Tprogramform::questionImprimer(), abandon, abandon, abandon}));
        EXPECT_TRUE(fenetre.isVisible()) << "the close answered \"Non\" closed the window";
        // Ended once, after the print returned.
        EXPECT_EQ(enCoursALaFin, QList<bool>{false});
        EXPECT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(boites.informations.isEmpty()) << boites.informations.join(QLatin1Char('\n')).toStdString();
        EXPECT_LE(duree, 900 + 2500);
        verifierInterfaceVivante();
        EXPECT_FALSE(rapportDe(page)->printing());
        // The sheet's data hook runs for the sheet alone: the page printed
        // is the one asked for.
        EXPECT_EQ(appelsDuCrochet > 0, page == TPage::Fiche);
        const QStringList travaux = travauxDuJournal().mid(travauxAvant);
        ASSERT_EQ(travaux.size(), 2) << journal().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(travaux.back().endsWith(QStringLiteral(" canceled"))) << travaux.back().toStdString();

        // With no print under way, "Quitter" asks its own question again.
        boites.repondre(false);
        fenetre.PopupMenu1Popup();
        EXPECT_EQ(boites.questions.back(), Tprogramform::questionQuitter());
    }
}

// "Quitter" is asked while the server takes the document, which it accepts
// while the question is open: "Oui" gives the print up all the same, the job
// accepted is cancelled and no box comes.
TEST_F(ServeurLent, AbandonneeQuandLeDocumentEstAccepteEntreTempsLeTravailEstAnnule)
{
    ASSERT_NO_FATAL_FAILURE(montrerFenetre());
    Tprogramform &fenetre = *m_fenetre;
    QSignalSpy fin(&fenetre, &Tprogramform::finDemandee);

    boites.repondre(true); // "Imprimer le contenu de la fiche en cours ?"
    boites.repondre(true); // "Quitter": give the print up
    // The question stays open until the server has answered the document
    // (a second after it came) and the print's last request is over.
    boites.pendantQuestion = [this] {
        if (boites.questions.back() == Tprogramform::questionAbandonnerImpression())
            QTest::qWait(2000);
    };
    // Asked once the page is made, while the server holds the document.
    pendantLeRendu = [this, &fenetre] {
        if (appelsDuCrochet == 2)
            QTimer::singleShot(300, &fenetre, [&fenetre] { fenetre.PopupMenu1Popup(); });
    };
    imprimerEnObservant([&fenetre] { fenetre.Image11Click(); });

    EXPECT_EQ(boites.questions,
              (QStringList{Tprogramform::questionImprimer(), Tprogramform::questionAbandonnerImpression()}));
    EXPECT_EQ(fin.count(), 1);
    EXPECT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boites.informations.isEmpty()) << boites.informations.join(QLatin1Char('\n')).toStdString();
    verifierInterfaceVivante();
    const QStringList lu = journal();
    const QStringList travaux = travauxDuJournal();
    ASSERT_FALSE(travaux.isEmpty()) << lu.join(QLatin1Char('|')).toStdString();
    const QString numero = travaux.front().section(QLatin1Char(' '), 1, 1);
    EXPECT_TRUE(lu.contains(QStringLiteral("requete Send-Document job %1").arg(numero)))
        << lu.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(travaux, (QStringList{QStringLiteral("travail %1 pending").arg(numero),
                                    QStringLiteral("travail %1 canceled").arg(numero)}))
        << lu.join(QLatin1Char('|')).toStdString();
}

// The server made the job and answers neither its document nor its
// cancellation: the sheet may yet come out, and the box says so.
TEST_F(ServeurSourd, LaBoiteDitQueLaFichePourraitSortirQuandLAnnulationNEstPasConfirmee)
{
    imprimer();
    EXPECT_EQ(boites.erreurs,
              QStringList{QStringLiteral("Le serveur d'impression « %1 » n'a pas répondu en 10 secondes, ni ensuite "
                                         "à l'annulation du travail : la fiche sera peut-être imprimée sur « Factice »")
                              .arg(m_socket)});
    // The limit, then the cancellation's own short one.
    EXPECT_LE(duree, delaiMaxMs + 2000);
    verifierInterfaceVivante();
    const QStringList lu = journal();
    // The server numbers its jobs from 1 on: the one of this test is the
    // one it made since the test began.
    const QStringList travaux = travauxDuJournal();
    ASSERT_EQ(travaux.size(), 1) << lu.join(QLatin1Char('|')).toStdString();
    const QString numero = travaux.front().section(QLatin1Char(' '), 1, 1);
    EXPECT_EQ(travaux.front(), QStringLiteral("travail %1 pending").arg(numero));
    EXPECT_TRUE(lu.contains(QStringLiteral("requete Cancel-Job job %1").arg(numero)))
        << lu.join(QLatin1Char('|')).toStdString();
}

// "Quitter" during a print, of either page, the server holds and whose
// cancellation it never answers: after "Oui", the cancellation's own short
// wait, then the box says the page may yet come out, before the program ends.
TEST_F(ServeurSourd, QuitterPendantLImpressionDitAvantDeFinirQueLaFichePourraitSortir)
{
    for (const TPage page : Pages) {
        SCOPED_TRACE(nomPage(page));
        recommencer();
        const qsizetype travauxAvant = travauxDuJournal().size();
        ASSERT_NO_FATAL_FAILURE(montrerFenetre());
        Tprogramform &fenetre = *m_fenetre;
        struct TFin
        {
            qsizetype boites;
            bool enCours;
        };
        QList<TFin> fins;
        QObject::connect(&fenetre, &Tprogramform::finDemandee, [this, &fenetre, &fins] {
            fins << TFin{boites.erreurs.size(), fenetre.impressionEnCours() != nullptr};
        });

        boites.repondre(true); // "Imprimer le contenu de la fiche en cours ?"
        boites.repondre(true); // "Quitter": give the print up
        QTimer::singleShot(1000, &fenetre, [&fenetre] { fenetre.PopupMenu1Popup(); });
        imprimerEnObservant([this, page] { demanderImpression(page); });

        EXPECT_EQ(boites.questions,
                  (QStringList{Tprogramform::questionImprimer(), Tprogramform::questionAbandonnerImpression()}));
        EXPECT_EQ(boites.erreurs, QStringList{QStringLiteral(
                                      "L'impression est abandonnée, mais le serveur d'impression n'a pas répondu "
                                      "à l'annulation du travail : la fiche sera peut-être imprimée sur « Factice »")});
        EXPECT_TRUE(boites.informations.isEmpty()) << boites.informations.join(QLatin1Char('\n')).toStdString();
        // The program is ended once, after the box, the print returned.
        ASSERT_EQ(fins.size(), 1);
        EXPECT_EQ(fins.front().boites, 1);
        EXPECT_FALSE(fins.front().enCours);
        // The question, then the cancellation's own short wait; never the limit.
        EXPECT_LE(duree, 1000 + 2000 + 1500);
        verifierInterfaceVivante();
        EXPECT_FALSE(rapportDe(page)->printing());
        EXPECT_EQ(appelsDuCrochet > 0, page == TPage::Fiche);
        const QStringList lu = journal();
        const QStringList travaux = travauxDuJournal().mid(travauxAvant);
        ASSERT_EQ(travaux.size(), 1) << lu.join(QLatin1Char('|')).toStdString();
        const QString numero = travaux.front().section(QLatin1Char(' '), 1, 1);
        EXPECT_TRUE(lu.contains(QStringLiteral("requete Cancel-Job job %1").arg(numero)))
            << lu.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(ConnexionCoupee, LaBoiteDitQueLeServeurAFermeLaConnexion)
{
    imprimer();
    EXPECT_EQ(boites.erreurs,
              QStringList{QStringLiteral("Le serveur d'impression est injoignable (le serveur a fermé la "
                                         "connexion) : la fiche n'a pas été imprimée")});
    EXPECT_LE(duree, delaiMaxMs);
    verifierInterfaceVivante();
    EXPECT_EQ(appelsDuCrochet, 0);
    EXPECT_FALSE(journal().isEmpty()) << "the server was not asked anything";
    EXPECT_TRUE(travauxDuJournal().isEmpty());
}

// The printer is paused after the look-up, while the page is being made: the
// job is held, and the information box says so.
TEST_F(SuspendueEnChemin, LaFicheAttendDansSaFileEtLaBoiteDInformationLeDit)
{
    const QList<int> avant = m_file->tousLesTravaux();
    pendantLeRendu = [this] {
        if (appelsDuCrochet == 1)
            m_file->suspendre();
    };
    const auto reprendre = qScopeGuard([this] { m_file->reprendre(); });
    imprimer();
    EXPECT_TRUE(boites.erreurs.isEmpty()) << boites.erreurs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(boites.informations,
              QStringList{QStringLiteral("L'imprimante « KaldironPDF » est suspendue : la fiche attend dans sa file et "
                                         "sera imprimée à sa reprise")});
    EXPECT_EQ(appelsDuCrochet, 2);
    verifierInterfaceVivante();

    int travail = 0;
    for (int id : m_file->travauxEnAttente())
        travail = avant.contains(id) ? travail : id;
    ASSERT_GT(travail, 0) << "no job waits on the paused queue; " << m_file->journal().toStdString();
    EXPECT_EQ(m_file->nomDuTravail(travail), titre);

    // Resumed, the printer prints the sheet it held.
    const QList<int> terminesAvant = m_file->travauxTermines();
    m_file->reprendre();
    EXPECT_EQ(m_file->attendreNouveauTravailTermine(terminesAvant, 60000), travail) << m_file->journal().toStdString();
}

} // namespace
