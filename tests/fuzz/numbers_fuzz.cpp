// SPDX-License-Identifier: GPL-3.0-or-later
// A field's text of arbitrary bytes, read the way its field reads it: the
// first byte picks the field, the rest is the text. A value read must lie
// within its form's limits and come back unchanged through every form that
// can show it; the five fields must then be in step.

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "numbers/numberfields.h"
#include "numbers/radix.h"

using namespace dorvane;

namespace {

class NoDialogs final : public Dialogs {
public:
    MessageAnswer show(const MessageBox&) override { return MessageAnswer::Ok; }
};

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

Reading readAs(NumberField field, QStringView text) {
    switch (field) {
        case NumberField::Denary:
            return readDenary(text);
        case NumberField::Hex:
            return readHex(text);
        case NumberField::Binary:
            return readBinary(text);
        case NumberField::Octal:
            return readOctal(text);
        case NumberField::Segment:
            break;
    }
    return readSegment(text);
}

// Whatever a writer shows, the matching reader reads back as the whole
// number the writer showed.
void roundTrips(double value) {
    const double whole = std::nearbyint(value);
    const struct {
        Written written;
        Reading (*read)(QStringView);
    } forms[] = {{hexText(value), readHex},
                 {octalText(value), readOctal},
                 {binaryText(value), readBinary},
                 {segmentText(value), readSegment}};
    for (const auto& form : forms) {
        if (!form.written.failed) {
            const Reading back = form.read(form.written.text);
            require(back.ok() && back.value == whole && back.warnings.empty());
        }
    }
    if (whole == value) {
        const Reading back = readDenary(denaryText(value));
        require(back.ok() && back.value == value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const NumberField field = kNumberFields.at(data[0] % kNumberFields.size());
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));

    const Reading reading = readAs(field, text);
    if (reading.ok()) {
        require(std::isfinite(reading.value));
        if (field != NumberField::Denary) {
            require(reading.value >= 0 && reading.value == std::nearbyint(reading.value));
            require(reading.value <=
                    (field == NumberField::Segment ? kLargestAddress : kLargestInteger));
        }
        roundTrips(reading.value);
    } else {
        require(reading.warnings.empty());
    }

    NoDialogs dialogs;
    NumberFields fields(dialogs);
    fields.fieldEdited(field, text);
    require(!fields.updatingFields());
    if (text.isEmpty()) {
        // An emptied field empties all five.
        for (const NumberField each : kNumberFields) {
            require(fields.text(each).isEmpty());
        }
    } else {
        require(fields.text(field) == (reading.ok() ? text : reading.failure));
        require(fields.isRed(field) == !reading.ok());
    }
    return 0;
}
