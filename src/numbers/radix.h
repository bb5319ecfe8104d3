// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace dorvane {

// The largest value the hexadecimal and octal forms take (a signed 32-bit
// integer) and the largest address of the 20-bit segmented address space,
// which bounds the binary and segment forms.
constexpr double kLargestInteger = 2147483647.0;
constexpr double kLargestAddress = 1048575.0;
constexpr int kLargestSegmentPart = 0xFFFF;

// Out-of-range segment addresses are clamped and the user told why, in
// this order.
enum class SegmentWarning { SegmentTooLarge, OffsetTooLarge, AddressTooLarge };

// A field's text read as a number: the value, or why it is not one. The
// segment form may be read with warnings and still give a value.
struct Reading {
    double value = 0;
    QString failure;
    std::vector<SegmentWarning> warnings;

    bool ok() const { return failure.isEmpty(); }
};

// A value written in one form: the text, or why the form cannot show it.
struct Written {
    QString text;
    bool failed = false;
};

// Readers of a field's text (not empty; surrounding spaces are ignored).
Reading readDenary(QStringView text);
Reading readHex(QStringView text);
Reading readOctal(QStringView text);
Reading readBinary(QStringView text);
Reading readSegment(QStringView text);

// Writers of a value into a form. Denary never fails; the others fail
// above their form's limit and on negative values.
QString denaryText(double value);
Written hexText(double value);
Written octalText(double value);
Written binaryText(double value);
Written segmentText(double value);

// The message box text for each segment warning.
QString segmentWarningText(SegmentWarning warning);

}  // namespace dorvane
