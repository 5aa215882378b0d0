// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the estimates of one patient say of the stages of chronic kidney
// disease by glomerular filtration (CategoriesDebit, in ml/min/1.73 m²): one
// stage, the reference equation's (CKD-EPI 2021, EKFC from 2 to 17 years),
// taken to the unit as laboratories report it (89.6 is reported 90, stage
// G1), and whether the other two of today's laboratories fall in it. The
// five are clearances in ml/min: they are drawn on the same axis for
// comparison and given no stage.

#include "core/CalculClairance.h"

#include <QLocale>
#include <QString>
#include <QVector>

#include <optional>

namespace Stades {

// An estimate as the window writes it: its text, and the number that text
// reads.
struct TValeurEcrite
{
    double valeur;
    QString texte;
};

// The value to the unit, half away from zero; its text has the locale's
// groups, as the five's ("1 180" beside "2 777,78").
long long arrondi(double valeur);
QString texteArrondi(double valeur, const QLocale &locale);
// One of the three, as the table writes it: taken to the unit.
TValeurEcrite aLUnite(double valeur, const QLocale &locale);

// The stage line under the chart, the window's one: "Stade G3a selon
// CKD-EPI 2021 (52 ml/min/1,73 m²) ; EKFC et MDRD IDMS : même stade." (or
// the stages they fall in, or which do not apply); with CKD-EPI 2021
// creatinine–cystatin C (`creatCystatine`, ml/min/1.73 m²), its stage and
// whether the creatinine alone falls in it instead; then that the five are
// clearances not staged.
QString note(const TDebitsFiltration &debits, const TApplicabilites &applicables, const QLocale &locale,
             std::optional<double> creatCystatine = std::nullopt);
// Without a computation, that nothing was computed.
QString noteSansCalcul();

} // namespace Stades
