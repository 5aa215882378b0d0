// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stages of chronic kidney disease by glomerular filtration (KDIGO), in
// ml/min/1.73 m², and what the eight estimates of one patient say of them: a
// value is taken to the unit (as laboratories report it) before its stage is
// read, so that 89.6 is 90, stage G1.

#include <QLocale>
#include <QString>
#include <QVector>

namespace Stades {

struct TStade
{
    const char *nom;
    int bas; // the lowest whole value of the stage
};

// From the highest filtration to the lowest.
inline constexpr TStade Liste[] = {
    {"G1", 90}, {"G2", 60}, {"G3a", 45}, {"G3b", 30}, {"G4", 15}, {"G5", -2147483647 - 1},
};
inline constexpr int Nombre = static_cast<int>(sizeof Liste / sizeof Liste[0]);

// The value to the unit, half away from zero.
long long arrondi(double valeur);
QString texteArrondi(double valeur, const QLocale &locale);

// Its row in Liste.
int stade(double valeur);

// The one line under the chart: where the estimates that apply (`valeurs`:
// the eight, or the five below 18 years) fall, taken to the unit; `enfant`
// adds that the three equations of today do not apply. Without any value,
// that nothing was computed.
QString note(const QVector<double> &valeurs, bool enfant, const QLocale &locale);

} // namespace Stades
