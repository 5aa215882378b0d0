// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The flat fields as screen readers meet them (made by Qt only when asked):
// - a read-only text field reads as a read-only text, which nothing writes
//   into through the accessibility interface;
// - a spin field is a spin box: its value, minimum, maximum and step, an
//   increase and a decrease action; a value written through the interface
//   is taken only when it is a whole number within the range;
// - a drop-down list is named by its caption (its accessible name) and
//   reads its choice as its text; its popup list is its child, whose
//   items are selected when chosen and focused only while the popup is open.
namespace AccessibiliteChamps {

// Installs, once, the factory of these interfaces.
void installer();

} // namespace AccessibiliteChamps
