#include "numbers/numberfields.h"

namespace dorvane {

namespace {

constexpr char16_t kCtrlC = 3;
constexpr char16_t kBackspace = 8;
constexpr char16_t kCtrlX = 24;

bool isDigitBelow(char16_t c, int base) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0' < base;
    }
    return base == 16 && c >= u'A' && c <= u'F';
}

char16_t capital(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

int baseOf(NumberField field) {
    switch (field) {
        case NumberField::Denary:
            return 10;
        case NumberField::Binary:
            return 2;
        case NumberField::Octal:
            return 8;
        case NumberField::Hex:
        case NumberField::Segment:
            break;
    }
    return 16;
}

}  // namespace

KeyAction FilterKey(NumberField field, char16_t code) {
    if (code == kCtrlC || code == kBackspace) {
        return {KeyAction::PassOn, QChar()};
    }
    if (code == kCtrlX) {
        return {KeyAction::EmptyField, QChar()};
    }
    const int base = baseOf(field);
    const char16_t c = base == 16 ? capital(code) : code;
    if (isDigitBelow(c, base) || (field == NumberField::Segment && c == u':')) {
        return {KeyAction::Insert, QChar(c)};
    }
    return {};
}

NumberFields::NumberFields(Dialogs& dialogs, QObject* parent)
    : QObject(parent), dialogs_(dialogs) {}

void NumberFields::fieldEdited(NumberField field, const QString& text) {
    state(field).text = text;
    switch (field) {
        case NumberField::Denary:
            return FromDenary();
        case NumberField::Hex:
            return FromHex();
        case NumberField::Binary:
            return FromBinary();
        case NumberField::Octal:
            return FromOctal();
        case NumberField::Segment:
            return FromSegment();
    }
}

void NumberFields::setRed(NumberField field, bool red) {
    if (state(field).red != red) {
        state(field).red = red;
        emit colourChanged(field);
    }
}

void NumberFields::FromDenary() {
    readField(NumberField::Denary, ReadDenary,
              {&NumberFields::ShowHex, &NumberFields::ShowBinary, &NumberFields::ShowOctal,
               &NumberFields::ShowSegment});
}

void NumberFields::FromHex() {
    if (!updatingFields_) {
        enteredHex_ = text(NumberField::Hex);
    }
    readField(NumberField::Hex, ReadHex,
              {&NumberFields::ShowDenary, &NumberFields::ShowBinary, &NumberFields::ShowOctal,
               &NumberFields::ShowSegment});
}

void NumberFields::FromOctal() {
    readField(NumberField::Octal, ReadOctal,
              {&NumberFields::ShowDenary, &NumberFields::ShowHex, &NumberFields::ShowBinary,
               &NumberFields::ShowSegment});
}

void NumberFields::FromBinary() {
    readField(NumberField::Binary, ReadBinary,
              {&NumberFields::ShowDenary, &NumberFields::ShowHex, &NumberFields::ShowOctal,
               &NumberFields::ShowSegment});
}

void NumberFields::FromSegment() {
    readField(NumberField::Segment, ReadSegment,
              {&NumberFields::ShowDenary, &NumberFields::ShowHex, &NumberFields::ShowBinary,
               &NumberFields::ShowOctal});
}

// The edited field itself is never rewritten unless it cannot be read, so
// what the user typed stays as typed.
void NumberFields::readField(NumberField field, Reading (*read)(QStringView),
                             const std::array<Writer, 4>& writers) {
    if (updatingFields_) {
        return;
    }
    if (text(field).isEmpty()) {
        ClearNumberFields();
        return;
    }
    const Reading reading = read(text(field));
    if (!reading.ok()) {
        setRed(field, true);
        write(field, reading.failure);
        return;
    }
    // A red field holds a failure, never a number: a number pasted over
    // one (no key pressed, so no reset) is shown in black.
    setRed(field, false);
    for (const SegmentWarning warning : reading.warnings) {
        dialogs_.show({.text = SegmentWarningText(warning), .icon = MessageIcon::Exclamation});
    }
    for (const Writer writer : writers) {
        (this->*writer)(reading.value);
    }
}

void NumberFields::write(NumberField field, const QString& text) {
    updatingFields_ = true;
    state(field).text = text;
    emit textWritten(field);
    updatingFields_ = false;
}

void NumberFields::show(NumberField field, const Written& written) {
    setRed(field, written.failed);
    write(field, written.text);
}

// The denary field keeps its colour: once red it stays so until typed into.
void NumberFields::ShowDenary(double value) {
    write(NumberField::Denary, DenaryText(value));
}

void NumberFields::ShowHex(double value) {
    enteredHex_.clear();
    show(NumberField::Hex, HexText(value));
}

void NumberFields::ShowOctal(double value) {
    show(NumberField::Octal, OctalText(value));
}

void NumberFields::ShowBinary(double value) {
    show(NumberField::Binary, BinaryText(value));
}

void NumberFields::ShowSegment(double value) {
    show(NumberField::Segment, SegmentText(value));
}

// Colours are left as they are.
void NumberFields::ClearNumberFields() {
    enteredHex_.clear();
    for (const NumberField field : kNumberFields) {
        write(field, QString());
    }
}

}  // namespace dorvane
