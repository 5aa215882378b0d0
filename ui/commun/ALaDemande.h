// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An object built the first time it is asked for, not before: the secondary
// windows and the report, which the main window's first frame does not show,
// cost the start nothing. Each has one maker: the program hands the main
// window those of the About window, the report and the formula sheet
// (app/Programme.cpp), the main window makes its own for "Équations
// actuelles", which it wires to itself. The first request runs the maker,
// every later request gives the same object. Given an object already built,
// or nothing, it builds nothing.

#include <functional>
#include <type_traits>
#include <utility>

template<class T>
class TALaDemande
{
public:
    using Fabrique = std::function<T *()>;

    TALaDemande() = default;
    TALaDemande(T *objet)
        : m_objet(objet)
    {}
    template<class F, std::enable_if_t<std::is_invocable_r_v<T *, F &>, int> = 0>
    TALaDemande(F fabrique)
        : m_fabrique(std::move(fabrique))
    {}

    // The object, built now if it was not yet; none if there is no maker.
    T *obtenir()
    {
        if (!m_objet && m_fabrique) {
            m_objet = m_fabrique();
            m_fabrique = nullptr;
        }
        return m_objet;
    }

    // The object if it has been built, without building it.
    T *dejaCree() const { return m_objet; }

private:
    Fabrique m_fabrique;
    T *m_objet = nullptr;
};
