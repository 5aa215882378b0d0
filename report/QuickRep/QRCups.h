// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The report's way to the printer: one job on the system's default CUPS
// destination, on one connection to the server, with one request for the
// destination (the default, with its address and state) and then only the
// job's own (create, send the document). Every step says whether CUPS took it; when it did not, raison()
// holds CUPS's own words.

#include <QByteArray>
#include <QSizeF>
#include <QString>

struct _http_s;
struct _ipp_s;
struct cups_dest_s;
struct TBibliothequeCups;

class TQRCups
{
public:
    enum class TRecherche { Trouvee, AucuneImprimante, AucuneParDefaut, ServeurInjoignable, SansBibliotheque };

    TQRCups();
    ~TQRCups();
    TQRCups(const TQRCups &) = delete;
    TQRCups &operator=(const TQRCups &) = delete;

    // Connects to the server and looks up the default destination, once.
    // Only when there is none does a second request tell "no printer at all"
    // from "none is the default".
    TRecherche chercherParDefaut();

    // The destination found, and whether it is paused (CUPS then holds the
    // jobs it accepts until the printer is resumed).
    QString nom() const;
    bool suspendue() const;

    // Creates the job: name, paper (in mm), copies, sides. False when CUPS
    // refuses it (a queue that does not accept jobs...).
    bool creerTravail(const QString &titre, const QSizeF &papierMm, int copies, bool rectoVerso);

    // Sends the PDF as the job's one document and closes the job. False when
    // CUPS breaks it off; the job is then cancelled.
    bool envoyer(const QByteArray &pdf);

    // Cancels the job created, when the page could not be produced.
    void annuler();

    // CUPS's reason for the last step that failed, without its final stop.
    QString raison() const { return m_raison; }

private:
    void noterRaison();
    // A request about the destination, from this user.
    _ipp_s *requete(int operation) const;

    const TBibliothequeCups *m_cups = nullptr;
    _http_s *m_http = nullptr;
    cups_dest_s *m_destination = nullptr;
    QByteArray m_adresse;   // the destination's printer-uri
    QByteArray m_ressource; // the path on the server the job's requests go to
    int m_travail = 0;
    QString m_raison;
};
