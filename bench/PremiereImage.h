#pragma once

#include <QWidget>

// Ends the event loop once a window has painted its first frame.
class PremiereImage
{
public:
    static void quitterApres(QWidget *fenetre);
};
