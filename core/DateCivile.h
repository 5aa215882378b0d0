// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A plain calendar date of the Gregorian calendar, as the caller hands it in.
struct TDateCivile
{
    std::int32_t Annee = 1;
    std::int32_t Mois = 1;
    std::int32_t Jour = 1;
};
