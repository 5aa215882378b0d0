// SPDX-License-Identifier: GPL-3.0-or-later
#include "QRCups.h"

#include "BibliothequeCups.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// CUPS's own wait for a server that does not answer (cupsConnect's).
constexpr int attenteServeurMs = 30000;
// Pieces of the document written to the server one after another.
constexpr qsizetype morceau = 64 * 1024;

bool reussi(ipp_status_t statut)
{
    return statut <= IPP_STATUS_OK_EVENTS_COMPLETE;
}
} // namespace

TQRCups::TQRCups() = default;

TQRCups::~TQRCups()
{
    if (!m_cups)
        return;
    if (m_destination)
        m_cups->cupsFreeDests(1, m_destination);
    if (m_http)
        m_cups->httpClose(m_http);
}

void TQRCups::noterRaison()
{
    m_raison = QString::fromUtf8(m_cups->cupsLastErrorString()).trimmed();
    if (m_raison.isEmpty())
        m_raison = QString::fromUtf8(m_cups->ippErrorString(m_cups->cupsLastError()));
    if (m_raison.endsWith(QLatin1Char('.')))
        m_raison.chop(1);
}

TQRCups::TRecherche TQRCups::chercherParDefaut()
{
    m_cups = TBibliothequeCups::systeme(m_raison);
    if (!m_cups)
        return TRecherche::SansBibliotheque;
    m_http = m_cups->httpConnect2(m_cups->cupsServer(), m_cups->ippPort(), nullptr, AF_UNSPEC, m_cups->cupsEncryption(),
                                  1, attenteServeurMs, nullptr);
    if (!m_http) {
        noterRaison();
        return TRecherche::ServeurInjoignable;
    }
    m_destination = m_cups->cupsGetNamedDest(m_http, nullptr, nullptr);
    if (m_destination)
        return TRecherche::Trouvee;
    if (m_cups->cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
        noterRaison();
        return TRecherche::ServeurInjoignable;
    }
    // No default: is there any printer at all? One printer is enough to know.
    ipp_t *requete = m_cups->ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    m_cups->ippAddInteger(requete, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    m_cups->ippAddString(requete, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ipp_t *reponse = m_cups->cupsDoRequest(m_http, requete, "/");
    const bool unePourLeMoins = reponse && m_cups->ippFindAttribute(reponse, "printer-name", IPP_TAG_NAME);
    m_cups->ippDelete(reponse);
    if (unePourLeMoins)
        return TRecherche::AucuneParDefaut;
    if (m_cups->cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND || reussi(m_cups->cupsLastError()))
        return TRecherche::AucuneImprimante;
    noterRaison();
    return TRecherche::ServeurInjoignable;
}

QString TQRCups::nom() const
{
    return m_destination ? QString::fromUtf8(m_destination->name) : QString();
}

bool TQRCups::suspendue() const
{
    if (!m_destination)
        return false;
    const char *etat = m_cups->cupsGetOption("printer-state", m_destination->num_options, m_destination->options);
    return etat && std::atoi(etat) == IPP_PSTATE_STOPPED;
}

ipp_t *TQRCups::requete(int operation) const
{
    ipp_t *r = m_cups->ippNewRequest(static_cast<ipp_op_t>(operation));
    m_cups->ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, m_adresse.constData());
    m_cups->ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, m_cups->cupsUser());
    return r;
}

bool TQRCups::creerTravail(const QString &titre, const QSizeF &papierMm, int copies, bool rectoVerso)
{
    // The job goes to the address the look-up gave: nothing more is asked
    // about the destination before it is created.
    const char *adresse =
        m_cups->cupsGetOption("printer-uri-supported", m_destination->num_options, m_destination->options);
    char schema[32], utilisateur[256], hote[256], ressource[1024];
    int port = 0;
    if (!adresse ||
        m_cups->httpSeparateURI(HTTP_URI_CODING_ALL, adresse, schema, sizeof(schema), utilisateur, sizeof(utilisateur),
                                hote, sizeof(hote), &port, ressource, sizeof(ressource)) < HTTP_URI_STATUS_OK) {
        m_raison = QStringLiteral("adresse de l'imprimante inconnue");
        return false;
    }
    m_adresse = adresse;
    m_ressource = ressource;
    // The paper by its standard (PWG) name, which every CUPS queue knows.
    const pwg_media_t *papier = m_cups->pwgMediaForSize(static_cast<int>(std::lround(papierMm.width() * 100)),
                                                        static_cast<int>(std::lround(papierMm.height() * 100)));
    int nombre = 0;
    cups_option_t *options = nullptr;
    if (papier)
        nombre = m_cups->cupsAddOption(CUPS_MEDIA, papier->pwg, nombre, &options);
    nombre = m_cups->cupsAddOption(CUPS_COPIES, QByteArray::number(copies).constData(), nombre, &options);
    nombre = m_cups->cupsAddOption(CUPS_SIDES, rectoVerso ? CUPS_SIDES_TWO_SIDED_PORTRAIT : CUPS_SIDES_ONE_SIDED,
                                   nombre, &options);
    ipp_t *creation = requete(IPP_OP_CREATE_JOB);
    m_cups->ippAddString(creation, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, titre.toUtf8().constData());
    m_cups->cupsEncodeOptions2(creation, nombre, options, IPP_TAG_OPERATION);
    m_cups->cupsEncodeOptions2(creation, nombre, options, IPP_TAG_JOB);
    m_cups->cupsFreeOptions(nombre, options);
    ipp_t *reponse = m_cups->cupsDoRequest(m_http, creation, m_ressource.constData());
    m_travail = m_cups->ippGetInteger(m_cups->ippFindAttribute(reponse, "job-id", IPP_TAG_INTEGER), 0);
    m_cups->ippDelete(reponse);
    if (!reussi(m_cups->cupsLastError()) || m_travail <= 0) {
        noterRaison();
        m_travail = 0;
        return false;
    }
    return true;
}

bool TQRCups::envoyer(const QByteArray &pdf)
{
    ipp_t *document = requete(IPP_OP_SEND_DOCUMENT);
    m_cups->ippAddInteger(document, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", m_travail);
    m_cups->ippAddString(document, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    m_cups->ippAddBoolean(document, IPP_TAG_OPERATION, "last-document", 1);
    bool ecrit = m_cups->cupsSendRequest(m_http, document, m_ressource.constData(), CUPS_LENGTH_VARIABLE) ==
                 HTTP_STATUS_CONTINUE;
    m_cups->ippDelete(document);
    for (qsizetype debut = 0; ecrit && debut < pdf.size(); debut += morceau) {
        const qsizetype taille = std::min(morceau, pdf.size() - debut);
        ecrit = m_cups->cupsWriteRequestData(m_http, pdf.constData() + debut, static_cast<size_t>(taille)) ==
                HTTP_STATUS_CONTINUE;
    }
    if (!ecrit)
        noterRaison();
    // Closes the document in every case: it reads the server's answer.
    m_cups->ippDelete(m_cups->cupsGetResponse(m_http, m_ressource.constData()));
    if (ecrit && !reussi(m_cups->cupsLastError())) {
        noterRaison();
        ecrit = false;
    }
    if (!ecrit)
        annuler();
    return ecrit;
}

void TQRCups::annuler()
{
    if (m_travail > 0) {
        const QString raison = m_raison;
        m_cups->cupsCancelDestJob(m_http, m_destination, m_travail);
        m_raison = raison;
    }
    m_travail = 0;
}
