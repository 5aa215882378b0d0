// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The time source of a component that acts on its own at intervals. The
// component arms it with the interval until its next step and is called back
// when that interval has run out; it arms it again on every step, with the
// same interval or another one. Tests hand in a timer they trigger themselves.
class TMinuterie
{
public:
    virtual ~TMinuterie() = default;

    virtual void armer(int millisecondes) = 0;
    virtual void arreter() = 0;

    std::function<void()> echeance;
};
