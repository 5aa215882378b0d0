#pragma once

#include <functional>

// The time source of a component that acts on its own at intervals. The
// component arms it for the next interval and is called back once when the
// interval has run out; arming again replaces the pending interval. Tests
// hand in a timer they trigger themselves.
class TMinuterie
{
public:
    virtual ~TMinuterie() = default;

    virtual void armer(int millisecondes) = 0;
    virtual void arreter() = 0;

    std::function<void()> echeance;
};
