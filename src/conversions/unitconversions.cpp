// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversions/unitconversions.h"

#include "conversions/conversionsfile.h"
#include "conversions/formula.h"

namespace dorvane {

void UnitConversions::loadConversions(const QString& folder, Dialogs& dialogs) {
    table_ = dorvane::loadConversions(folder, dialogs);
}

QString UnitConversions::evaluateConversion(double value, int index) {
    // An out-of-range index, such as 0 from an empty chooser, gets the same text as a failed
    // formula.
    if (index < 1 || index > conversionCount()) {
        return kCannotConvert.toString();
    }
    const ConversionRecord& record = table_[index - 1];
    // The shared register is passed by reference, so a value stored by one conversion is still
    // there for the next.
    return resultText(evaluateFormula(record.formula, value, conversionMemory), record.unit);
}

}  // namespace dorvane
