// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace dorvane::testsupport {

// A GoogleTest case name that says which case it is: the case's number
// (names must be unique), '_', then its own text, letters and digits kept and
// every other character as '_' ("empty" for none: a name of digits alone
// reads as a bare index). Without one a case prints as its bytes.
inline std::string caseName(std::size_t index, const QString& text) {
    std::string name = std::to_string(index) + (text.isEmpty() ? "_empty" : "_");
    for (const QChar c : text) {
        const char ascii = c.toLatin1();
        const bool plain = (ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z') ||
                           (ascii >= '0' && ascii <= '9');
        name += plain ? ascii : '_';
    }
    return name;
}

}  // namespace dorvane::testsupport
