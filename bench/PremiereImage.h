// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Ends the event loop once a window has painted its first frame.
class PremiereImage
{
public:
    static void quitterApres(QWidget *fenetre);
};
