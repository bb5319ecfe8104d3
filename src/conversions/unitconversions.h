// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "conversions/conversiontable.h"
#include "platform/dialogs.h"

namespace dorvane {

// The loaded conversions and the memory register their formulae share for
// the whole run.
class UnitConversions {
public:
    UnitConversions() = default;
    explicit UnitConversions(ConversionTable table) : table_(std::move(table)) {}

    // Start-up's load of "conv.dat" from folder, with its messages.
    void loadConversions(const QString& folder, Dialogs& dialogs);

    const ConversionTable& table() const { return table_; }
    int conversionCount() const { return static_cast<int>(table_.size()); }

    // The result text of conversion index (1-based) applied to value.
    QString evaluateConversion(double value, int index);

    double conversionMemory = 0;

private:
    ConversionTable table_;
};

}  // namespace dorvane
