// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One private CUPS server of the test run and its queue KaldironPDF, seen
// through CUPS's own command-line tools (lpstat, ipptool): the jobs, their
// names as the server recorded them, and the PDF files cups-pdf wrote.

#include <QList>
#include <QString>

#include <memory>

class TFileCups
{
public:
    // The server whose socket the variable names, made this process's CUPS
    // server; null when the variable is unset.
    static std::unique_ptr<TFileCups> depuisEnvironnement(const char *variable);

    // Job ids on the queue: completed ones, those still waiting (pending,
    // held or processing), and all of them.
    QList<int> travauxTermines() const;
    QList<int> travauxEnAttente() const;
    QList<int> tousLesTravaux() const;

    // Resumes and pauses the queue (cupsenable, cupsdisable).
    void reprendre() const;
    void suspendre() const;

    // Waits (processing events, polling) for a completed job that is not in
    // `avant`; its id, or 0 after `delaiMs`.
    int attendreNouveauTravailTermine(const QList<int> &avant, int delaiMs) const;

    // The job's name (job-name) as the server holds it.
    QString nomDuTravail(int travail) const;
    // Any of the job's attributes asked for (copies, sides, media...), as
    // ipptool writes its value; empty when the job does not carry it.
    QString attributDuTravail(int travail, const QString &attribut) const;

    // The file cups-pdf wrote for the job, waited for up to `delaiMs`.
    QString pdfDuTravail(int travail, int delaiMs) const;

    // The end of the server's error log, for failure messages.
    QString journal() const;

private:
    explicit TFileCups(const QString &socket);
    QList<int> travaux(const QString &lesquels) const;
    QString uriFile() const;

    QString m_socket;
};
