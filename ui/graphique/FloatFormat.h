// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// Numbers written after a picture such as "#,##0.##": a comma in the integer
// part asks for digits grouped by thousands, each "0" before the decimal point
// is a digit always written, each "0" after it a decimal always written and
// each "#" after it a decimal written only when it is not a trailing zero.
// The value is first taken to 15 significant digits, then rounded half away
// from zero to the decimals the picture allows. The group and decimal
// separators are the locale's.
class TFloatFormat
{
public:
    static QString format(double value, const QString &picture, const QLocale &locale);
};
