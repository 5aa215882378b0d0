// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The assessment of "Équations actuelles" on one A4 page, for the patient's
// record: the patient and the examination date, the main window's entries,
// every entry and estimate the window shows with its unit, the chart over the
// stages, the KDIGO grid when an albuminuria is given, the window's lines
// (the stage, the risk, the warnings) and the equations with their
// references. The window hands its content over (setContenu) before each
// run; the page lays it out from the top, each part under the one before,
// and draws the chart, the grid and the equations with the window's own
// drawings, scaled to the paper. It prints and saves through the report's one
// run, as the main window's sheet does.

#include "report/QuickRep/QuickRep.h"
#include "ui/actuelles/GraphiqueStades.h"
#include "ui/actuelles/GrilleRisque.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

class TOH_SymbLabel;

// One row of the page: a caption, its value, its unit.
struct TLigneBilan
{
    QString legende;
    QString valeur;
    QString unite;
};

struct TContenuBilan
{
    QVector<TLigneBilan> patient; // the identity and the main window's entries
    QVector<TLigneBilan> lignes;  // the window's entries and estimates, as it shows them
    QVector<TBarreStade> barres;
    std::optional<DessinGrille::TContenu> grille; // none without an albuminuria
    QStringList remarques;                        // the window's lines, in its order
    QStringList equations;                        // in the symbol label's markup, a line each
};

class TBilanActuelles : public TQuickRep
{
    Q_OBJECT

public:
    explicit TBilanActuelles(QObject *parent = nullptr);
    ~TBilanActuelles() override;

    // Lays the page out anew; not during a run (printing()).
    void setContenu(const TContenuBilan &contenu);
    const TContenuBilan &contenu() const { return m_contenu; }

    // On paper: black texts and lines.
    static DessinStades::TApparence apparenceStades();
    static DessinGrille::TApparence apparenceGrille();
    // The size, in the window's pixels, the grid is drawn at before it is
    // scaled to its box.
    static QSizeF tailleGrille();
    // The size, in the window's pixels, the chart over the stages is drawn
    // at before it is scaled to its box (as tall as its bars need).
    QSizeF tailleGraphique() const { return m_tailleGraphique; }

    // The page's band, 190 × 277 mm inside margins of 10 mm.
    static constexpr double Largeur = 190.0;
    static constexpr double Hauteur = 277.0;

private:
    TContenuBilan m_contenu;
    QSizeF m_tailleGraphique;
    // Typesets the equations' markup as the window's lines do.
    std::unique_ptr<TOH_SymbLabel> m_typographe;
};
