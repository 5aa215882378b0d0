// SPDX-License-Identifier: GPL-3.0-or-later
#include "OHSymbLabel.h"

TOHSymbLabel::TOHSymbLabel(QWidget *parent)
    : TOH_SymbLabel(parent)
{}
