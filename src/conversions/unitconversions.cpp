#include "conversions/unitconversions.h"

#include "conversions/conversionsfile.h"
#include "conversions/formula.h"

namespace dorvane {

void UnitConversions::LoadConversions(const QString& folder, Dialogs& dialogs) {
    table_ = dorvane::LoadConversions(folder, dialogs);
}

QString UnitConversions::EvaluateConversion(double value, int index) {
    if (index < 1 || index > conversionCount()) {
        return kCannotConvert.toString();
    }
    const ConversionRecord& record = table_[index - 1];
    return ResultText(EvaluateFormula(record.formula, value, conversionMemory), record.unit);
}

}  // namespace dorvane
