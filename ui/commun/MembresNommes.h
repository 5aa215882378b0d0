// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The members of a window's components by the components' names: a window
// that creates components in a loop over a table of names ties each to the
// member code reaches it by through a short table of such pairs.

#include <cstddef>
#include <string_view>
#include <utility>

template<class Classe, class T>
using TMembreNomme = std::pair<const char *, T * Classe::*>;

// The member of the component named so, or none (a component may have no
// member of its own).
template<class Classe, class T, std::size_t N>
T *Classe::*membreNomme(const std::pair<const char *, T * Classe::*> (&membres)[N], std::string_view nom)
{
    for (const auto &[n, m] : membres) {
        if (nom == n)
            return m;
    }
    return nullptr;
}
