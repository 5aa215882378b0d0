// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Équations actuelles": at the top a band of entries, the creatinine as the
// laboratory reports it (µmol/l, mg/l or mg/dl, with decimals) and the
// height; under it the program's five estimates beside the three that
// laboratories give today (CKD-EPI 2021, EKFC, MDRD for standardised
// creatinine), in one table (name, year, value, unit), the three also in
// ml/min for the patient's body surface; what a dose is adjusted on (bedside
// Schwartz for children, Cockcroft and Gault with the ideal and the adjusted
// weight, the body mass index and surface); under it the equations with
// their references in small type, typeset as the formula sheet's (exponents
// raised). At the right, from the band down: the KDIGO grid, the eight as
// bars on one axis over the stages of chronic kidney disease, the one stage
// line, the risk line and the cystatin C's equations. A secondary window as
// the formula sheet is: frameless, modal over the main window, closed by a
// right-click or Escape; whole on a laptop's screen at 100 %, scrolled where
// the screen's available area is smaller (TDefilement).
//
// Every row is computed from the band's creatinine, the five included, by
// the main window's own computation, which it hands over with its entries
// each time it opens the window. The band opens with the main window's
// creatinine in mg/l; a value typed stays for this patient until "Nouveau"
// (nouveauPatient) or until the main window's creatinine changes; a line
// says which creatinine the rows used. Each change recomputes at once; an
// entry that cannot be read says why in red beside it and nothing is
// computed from it.

#include "core/CalculClairance.h"
#include "core/Cystatine.h"
#include "core/FichePatient.h"
#include "core/Posologie.h"
#include "ui/commun/FenetreSecondaire.h"

#include <QLocale>
#include <QString>
#include <QVector>

#include <array>
#include <functional>

class QLabel;
class QShortcut;
class TDefilement;
class TFlatComboBox;
class TFlatEdit;
class TGradPan;
class TGraphiqueStades;
struct TBarreStade;
class TGrilleRisque;
class TOHSymbLabel;

// The eight estimates of one computation, as the main window shows them.
struct TEstimationsActuelles
{
    bool calculees = false;                        // false: no birth date typed, nothing computed
    TClairances clairances;                        // ml/min
    TDebitsFiltration debits;                      // ml/min/1.73 m²
    TApplicabilites applicables{true, true, true}; // of the three, by their row in EstimateursActuels
};

// The patient the window computes for, from the main window: its entries as
// read, and its own computation of the eight for another creatinine.
struct TPatientActuelles
{
    bool calcule = false;   // false: no birth date typed, nothing computed
    TEntreesCalcul entrees; // age, weight (kg), creatinine (mg/l) and sex
    std::function<TEstimationsActuelles(double creatMgParLitre)> calculer;
};

// One line of the copy: caption, value and unit, as the window shows them.
struct TLigneActuelle
{
    QString legende;
    QString valeur;
    QString unite;
};

class TActuellesForm : public TFenetreSecondaire
{
    Q_OBJECT

public:
    explicit TActuellesForm(QWidget *parent = nullptr);

    static constexpr int NombreLignes = 8;

    // The main window's patient, at each opening: the band keeps what was
    // typed unless the main window's creatinine changed, and every row is
    // computed again. The values' decimal separator is the locale's.
    void setPatient(const TPatientActuelles &patient, const QLocale &locale);
    // "Nouveau": what was typed in the band is let go.
    void nouveauPatient();

    // Every entry of the band with its unit and every estimate the window
    // shows, for the copy.
    QVector<TLigneActuelle> lignesCopie() const;

    // The units, as the table writes them: the area with the locale's
    // decimal separator ("ml/min/1,73 m²" in French).
    static QString uniteClairance();
    static QString uniteDebit(const QLocale &locale);

    // One of the three (its row in EstimateursActuels) as it is written in
    // the table and in the copy: the value taken to the unit, or why there
    // is none.
    static QString texteActuel(int rang, double valeur, bool applicable, const QLocale &locale);

    TGradPan *GradPan1 = nullptr;
    QLabel *LabelTitre = nullptr;

    // The band's entries, in reading order (which is also the keyboard's):
    // each a caption, a field, its unit (a list when there are several, a
    // label otherwise) and the line that says in red why it cannot be read.
    // One more entry is one more row of the table in ActuellesForm.cpp and
    // one more value here.
    // The cystatin C and the albuminuria are optional: without them their
    // rows, the stage by creatinine and cystatin C and the KDIGO grid say
    // what they wait for.
    enum TRangEntree { entreeCreat, entreeTaille, entreeCystatine, entreeAlbuminurie, NombreEntrees };
    struct TEntree
    {
        QLabel *legende;
        TFlatEdit *champ;
        TFlatComboBox *unites; // nullptr for a single unit
        QLabel *unite;         // nullptr for a list
        QLabel *erreur;
    };
    std::array<TEntree, NombreEntrees> Entrees{};
    // Which creatinine every row was computed from.
    QLabel *LabelCreatUtilisee = nullptr;
    // What makes the values shown out of reason (the first cause, as the
    // main window says it); hidden when nothing does.
    QLabel *LabelCause = nullptr;

    // The table's head.
    QLabel *LabelNom = nullptr;
    QLabel *LabelAnnee = nullptr;
    QLabel *LabelValeur = nullptr;
    QLabel *LabelUnite = nullptr;
    QLabel *LabelDesindexe = nullptr; // the values in ml/min for the patient's body surface
    // Its rows: the five in the main window's order, then the three.
    struct TLigne
    {
        QLabel *nom;
        QLabel *annee;
        QLabel *valeur;
        QLabel *unite;
        QLabel *desindexe; // in ml/min for the patient's surface; nullptr for the five
    };
    std::array<TLigne, NombreLignes> Lignes{};
    // Under the three, the three that take the cystatin C (in the order of
    // EstimateursCystatine), each also for the patient's surface.
    static constexpr int NombreLignesCystatine = NombreEstimateursCystatine;
    std::array<TLigne, NombreLignesCystatine> LignesCystatine{};
    // What a dose is adjusted on, under them: bedside Schwartz, Cockcroft
    // and Gault with the ideal and with the adjusted weight.
    enum TRangPosologie { posoSchwartz, posoCockcroftIdeal, posoCockcroftAjuste, NombreLignesPosologie };
    std::array<TLigne, NombreLignesPosologie> LignesPosologie{};
    // The body mass index and the body surface.
    QLabel *LabelCorpulence = nullptr;
    TGraphiqueStades *Graphique = nullptr;
    // The one stage line, under the chart (Stades::note): by CKD-EPI 2021
    // from the creatinine and the cystatin C when a cystatin C is given (the
    // estimate KDIGO 2024 prefers), with whether the creatinine alone falls
    // in the same stage; otherwise by the reference equation of the
    // creatinine. Under it, with an albuminuria, its category and the KDIGO
    // risk ("G3a A2 : risque élevé (KDIGO 2024), albuminurie 12 mg/mmol : A2."),
    // or without a stage the category alone.
    QLabel *LabelNote = nullptr;
    QLabel *LabelRisque = nullptr;
    // At the right of the table: the KDIGO 2024 grid with the patient's cell,
    // shown with an albuminuria and a stage (LabelGrille says what it waits
    // for otherwise), and the equations of the cystatin C under it.
    QLabel *LabelTitreGrille = nullptr;
    TGrilleRisque *Grille = nullptr;
    QLabel *LabelGrille = nullptr;
    static constexpr int NombreLignesEquationsCystatine = 10;
    QWidget *LabelEquationsCystatine = nullptr;
    std::array<TOHSymbLabel *, NombreLignesEquationsCystatine> LignesEquationsCystatine{};
    // The box the three equations and their references stand in, a symbol
    // label a line.
    static constexpr int NombreLignesEquations = 10;
    QWidget *LabelEquations = nullptr;
    std::array<TOHSymbLabel *, NombreLignesEquations> LignesEquations{};

    // Ctrl+Maj+C here copies the patient's record, as on the main window;
    // Ctrl+P prints the window on one page (after the main window's
    // question) and Ctrl+Maj+S saves that page as PDF, as the main window
    // does with its sheet.
    QShortcut *RaccourciCopier = nullptr;
    QShortcut *RaccourciImprimer = nullptr;
    QShortcut *RaccourciEnregistrer = nullptr;

    // On a screen smaller than the window, the window takes the screen's
    // available area and its content scrolls, the keyboard's focus always in
    // view.
    TDefilement *Defilement = nullptr;

signals:
    void copieDemandee();
    void impressionDemandee();
    void enregistrementDemande();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Reads the band, computes, and fills every row, the chart and the note.
    void recalculer();
    // The unit list changed: the value shown is written in the new unit.
    void convertirCreat(int ancienneUnite);
    void montrerErreur(TRangEntree entree, const QString &message);
    // The table from the eight, and their bars added to `barres`; `absence`
    // is what the rows say when there are none; the five go to the copy when
    // `cinqCopies`.
    void remplirTable(const TEstimationsActuelles &estimations, const QString &absence, bool cinqCopies,
                      QVector<TBarreStade> &barres);
    // The three of the cystatin C, the stage line and the grid, from the
    // band's creatinine, cystatin C and albuminuria read; the three's bars
    // added to `barres` when a cystatin C is typed; `absence` is what the
    // stage line says when nothing is computed.
    void remplirCystatine(const TEstimationsActuelles &estimations, const QString &absence, double creat,
                          const TLectureMesure &cystatine, const TLectureMesure &albuminurie,
                          const TLectureMesure &taille, QVector<TBarreStade> &barres);
    void remplirPosologie(const TEstimationsActuelles &estimations, double creat, const TLectureMesure &taille);

    TPatientActuelles m_patient;
    QLocale m_locale;
    // The main window's creatinine the band took at its last opening (mg/l);
    // none after "Nouveau".
    bool m_creatPrincipaleConnue = false;
    double m_creatPrincipale = 0.0;
    // The exact value behind the text a conversion wrote (mg/l), so that
    // going through a unit and back loses nothing; it holds while the text
    // is that one.
    QString m_texteConverti;
    double m_creatConvertie = 0.0;
    int m_uniteCreat = 0;
    // What the copy takes, filled with the rows.
    QVector<TLigneActuelle> m_copie;
};
