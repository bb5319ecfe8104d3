// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace dorvane {

// Zero-padded fields, as every stored key, notice, tree node and capture
// file name shows them. Header-only, so the utilities use it without
// linking the alarm core.
inline QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

inline QString fourDigits(int value) {
    return QStringLiteral("%1").arg(value, 4, 10, QLatin1Char('0'));
}

// "2009/07/26", as every notice, stored key, information box and captured
// profile's name writes a date.
inline QString slashedDate(int year, int month, int day) {
    return fourDigits(year) + u'/' + twoDigits(month) + u'/' + twoDigits(day);
}

}  // namespace dorvane
