// SPDX-License-Identifier: GPL-3.0-or-later
// A formula and an input value made of arbitrary bytes: the first eight are
// the value, the rest the formula text. Every pair gives a result text, and
// never one that shows "inf" or "nan".

#include <QString>
#include <cstdint>
#include <cstring>

#include "conversions/formula.h"

using namespace Qt::Literals::StringLiterals;

using namespace dorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static double conversionMemory = 0;  // outlives evaluations, as in the program
    double x = 0;
    if (size >= sizeof x) {
        std::memcpy(&x, data, sizeof x);
        data += sizeof x;
        size -= sizeof x;
    }
    const QString formula =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = resultText(evaluateFormula(formula, x, conversionMemory), u" u"_s);
    const QString lower = text.toLower();
    if (text.isEmpty() || lower.contains(u"inf"_s) || lower.contains(u"nan"_s)) {
        __builtin_trap();
    }
    readInputNumber(formula);
    return 0;
}
