// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Ends the event loop once a window has painted its first frame: the exit
// hook of the start-up measures and of the first-frame check.
class PremiereImage
{
public:
    static void quitterApres(QWidget *fenetre);

    // The environment variable that makes the program end after its first
    // frame (any non-empty value).
    static constexpr const char *variable = "KALDIRON_QUITTER_APRES_PREMIERE_IMAGE";
};
