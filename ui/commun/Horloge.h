// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

// Where today's date comes from; tests hand in a fixed day.
class THorloge
{
public:
    virtual ~THorloge() = default;
    virtual QDate aujourdhui() const = 0;
};
