// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window: where the physician types the patient's entries and reads
// the five clearance estimates.
//
// From entry to screen: the entries live only in the fields. A computation
// (Image10Click: the first show, "Calculer", a choice made by the user in
// either list) copies the texts of EditNAISSANCE, EDITPOIDS, EDITCREAT,
// COMBOSEX and COMBOSKIN into a TFichePatient and hands it, with today's date
// from the THorloge and the locale's short-date order and decimal separator
// taken at that moment, to the window's TCalculClairance (core). Its answer
// decides what the window shows: icIgnore (no birth date typed) changes
// nothing; icEchec puts its message in the error box and changes nothing
// else; icFait writes TexteClairance of each estimate into its result field
// and refills Series1 of Chart1 with the five bars, whose marks round the
// values to two decimals. Every handler runs inside TBoites::proteger, so a
// failure ends in the error box and the window goes on.
//
// The window keeps one record of the results it shows (TResultatsAffiches,
// EtatFenetre.h): made by a computation that succeeded, let go by
// "Nouveau", and the one source of the result fields, the bars, the warning
// line and the tooltips. While an entry the computation reads differs from
// the record's (a weight spun, a birth date typed, without "Calculer"), the
// results are out of date: their fields and bars are drawn greyed and their
// tooltips say what they were computed for. Nothing takes them out of the
// window so: the printed sheet, the copy, the PDF and "Équations actuelles"
// reach the record only through resultatsAJour(), which computes first.

#include "ui/commun/ALaDemande.h"

#include <QDate>
#include <QLocale>
#include <QVector>
#include <QWidget>

#include <memory>
#include <optional>

class QCloseEvent;
class QLabel;
class QMouseEvent;
class QShortcut;
class QWheelEvent;
class TActuellesForm;
struct TPatientActuelles;
class TBilanActuelles;
struct TContenuBilan;
class TAsUrlLabel;
class TBarSeries;
struct TClairances;
class TBoites;
class TCalculClairance;
class TChart;
class TDossierPatient;
class TFlatComboBox;
class TFlatEdit;
class TFlatMaskEdit;
class TFlatSpinEditInteger;
struct TFichePatient;
class TFormuleForm;
class TGradPan;
class THorloge;
class TBoutonImage;
class TImagePeinte;
struct TLigneFiche;
struct TTextesFiche;
class TProposForm;
class TQuickRep;
class TQuickReportImage;
enum TGenreIssue : int;

class Tprogramform : public QWidget
{
    Q_OBJECT

public:
    Tprogramform(TBoites &boites, const THorloge &horloge, QWidget *parent = nullptr);
    ~Tprogramform() override;

    // The secondary windows and the report, each built when first asked for
    // (its command, or the sheet saved as PDF for the report); any may be
    // missing.
    struct TFenetres
    {
        TALaDemande<TProposForm> propos;
        TALaDemande<TQuickReportImage> rapport;
        TALaDemande<TFormuleForm> formules;
    };
    void setFenetres(TFenetres fenetres);
    // The same, built already.
    void setFenetres(TProposForm *propos, TQuickReportImage *rapport, TFormuleForm *formules);

    // The questions, with the blanks that widen their boxes.
    static QString questionQuitter();
    static QString questionImprimer();
    // What the print question adds while the birth date is erased beside
    // results of another one.
    static QString questionImprimerSansDate();
    // Said under the results while the birth date is erased beside them.
    static QString texteSansDate();
    // Asked instead of the quit question, and on the window's close, while a
    // sheet is on its way to the printer.
    static QString questionAbandonnerImpression();

    // The report, built now if it was not yet.
    TQuickReportImage *rapport() { return m_fenetres.rapport.obtenir(); }
    // The examination date EditEXAMEN shows: the day the window was made.
    QDate dateExamen() const { return m_dateExamen; }

    // The entries a computation reads, as the fields show them now.
    TFichePatient ficheAffichee() const;
    // True while results are shown that were computed from other entries
    // than those the fields show.
    bool resultatsPerimes() const;
    // The five bars of `valeurs` in the chart's order into `serie`, in their
    // colours, greyed when `perime`.
    static void remplirSerie(TBarSeries &serie, const TClairances &valeurs, bool perime);

    // The pale, greyed form in which an out-of-date result is drawn.
    static QColor couleurPerimee(const QColor &couleur);
    // The warning's colour while its results are up to date.
    static QColor couleurAvertissement();

    // The warning of a computation's state, as LabelAvertissement says it,
    // with the locale's separators; empty when there is none.
    static QString texteAvertissement(const TCalculClairance &calcul, const QLocale &locale);

    // The sheet's texts as they would go out now: the entries as the fields
    // show them, with the results brought up to date (resultatsAJour()) and
    // their warning when they go out. Call it inside TBoites::proteger.
    TTextesFiche textesFiche();

    // Header band and pictures.
    TGradPan *GradPan1 = nullptr;
    TImagePeinte *Image1 = nullptr;
    TImagePeinte *Image3 = nullptr;

    // Captions.
    QLabel *Label3 = nullptr;
    QLabel *Label39 = nullptr;
    QLabel *Label40 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *Label19 = nullptr;
    QLabel *Label24 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label32 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label20 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label21 = nullptr;
    QLabel *Label22 = nullptr;
    QLabel *Label23 = nullptr;
    QLabel *Label28 = nullptr;
    QLabel *Label31 = nullptr;
    QLabel *Label15 = nullptr;
    QLabel *Label16 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label30 = nullptr;
    QLabel *Label29 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label27 = nullptr;
    QLabel *Label25 = nullptr;
    QLabel *Label26 = nullptr;
    QLabel *Label1 = nullptr;
    TAsUrlLabel *AsUrlLabel1 = nullptr;
    // "Équations actuelles (F3)", in the free band between the last result
    // row and the credit.
    TAsUrlLabel *AsUrlLabel2 = nullptr;
    // Under it, across the window: the first cause that makes the entries or
    // the results shown implausible ("Âge de 1 832 ans : vérifiez l'année de
    // naissance (lue 195)"); hidden when there is none.
    QLabel *LabelAvertissement = nullptr;

    // Entries.
    TFlatEdit *EditNOM = nullptr;
    TFlatEdit *EditPRENOM = nullptr;
    TFlatMaskEdit *EditNAISSANCE = nullptr;
    TFlatMaskEdit *EditEXAMEN = nullptr;
    TFlatComboBox *COMBOSEX = nullptr;
    TFlatComboBox *COMBOSKIN = nullptr;
    TFlatSpinEditInteger *EDITPOIDS = nullptr;
    TFlatSpinEditInteger *EDITCREAT = nullptr;

    // Results.
    TFlatEdit *EDITBJORNSSON = nullptr;
    TFlatEdit *EDITCOCKCROFT = nullptr;
    TFlatEdit *EDITGATES = nullptr;
    TFlatEdit *EDITJELLIFFE = nullptr;
    TFlatEdit *EDITLEVEY = nullptr;

    // The results chart and its one series (owned by the chart).
    TChart *Chart1 = nullptr;
    TBarSeries *Series1 = nullptr;

    // Toolbar.
    TBoutonImage *Image5 = nullptr;
    TBoutonImage *Image10 = nullptr;
    TBoutonImage *Image11 = nullptr;
    TBoutonImage *Image2 = nullptr;
    TBoutonImage *Image7 = nullptr;
    TBoutonImage *Image8 = nullptr;

    // Keyboard shortcuts of the six commands.
    QShortcut *RaccourciNouveau = nullptr;
    QShortcut *RaccourciCalculer = nullptr;
    QShortcut *RaccourciImprimer = nullptr;
    QShortcut *RaccourciFormules = nullptr;
    QShortcut *RaccourciAPropos = nullptr;
    QShortcut *RaccourciQuitter = nullptr;
    QShortcut *RaccourciActuelles = nullptr; // F3

    // Copy of the results, the sheet as PDF and the tooltips that say what
    // the numbers rest on (owned by the window).
    TDossierPatient *Dossier = nullptr;

public slots:
    void FormCreate();
    void Image10Click();    // "Calculer"
    void Image5Click();     // "Nouveau"
    void Image11Click();    // "Imprimer"
    void Image2Click();     // "Formules"
    void Image7Click();     // "A propos"
    void PopupMenu1Popup(); // the quit question
    // "Équations actuelles": computes from the entries shown, then shows the
    // window of the eight estimates (made at its first opening) modally.
    void AsUrlLabel2Click();
    // Ctrl+Maj+C (here and in "Équations actuelles"): the sheet's rows and the
    // three of today's laboratories onto the clipboard, brought up to date
    // first; in a name field with text selected, the selection.
    void copier();
    // Ctrl+Maj+S: the sheet saved as PDF where the user says, brought up to
    // date before the dialog and after it.
    void enregistrer();
    // Ctrl+P in "Équations actuelles": after the question "Imprimer" asks,
    // the window's page on the default printer, as the sheet goes; Ctrl+Maj+S
    // there: that page saved as PDF, the dialog over that window.
    void imprimerActuelles();
    void enregistrerActuelles();

public:
    // The window of the eight estimates, once it has been opened; null before.
    TActuellesForm *actuelles() const { return m_actuelles.dejaCree(); }
    // The patient "Équations actuelles" computes for: the entries the
    // results were computed from and their computation, brought up to date
    // (resultatsAJour()); none computed when no result goes out.
    TPatientActuelles patientActuelles();
    // The page of "Équations actuelles", built now if it was not yet, and
    // what it shows: the patient and the main window's entries as the sheet
    // gives them, then the window as it stands (every row with its year,
    // the chart, its lines, the equations).
    TBilanActuelles *bilan() { return m_bilan.obtenir(); }
    TContenuBilan contenuBilan();
    // The sheet or the page of "Équations actuelles" while one is being
    // produced; null otherwise.
    TQuickRep *impressionEnCours() const;

signals:
    // The user answered "Oui" to the quit question: the program is to end.
    void finDemandee();

protected:
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void creerLegendes();
    void creerChamps();
    void creerGraphique();
    void creerBarreOutils();
    void creerPied();
    void ordonnerTabulation();
    void nommerPourAccessibilite();

    bool Chart1MouseWheel(QWheelEvent *event);
    void Chart1MouseDown(QMouseEvent *event);

    struct TResultatsAffiches;
    struct TSortie;
    // Everything that takes the results out of the window reads them here:
    // when the entries shown differ from those they were computed from,
    // computes first, exactly as "Calculer" does. Not possible when that
    // computation failed (after its error box); no results go out when none
    // is shown or no birth date is typed (those of the one before then stay
    // on the screen, out of date). Call it inside TBoites::proteger.
    TSortie resultatsAJour();
    // Runs the computation of the entries shown; its results are shown
    // when it succeeds.
    TGenreIssue calculer();
    // The one place the record of the results shown is set: the fields, the
    // bars, the warning line and the tooltips drawn from it.
    void montrerResultats(std::optional<TResultatsAffiches> resultats);
    void viderResultats();
    void remplirGraphique();
    // The sheet's texts with `resultats` (none: the entries alone).
    TTextesFiche textesFiche(const TResultatsAffiches *resultats) const;
    // The sheet's value items and chart with `resultats`.
    void remplirRapport(TQuickReportImage &rapport, const TResultatsAffiches *resultats);
    // What "Équations actuelles" shows for `resultats`, as the copy gives it
    // after the five: the band's entries with their units, the three of
    // today's laboratories taken to the unit or why they do not apply, the
    // five again when the band's creatinine is not the main window's, what
    // a dose is adjusted on, the creatinine used and the stages. The window
    // is made for it when it has not been opened yet.
    QVector<TLigneFiche> lignesActuelles(const TResultatsAffiches *resultats);
    TPatientActuelles patientActuelles(const TResultatsAffiches *resultats) const;
    // What the copy says after them: the age each group took (the five's,
    // the year of the computation minus the birth year; the three's, the
    // completed years at the examination) and the warning, when there is
    // one; nothing without results.
    static QVector<TLigneFiche> lignesInterpretation(const TResultatsAffiches *resultats);
    TContenuBilan contenuBilan(const TResultatsAffiches *resultats) const;
    // The warning of the results shown; empty without results.
    QString avertissementAffiche() const;
    void montrerPeremption();
    void decrireResultat(int rangee);
    void montrerAvertissement();
    // The birth-date field's tooltip, also said by its accessible
    // description; empty without results.
    void montrerAge(const QString &bulle);
    // While a sheet is being printed: asks whether to give it up, and gives it
    // up on "Oui" (the program then ends when the print has returned). True
    // when there is no print to give up, or on "Oui".
    bool abandonnerImpression();
    void finirSiImpressionAbandonnee();

    TBoites &m_boites;
    const THorloge &m_horloge;
    // The computation and the results shown (EtatFenetre.h), in the window's
    // two source files alone.
    struct TEtat;
    std::unique_ptr<TEtat> m_etat;
    bool m_perimeMontre = false;
    // What the result fields' tooltip says they were computed for, while
    // they are out of date.
    QString m_bulleResultats;
    QString m_descriptionNaissance; // the birth-date field's own description
    QDate m_dateExamen;
    bool m_dejaAffichee = false;
    // The results of every computation asked after the first view are told
    // to screen readers.
    bool m_annoncerResultats = false;
    bool m_finDemandee = false; // the user has answered the program is to end
    // The print was given up to end the program: it ends once the print has
    // (within the cancellation's wait) and told what it left.
    bool m_finApresImpression = false;

    TFenetres m_fenetres;
    // Built by its first request, as a child of this window.
    TALaDemande<TActuellesForm> m_actuelles;
    TALaDemande<TBilanActuelles> m_bilan;
};
