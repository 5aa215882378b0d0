// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickRep.h"

#include "Boites.h"
#include "QRContexte.h"
#include "QRCups.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScopeGuard>

namespace {
// The page's resolution in dots per inch, as a high-resolution printer's.
constexpr int pointsParPouce = 1200;

QString messageAucuneImprimante()
{
    return QStringLiteral("Aucune imprimante n'est installée : la fiche n'a pas été imprimée. "
                          "Ctrl+Maj+S enregistre la fiche en PDF");
}

QString messageAucuneImprimanteParDefaut()
{
    return QStringLiteral("Aucune imprimante par défaut n'est définie : la fiche n'a pas été imprimée. "
                          "Ctrl+Maj+S enregistre la fiche en PDF");
}

QString messageSansBibliotheque(const QString &raison)
{
    return QStringLiteral("La bibliothèque d'impression CUPS est introuvable (%1) : la fiche n'a pas été imprimée")
        .arg(raison);
}

QString messageServeurInjoignable(const QString &raison)
{
    return QStringLiteral("Le serveur d'impression est injoignable (%1) : la fiche n'a pas été imprimée").arg(raison);
}

QString messageImprimanteSuspendue(const QString &imprimante)
{
    return QStringLiteral(
               "L'imprimante « %1 » est suspendue : la fiche attend dans sa file et sera imprimée à sa reprise")
        .arg(imprimante);
}

QString avecRaison(const QString &raison)
{
    return raison.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(raison);
}

// `raison`: the printing system's own words, when it gives any.
QString messageRefus(const QString &destination, const QString &raison = {})
{
    return QStringLiteral("L'impression sur « %1 » a été refusée%2 : la fiche n'a pas été imprimée")
        .arg(destination, avecRaison(raison));
}

QString messageEchec(const QString &destination, const QString &raison = {})
{
    return QStringLiteral("L'impression sur « %1 » a échoué%2 : la fiche n'a pas été imprimée")
        .arg(destination, avecRaison(raison));
}
} // namespace

TQuickRep::TQuickRep(TBoites &boites, QObject *parent)
    : QObject(parent)
    , m_boites(boites)
{}

TQuickRep::~TQuickRep() = default;

TQRBand *TQuickRep::createDetail(const QString &nom, const QSizeF &tailleMm)
{
    m_detail = std::make_unique<TQRBand>(nom, tailleMm);
    return m_detail.get();
}

void TQuickRep::Print()
{
    if (m_enCours)
        return;
    // The destination is looked up once, and the job created, before the
    // run: a printer that cannot take the sheet is told before anything is
    // rendered.
    TQRCups cups;
    switch (cups.chercherParDefaut()) {
    case TQRCups::TRecherche::Trouvee:
        break;
    case TQRCups::TRecherche::AucuneImprimante:
        m_boites.erreur(messageAucuneImprimante());
        return;
    case TQRCups::TRecherche::AucuneParDefaut:
        m_boites.erreur(messageAucuneImprimanteParDefaut());
        return;
    case TQRCups::TRecherche::ServeurInjoignable:
        m_boites.erreur(messageServeurInjoignable(cups.raison()));
        return;
    case TQRCups::TRecherche::SansBibliotheque:
        m_boites.erreur(messageSansBibliotheque(cups.raison()));
        return;
    }
    const QString imprimante = cups.nom();
    const QSizeF papier = QPageSize(Page.paperSize).size(QPageSize::Millimeter);
    if (!cups.creerTravail(ReportTitle, papier, Page.copies, Page.duplex)) {
        m_boites.erreur(messageRefus(imprimante, cups.raison()));
        return;
    }

    QByteArray pdf;
    QBuffer tampon(&pdf);
    tampon.open(QIODevice::WriteOnly);
    const TArret arret = executer(tampon);
    if (arret != TArret::Aucun || m_pages == 0) {
        signalerArret(arret, imprimante);
        cups.annuler();
        return;
    }
    if (!cups.envoyer(pdf)) {
        m_boites.erreur(messageEchec(imprimante, cups.raison()));
        return;
    }
    if (cups.suspendue())
        m_boites.information(messageImprimanteSuspendue(imprimante));
}

bool TQuickRep::printToPdf(const QString &chemin)
{
    if (m_enCours)
        return false;
    // Written whole or not at all: a run that fails leaves no partial file.
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        m_boites.erreur(messageRefus(chemin));
        return false;
    }
    const TArret arret = executer(fichier);
    if (arret != TArret::Aucun) {
        signalerArret(arret, chemin);
        return false;
    }
    if (!fichier.commit()) {
        m_boites.erreur(messageEchec(chemin, fichier.errorString()));
        return false;
    }
    return true;
}

bool TQuickRep::printTo(QIODevice &sortie)
{
    return !m_enCours && executer(sortie) == TArret::Aucun;
}

void TQuickRep::signalerArret(TArret arret, const QString &destination)
{
    switch (arret) {
    case TArret::Aucun:
        return;
    case TArret::Refus:
        m_boites.erreur(messageRefus(destination));
        return;
    case TArret::Echec:
        m_boites.erreur(messageEchec(destination));
        return;
    }
}

TQuickRep::TArret TQuickRep::executer(QIODevice &sortie)
{
    m_enCours = true;
    m_pages = 0;
    const auto finDeRun = qScopeGuard([this] { m_enCours = false; });

    QPdfWriter pdf(&sortie);
    // Full-page mode: the painter's origin is the paper's corner, so every
    // position is measured from the paper's edges whatever the printer's
    // unprintable border.
    QPageLayout miseEnPage(QPageSize(Page.paperSize), Page.orientation, Page.margins, QPageLayout::Millimeter);
    miseEnPage.setMode(QPageLayout::FullPageMode);
    pdf.setPageLayout(miseEnPage);
    pdf.setResolution(pointsParPouce);
    pdf.setTitle(ReportTitle);
    pdf.setCreator(QCoreApplication::applicationName());

    QPainter painter;
    const auto fermer = qScopeGuard([&painter] {
        if (painter.isActive())
            painter.end();
    });

    bool MoreData = true;
    for (;;) {
        if (OnNeedData)
            OnNeedData(this, MoreData);
        QCoreApplication::processEvents();
        if (!MoreData || !m_detail)
            break;
        if (!painter.isActive()) {
            if (!painter.begin(&pdf))
                return TArret::Refus;
        } else if (!pdf.newPage()) {
            return TArret::Echec;
        }
        // The band is taller than the room between the margins; it prints
        // whole all the same, from the top-left margin corner.
        TQRContexte contexte(painter, pdf.resolution(), QPointF(Page.margins.left(), Page.margins.top()));
        m_detail->Print(contexte);
        ++m_pages;
        QCoreApplication::processEvents();
        MoreData = false;
    }

    if (painter.isActive() && !painter.end())
        return TArret::Echec;
    return TArret::Aucun;
}
