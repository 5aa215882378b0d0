// SPDX-License-Identifier: GPL-3.0-or-later
#include "QRCups.h"

#include <cups/cups.h>
#include <cups/pwg.h>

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
    if (m_destination)
        cupsFreeDests(1, m_destination);
    if (m_http)
        httpClose(m_http);
}

void TQRCups::noterRaison()
{
    m_raison = QString::fromUtf8(cupsLastErrorString()).trimmed();
    if (m_raison.isEmpty())
        m_raison = QString::fromUtf8(ippErrorString(cupsLastError()));
    if (m_raison.endsWith(QLatin1Char('.')))
        m_raison.chop(1);
}

TQRCups::TRecherche TQRCups::chercherParDefaut()
{
    m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, attenteServeurMs, nullptr);
    if (!m_http) {
        noterRaison();
        return TRecherche::ServeurInjoignable;
    }
    m_destination = cupsGetNamedDest(m_http, nullptr, nullptr);
    if (m_destination)
        return TRecherche::Trouvee;
    if (cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
        noterRaison();
        return TRecherche::ServeurInjoignable;
    }
    // No default: is there any printer at all? One printer is enough to know.
    ipp_t *requete = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddInteger(requete, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    ippAddString(requete, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ipp_t *reponse = cupsDoRequest(m_http, requete, "/");
    const bool unePourLeMoins = reponse && ippFindAttribute(reponse, "printer-name", IPP_TAG_NAME);
    ippDelete(reponse);
    if (unePourLeMoins)
        return TRecherche::AucuneParDefaut;
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND || reussi(cupsLastError()))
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
    const char *etat = cupsGetOption("printer-state", m_destination->num_options, m_destination->options);
    return etat && std::atoi(etat) == IPP_PSTATE_STOPPED;
}

ipp_t *TQRCups::requete(int operation) const
{
    ipp_t *r = ippNewRequest(static_cast<ipp_op_t>(operation));
    ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, m_adresse.constData());
    ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return r;
}

bool TQRCups::creerTravail(const QString &titre, const QSizeF &papierMm, int copies, bool rectoVerso)
{
    // The job goes to the address the look-up gave: nothing more is asked
    // about the destination before it is created.
    const char *adresse = cupsGetOption("printer-uri-supported", m_destination->num_options, m_destination->options);
    char schema[32], utilisateur[256], hote[256], ressource[1024];
    int port = 0;
    if (!adresse ||
        httpSeparateURI(HTTP_URI_CODING_ALL, adresse, schema, sizeof(schema), utilisateur, sizeof(utilisateur), hote,
                        sizeof(hote), &port, ressource, sizeof(ressource)) < HTTP_URI_STATUS_OK) {
        m_raison = QStringLiteral("adresse de l'imprimante inconnue");
        return false;
    }
    m_adresse = adresse;
    m_ressource = ressource;
    // The paper by its standard (PWG) name, which every CUPS queue knows.
    const pwg_media_t *papier = pwgMediaForSize(static_cast<int>(std::lround(papierMm.width() * 100)),
                                                static_cast<int>(std::lround(papierMm.height() * 100)));
    int nombre = 0;
    cups_option_t *options = nullptr;
    if (papier)
        nombre = cupsAddOption(CUPS_MEDIA, papier->pwg, nombre, &options);
    nombre = cupsAddOption(CUPS_COPIES, QByteArray::number(copies).constData(), nombre, &options);
    nombre =
        cupsAddOption(CUPS_SIDES, rectoVerso ? CUPS_SIDES_TWO_SIDED_PORTRAIT : CUPS_SIDES_ONE_SIDED, nombre, &options);
    ipp_t *creation = requete(IPP_OP_CREATE_JOB);
    ippAddString(creation, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, titre.toUtf8().constData());
    cupsEncodeOptions2(creation, nombre, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(creation, nombre, options, IPP_TAG_JOB);
    cupsFreeOptions(nombre, options);
    ipp_t *reponse = cupsDoRequest(m_http, creation, m_ressource.constData());
    m_travail = ippGetInteger(ippFindAttribute(reponse, "job-id", IPP_TAG_INTEGER), 0);
    ippDelete(reponse);
    if (!reussi(cupsLastError()) || m_travail <= 0) {
        noterRaison();
        m_travail = 0;
        return false;
    }
    return true;
}

bool TQRCups::envoyer(const QByteArray &pdf)
{
    ipp_t *document = requete(IPP_OP_SEND_DOCUMENT);
    ippAddInteger(document, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", m_travail);
    ippAddString(document, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    ippAddBoolean(document, IPP_TAG_OPERATION, "last-document", 1);
    bool ecrit =
        cupsSendRequest(m_http, document, m_ressource.constData(), CUPS_LENGTH_VARIABLE) == HTTP_STATUS_CONTINUE;
    ippDelete(document);
    for (qsizetype debut = 0; ecrit && debut < pdf.size(); debut += morceau) {
        const qsizetype taille = std::min(morceau, pdf.size() - debut);
        ecrit =
            cupsWriteRequestData(m_http, pdf.constData() + debut, static_cast<size_t>(taille)) == HTTP_STATUS_CONTINUE;
    }
    if (!ecrit)
        noterRaison();
    // Closes the document in every case: it reads the server's answer.
    ippDelete(cupsGetResponse(m_http, m_ressource.constData()));
    if (ecrit && !reussi(cupsLastError())) {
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
        cupsCancelDestJob(m_http, m_destination, m_travail);
        m_raison = raison;
    }
    m_travail = 0;
}
