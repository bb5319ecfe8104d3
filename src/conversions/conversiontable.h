// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace dorvane {

// One unit conversion as the conversions file holds it.
struct ConversionRecord {
    QString name;
    QString unit;  // appended to the result as it stands, leading blank included
    QString formula;

    friend bool operator==(const ConversionRecord&, const ConversionRecord&) = default;
};

// The loaded conversions in file order; conversion index i (1-based, as the
// window's list position plus 1) is element i - 1.
using ConversionTable = QList<ConversionRecord>;

// The 36 conversions a missing or damaged file is replaced with.
const ConversionTable& defaultConversions();

}  // namespace dorvane
