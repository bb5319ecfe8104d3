// SPDX-License-Identifier: GPL-3.0-or-later
// A conversions file made of arbitrary bytes: it reads as a table or as one
// of the three messages, and a table that was read writes out and reads back
// the same.

#include <QString>
#include <cstdint>

#include "conversions/conversionsfile.h"

using namespace Qt::Literals::StringLiterals;

using namespace dorvane;

namespace {

bool isOneOfTheMessages(const QString& failure) {
    return failure.startsWith(u"Conversion specifier check value is invalid"_s) ||
           failure.startsWith(u"Sequence mismatch (exp="_s) ||
           failure.startsWith(
               u"Encountered the following error while loading conversions file:\r\n\t"_s);
}

// A text holding a double quote cannot be written inside quotes.
bool writable(const ConversionTable& table) {
    for (const ConversionRecord& r : table) {
        if (r.name.contains(u'"') || r.unit.contains(u'"') || r.formula.contains(u'"')) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ConversionsReading reading = readConversionsBytes(bytes);
    if (!reading.failure.isEmpty()) {
        if (!reading.table.isEmpty() || !isOneOfTheMessages(reading.failure)) {
            __builtin_trap();
        }
        return 0;
    }
    if (reading.table.isEmpty()) {
        __builtin_trap();
    }
    if (writable(reading.table)) {
        const ConversionsReading again = readConversionsBytes(writeConversionsBytes(reading.table));
        if (!again.failure.isEmpty() || again.table != reading.table) {
            __builtin_trap();
        }
    }
    return 0;
}
