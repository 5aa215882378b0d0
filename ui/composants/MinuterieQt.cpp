#include "MinuterieQt.h"

TMinuterieQt::TMinuterieQt()
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (echeance)
            echeance();
    });
}

void TMinuterieQt::armer(int millisecondes)
{
    m_timer.start(millisecondes);
}

void TMinuterieQt::arreter()
{
    m_timer.stop();
}
