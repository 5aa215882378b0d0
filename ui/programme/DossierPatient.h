// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The patient's record out of the window, without a control of its own and
// without knowing the window: its two shortcuts (Ctrl+Maj+C copies the
// sheet's entries and results, plain text and an HTML table; Ctrl+Maj+S
// saves the very page "Imprimer" prints as a PDF file), the clipboard, the
// file dialog and the file, and the tooltips' texts that say what the
// numbers rest on (the age the computation used, what out-of-date results
// were computed for, the creatinine in µmol/l). The main window hands it
// what goes out.

#include "core/FichePatient.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QDate;
class QLocale;
class QMimeData;
class QShortcut;
class QWidget;
class TBoites;
class TDialogueFichier;
class TQuickRep;
class TQuickReportImage;
struct TTextesFiche;

// One row of the printed sheet: its caption, the field's text, its unit.
struct TLigneFiche
{
    QString legende;
    QString valeur;
    QString unite;
};

// What the results a window shows were computed from.
struct TCalculAffiche
{
    TFichePatient fiche;
    int age = 0;
    int anneeCalcul = 0; // the current year at the computation
    int ageExamen = 0;   // the completed years at the examination: the three's age
};

class TDossierPatient : public QObject
{
    Q_OBJECT

public:
    // `fenetre`: the window the shortcuts act in and the dialog opens over.
    explicit TDossierPatient(QWidget &fenetre);
    ~TDossierPatient() override;

    // The dialog that asks where to save; the program's own when none is set.
    void setDialogueFichier(TDialogueFichier *dialogue) { m_dialogue = dialogue; }

    // Ctrl+Maj+C and Ctrl+Maj+S, in the window; what they run is the window's.
    QShortcut *RaccourciCopier = nullptr;
    QShortcut *RaccourciEnregistrer = nullptr;
    // "Copier les résultats (Ctrl+Maj+C)" and "Enregistrer la fiche en PDF
    // (Ctrl+Maj+S)", the lines "Imprimer" tells them by.
    QString bulleCommandes() const;

    // The rows onto the clipboard: plain text and an HTML table.
    static void copier(const QVector<TLigneFiche> &lignes);
    // Asks where to save the sheet of that patient, in the documents folder
    // (the home folder where there is none); empty when given up.
    QString demanderChemin(const QString &nom, const QString &prenom, const QDate &examen);
    // The same for the page of "Équations actuelles", over that window.
    QString demanderCheminActuelles(const QString &nom, const QString &prenom, const QDate &examen, QWidget &actuelles);

    // The sheet's rows: the entries in the order of Rubriques, then the
    // results in the order of Presentations.
    static QVector<TLigneFiche> lignes(const TTextesFiche &fiche);
    // The entries' rows alone.
    static QVector<TLigneFiche> lignesEntrees(const TTextesFiche &fiche);
    static QString texte(const QVector<TLigneFiche> &lignes);
    static QString html(const QVector<TLigneFiche> &lignes);

    // The sheet's texts into the report's value items, its warning under the
    // results, and the chart as it stands with them.
    static void remplirRapport(TQuickReportImage &rapport, const TTextesFiche &fiche);

    // "KALDIRON NOM Prénom AAAA-MM-JJ.pdf", with nothing in it that a file
    // name cannot hold.
    static QString nomPropose(const QString &nom, const QString &prenom, const QDate &examen);

    // Writes the report's page into `chemin` through a temporary file in the
    // same folder, renamed at the end: a failure leaves nothing behind and
    // an existing file as it was. False after the error box.
    static bool enregistrerPdf(TQuickRep &rapport, const QString &chemin, TBoites &boites);
    static QString messageNonEnregistree(const QString &chemin, const QString &raison);

    // The birth-date field's tooltip: the age the results rest on and the
    // year it is taken from; when they are out of date (the entries shown
    // given), the birth date they were computed for and what brings them up
    // to date.
    static QString bulleAge(const TCalculAffiche &calcul, const TFichePatient *affichee, const QString &toucheCalculer);
    // The result fields' tooltip while they are out of date: what they were
    // computed for (the skin colour when it is not the one shown).
    static QString bulleResultats(const TCalculAffiche &calcul, const TFichePatient &affichee,
                                  const QString &toucheCalculer);
    // The creatinine field's tooltip: the value in µmol/l, one decimal.
    static QString bulleCreatinine(int mgParLitre, const QLocale &locale);

private:
    TDialogueFichier &dialogue();
    // Asks over `parent` where to save a page (the dialog's title, the name
    // proposed with `suffixe` before its extension).
    QString demander(QWidget &parent, const QString &titre, const QString &nom, const QString &prenom,
                     const QDate &examen, const QString &suffixe);

    QWidget &m_fenetre;
    TDialogueFichier *m_dialogue = nullptr;
    std::unique_ptr<TDialogueFichier> m_dialogueEcran;
};
