// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Medians and quartiles of paired measures, printed as one line a table can
// be made of: "<name> <median A> <median B> <median of A/B> <first quartile
// of A/B> <third quartile of A/B>".

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Statistiques {

// The q-quantile (0 to 1) of the values, interpolated between neighbours.
inline double quantile(std::vector<double> valeurs, double q)
{
    if (valeurs.empty())
        return 0;
    std::sort(valeurs.begin(), valeurs.end());
    const double rang = q * double(valeurs.size() - 1);
    const auto bas = std::size_t(rang);
    const std::size_t haut = std::min(bas + 1, valeurs.size() - 1);
    return valeurs[bas] + (rang - double(bas)) * (valeurs[haut] - valeurs[bas]);
}

// a[i] and b[i] were measured one after the other, in pair i.
inline void imprimerPaires(const char *nom, const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> rapports;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        rapports.push_back(b[i] > 0 ? a[i] / b[i] : 0);
    std::printf("%s %.6g %.6g %.4f %.4f %.4f\n", nom, quantile(a, 0.5), quantile(b, 0.5), quantile(rapports, 0.5),
                quantile(rapports, 0.25), quantile(rapports, 0.75));
}

} // namespace Statistiques
