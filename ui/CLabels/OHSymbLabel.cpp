#include "OHSymbLabel.h"

TOHSymbLabel::TOHSymbLabel(QWidget *parent)
    : TOH_SymbLabel(parent)
{}
