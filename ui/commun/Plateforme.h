// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the windowing system leaves to the program. On X11 (and on Qt's
// offscreen platform) the program places its windows and hands the keyboard
// from one of its windows to another; on Wayland the compositor does both:
// a client can neither place a window nor activate one, and Qt warns when
// asked to.

namespace Plateforme {
// The program runs on Wayland (any of Qt's Wayland platforms).
bool surWayland();
} // namespace Plateforme
