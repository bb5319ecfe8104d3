// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/radix.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

QString overflow() {
    return QCoreApplication::translate("Radix", "Overflow");
}

QString negative() {
    return QCoreApplication::translate("Radix", "Negative number");
}

// A reading carrying only a failure message, with no value set.
Reading failed(const QString& why) {
    Reading reading;
    reading.failure = why;
    return reading;
}

Reading valueOf(double value) {
    Reading reading;
    reading.value = value;
    return reading;
}

// Lowercase hex is accepted here because pasted text never passes the key filter; -1 marks any
// non-digit, and the base check rejects it.
int digitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    return -1;
}

bool isDecimalDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Every character a digit of the base; a value past the integer limit is
// an overflow, however many digits there are.
Reading readWhole(QStringView digits, int base, const QString& notANumber) {
    // Digits are checked before any arithmetic, so "12G" is reported as not a number rather than
    // overflowing.
    const bool allDigits = std::all_of(digits.begin(), digits.end(), [base](QChar c) {
        const int digit = digitValue(c);
        return digit >= 0 && digit < base;
    });
    // Whitespace-only text reaches here empty after trimming and fails as not a number.
    if (digits.isEmpty() || !allDigits) {
        return failed(notANumber);
    }
    qint64 value = 0;
    for (const QChar c : digits) {
        // Checked after each digit, so leading zeros are harmless: hex "FF" builds 15, then 15 ×
        // 16 + 15 = 255.
        value = value * base + digitValue(c);
        if (value > static_cast<qint64>(kLargestInteger)) {
            return failed(overflow());
        }
    }
    return valueOf(static_cast<double>(value));
}

// Optional sign, digits with at most one decimal point, at least one digit;
// no exponent, so what is shown is what is read.
bool isPlainDecimal(QStringView text) {
    // One sign is stripped, so "+-1" fails; "-.5" passes, while "." and "-" fail for lack of a
    // digit.
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        text = text.mid(1);
    }
    bool point = false;
    bool digit = false;
    for (const QChar c : text) {
        if (isDecimalDigit(c)) {
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// The value as the whole number the forms show, or why it has none.
std::optional<double> roundedWithin(double value, double largest, QString& why,
                                    const QString& tooBig) {
    const double rounded = std::nearbyint(value);  // halves go to the even neighbour
    // NaN and infinity both end here: infinity compares greater than any limit.
    if (std::isnan(rounded) || rounded > largest) {
        why = tooBig;
        return std::nullopt;
    }
    // The sign is judged after rounding, so -0.4 becomes -0, which is not below zero, and shows as
    // 0.
    if (rounded < 0) {
        why = negative();
        return std::nullopt;
    }
    return rounded;
}

Written wholeText(double value, int base) {
    QString why;
    const auto n = roundedWithin(value, kLargestInteger, why, overflow());
    if (!n) {
        return {.text = why, .failed = true};
    }
    // Uppercased so hex letters match the capitals the filter inserts.
    return {.text = QString::number(static_cast<qint64>(*n), base).toUpper()};
}

// Four uppercase hex digits, zero-padded on the left.
QString hex4(qint64 n) {
    return QString::number(n, 16).toUpper().rightJustified(4, u'0');
}

}  // namespace

Reading readDenary(QStringView text) {
    // Trimmed first so surrounding blanks are allowed.
    text = text.trimmed();
    if (!isPlainDecimal(text)) {
        return failed(QCoreApplication::translate("Radix", "Not a denary number"));
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A string of too many digits reads as infinite or not at all, and either way counts as an
    // overflow.
    if (!ok || !std::isfinite(value)) {
        return failed(overflow());
    }
    return valueOf(value);
}

Reading readHex(QStringView text) {
    return readWhole(text.trimmed(), 16, QCoreApplication::translate("Radix", "Not a hex number"));
}

Reading readOctal(QStringView text) {
    return readWhole(text.trimmed(), 8,
                     QCoreApplication::translate("Radix", "Not an octal number"));
}

// Each "1" adds its power of two counted from the right.
Reading readBinary(QStringView text) {
    return readWhole(text.trimmed(), 2,
                     QCoreApplication::translate("Radix", "Not a binary number"));
}

Reading readSegment(QStringView text) {
    text = text.trimmed();
    // The first colon splits segment from offset; with none, the whole text is the offset, so
    // "1234" reads as 0x1234 = 4660, and "1:2:3" fails on its offset "2:3".
    const qsizetype colon = text.indexOf(u':');
    const QStringView segmentPart = colon < 0 ? QStringView() : text.left(colon);
    const QStringView offsetPart = colon < 0 ? text : text.mid(colon + 1);
    const QString notAnAddress = QCoreApplication::translate("Radix", "Not a segment address");
    Reading result;
    double parts[2] = {0, 0};
    const QStringView texts[2] = {segmentPart, offsetPart};
    for (int i = 0; i < 2; ++i) {
        if (texts[i].isEmpty()) {
            continue;  // an empty part stands for 0
        }
        Reading part = readWhole(texts[i], 16, notAnAddress);
        if (!part.ok()) {
            // A failed part returns at once, carrying its own message and no warnings.
            return part;
        }
        parts[i] = part.value;
    }
    auto& [segment, offset] = parts;
    // Each part is clamped, with a warning, before the address is formed.
    if (segment > kLargestSegmentPart) {
        result.warnings.push_back(SegmentWarning::SegmentTooLarge);
        segment = kLargestSegmentPart;
    }
    if (offset > kLargestSegmentPart) {
        result.warnings.push_back(SegmentWarning::OffsetTooLarge);
        offset = kLargestSegmentPart;
    }
    // Segment times sixteen plus offset: "1234:0010" gives 0x12340 + 0x10 = 74576.
    result.value = segment * 16 + offset;
    if (result.value > kLargestAddress) {
        result.warnings.push_back(SegmentWarning::AddressTooLarge);
        result.value = kLargestAddress;
    }
    return result;
}

QString denaryText(double value) {
    // Whole values below 1e15 print as plain integers; others use fixed notation with trailing
    // zeros stripped, so 2.5 gives "2.5000000000", then "2.5".
    if (std::nearbyint(value) == value && std::fabs(value) < 1e15) {
        return QString::number(static_cast<qint64>(value));
    }
    // Only pasted denary text is fractional, and that field is never
    // rewritten; still, never an exponent.
    QString text = QString::number(value, 'f', 10);
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    // A large whole value such as 1e20 loses all its decimals, and then its point too.
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text;
}

Written hexText(double value) {
    return wholeText(value, 16);
}

Written octalText(double value) {
    return wholeText(value, 8);
}

Written binaryText(double value) {
    QString why;
    const auto n = roundedWithin(value, kLargestAddress, why,
                                 QCoreApplication::translate("Radix", "Number too big"));
    if (!n) {
        return {.text = why, .failed = true};
    }
    // Padded to twenty digits, the width of a 20-bit segmented address: 5 shows as
    // 00000000000000000101.
    return {.text = QString::number(static_cast<qint64>(*n), 2).rightJustified(20, u'0')};
}

// Always the normal form: the offset within one paragraph (0000 to 000F).
Written segmentText(double value) {
    QString why;
    const auto n =
        roundedWithin(value, kLargestAddress, why, QCoreApplication::translate("Radix", "Too big"));
    if (!n) {
        return {.text = why, .failed = true};
    }
    const auto whole = static_cast<qint64>(*n);
    // 74576 splits into 74576 / 16 = 4661 = 0x1235 and 74576 % 16 = 0, giving "1235:0000".
    return {.text = hex4(whole / 16) + u':' + hex4(whole % 16)};
}

QString segmentWarningText(SegmentWarning warning) {
    switch (warning) {
        case SegmentWarning::SegmentTooLarge:
            return QCoreApplication::translate("Radix",
                                               "Segment value is too large - 0x0000 to 0xFFFF...");
        case SegmentWarning::OffsetTooLarge:
            return QCoreApplication::translate("Radix",
                                               "Segment offset is too large - 0x0000 to 0xFFFF...");
        case SegmentWarning::AddressTooLarge:
            // The address warning falls through to the long message after the switch.
            break;
    }
    return QCoreApplication::translate(
        "Radix",
        "Segment address is too large! You may only address up to a megabyte using 20 "
        "bit segmented addressing; therefore the largest address is FFFF:000F or "
        "F000:FFFF, both of which equal 1048575 (in base 10).");
}

}  // namespace dorvane
