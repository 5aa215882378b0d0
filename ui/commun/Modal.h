// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A box, a dialog or a secondary window shown modally gives the keyboard
// back, when it goes, to the window that had it before: X leaves the focus on
// the root window when the box's window disappears, unless a window manager
// hands it back, and the window's shortcuts and the text typed next would
// then be lost ("Nouveau" by Ctrl+N after a box would do nothing, and the
// new patient's name be typed after the old one). On Wayland the compositor
// does it; there, while it is open, the dialog asks for the keyboard back
// when a click on the window it blocks gave that window the keyboard.

class QDialog;

namespace Modal {
// Shows the dialog modally (exec) and returns its result.
int executer(QDialog &dialogue);
} // namespace Modal
