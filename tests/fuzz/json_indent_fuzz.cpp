// SPDX-License-Identifier: GPL-3.0-or-later
// The running copy's answer to ListAlarmsJson as the command line indents it
// on its way to the terminal: any bytes. What is accepted comes out as the
// same document in Qt's own reading, and indenting the result again changes
// nothing; what is refused is refused without a crash or a hang.

#include <QByteArray>
#include <QJsonDocument>
#include <cstdint>
#include <cstdlib>

#include "remote/jsonindent.h"

using namespace dorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray out;
    QByteArray pieces;
    const bool whole = indentJson(input, out);
    // Handed over a piece at a time, the same is accepted and written.
    if (indentJson(input, [&pieces](QByteArrayView piece) { pieces += piece; }) != whole) {
        std::abort();
    }
    if (!whole) {
        return 0;
    }
    if (pieces != out) {
        std::abort();
    }
    QByteArray again;
    if (!indentJson(out, again) || again != out) {
        std::abort();
    }
    // Strings and numbers are copied as they come: what Qt cannot read
    // (bytes that are not UTF-8, a number beyond a double) passes through
    // untouched, and what it can read must read the same after indenting.
    QJsonParseError error{};
    const QJsonDocument read = QJsonDocument::fromJson(input, &error);
    if (error.error == QJsonParseError::NoError && QJsonDocument::fromJson(out) != read) {
        std::abort();
    }
    return 0;
}
