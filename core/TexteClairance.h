// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The display text of one estimate: 15 significant digits, fixed notation
// for exponents from -3 to 15, scientific otherwise, the locale's decimal
// separator (UTF-8), no thousands separators.
std::string TexteClairance(double valeur, const std::string &separateurDecimal);
