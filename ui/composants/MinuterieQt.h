#pragma once

#include "Minuterie.h"

#include <QTimer>

// The real timer: a single-shot QTimer on the user-interface thread.
class TMinuterieQt : public TMinuterie
{
public:
    TMinuterieQt();

    void armer(int millisecondes) override;
    void arreter() override;

private:
    QTimer m_timer;
};
