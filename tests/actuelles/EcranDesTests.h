// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one screen of Qt's offscreen platform, as the window's tests want it
// (the platform reads it from its configuration, changed at run time): its
// size in the window's pixels at the density the test runs at
// (QT_SCALE_FACTOR). On that platform the available area is the whole
// screen: a screen of 1366 × 768 under a panel of 68 pixels is one of
// 1366 × 700. The tests run on one of 1280 × 1024, as on the private Xvfb
// screens, unless a test sets another, which it puts back.

#include <QSize>

namespace EcranDesTests {

// In device pixels (the screen as its maker gives it); false when the
// platform did not take it.
bool definir(const QSize &pixels);
// The screen of every test: 1280 × 1024 window pixels at any density.
bool retablir();

} // namespace EcranDesTests
