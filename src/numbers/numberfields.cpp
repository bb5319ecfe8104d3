// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/numberfields.h"

namespace dorvane {

namespace {

// Control codes as Ctrl plus a letter produce them: the letter's place in the alphabet.
constexpr char16_t kCtrlC = 3;
constexpr char16_t kBackspace = 8;
constexpr char16_t kCtrlX = 24;

// Letters count only for base 16 and only as capitals, which is why filterKey capitalises first; a
// decimal digit must be below the base, so '8' fails in octal.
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
        // Segment addresses are written in hex digits; the colon they also allow is handled in
        // filterKey.
        case NumberField::Segment:
            break;
    }
    return 16;
}

}  // namespace

KeyAction filterKey(NumberField field, char16_t code) {
    // Copy and backspace are checked before the digit filter so they work in every field.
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
    // Anything else gets the default action, Discard.
    return {};
}

NumberFields::NumberFields(Dialogs& dialogs, QObject* parent)
    : QObject(parent), dialogs_(dialogs) {}

void NumberFields::fieldEdited(NumberField field, const QString& text) {
    // The text is stored before the reader runs, since readField reads it back through text().
    state(field).text = text;
    switch (field) {
        case NumberField::Denary:
            return fromDenary();
        case NumberField::Hex:
            return fromHex();
        case NumberField::Binary:
            return fromBinary();
        case NumberField::Octal:
            return fromOctal();
        case NumberField::Segment:
            return fromSegment();
    }
}

void NumberFields::setRed(NumberField field, bool red) {
    if (state(field).red != red) {
        state(field).red = red;
        emit colourChanged(field);
    }
}

void NumberFields::fromDenary() {
    readField(NumberField::Denary, readDenary,
              {&NumberFields::showHex, &NumberFields::showBinary, &NumberFields::showOctal,
               &NumberFields::showSegment});
}

void NumberFields::fromHex() {
    // Only the user's own hex is remembered: when a failure message is written into the hex field,
    // the re-entrant fromHex it triggers finds updatingFields_ set and leaves enteredHex_ holding
    // what was typed.
    if (!updatingFields_) {
        enteredHex_ = text(NumberField::Hex);
    }
    readField(NumberField::Hex, readHex,
              {&NumberFields::showDenary, &NumberFields::showBinary, &NumberFields::showOctal,
               &NumberFields::showSegment});
}

void NumberFields::fromOctal() {
    readField(NumberField::Octal, readOctal,
              {&NumberFields::showDenary, &NumberFields::showHex, &NumberFields::showBinary,
               &NumberFields::showSegment});
}

void NumberFields::fromBinary() {
    readField(NumberField::Binary, readBinary,
              {&NumberFields::showDenary, &NumberFields::showHex, &NumberFields::showOctal,
               &NumberFields::showSegment});
}

void NumberFields::fromSegment() {
    readField(NumberField::Segment, readSegment,
              {&NumberFields::showDenary, &NumberFields::showHex, &NumberFields::showBinary,
               &NumberFields::showOctal});
}

// The edited field itself is never rewritten unless it cannot be read, so
// what the user typed stays as typed.
void NumberFields::readField(NumberField field, Reading (*read)(QStringView),
                             const std::array<Writer, 4>& writers) {
    // Writes here change the window's text, which comes straight back through fieldEdited; this
    // stops that echo from being read as input.
    if (updatingFields_) {
        return;
    }
    // Emptying any one field empties all five.
    if (text(field).isEmpty()) {
        clearNumberFields();
        return;
    }
    const Reading reading = read(text(field));
    if (!reading.ok()) {
        setRed(field, true);
        // The failure text replaces the unreadable text in the field itself, and the other four
        // keep their values.
        write(field, reading.failure);
        return;
    }
    // A red field holds a failure, never a number: a number pasted over
    // one (no key pressed, so no reset) is shown in black.
    setRed(field, false);
    // Segment warnings are shown one by one before the other fields are filled.
    for (const SegmentWarning warning : reading.warnings) {
        dialogs_.show({.text = segmentWarningText(warning), .icon = MessageIcon::Exclamation});
    }
    for (const Writer writer : writers) {
        (this->*writer)(reading.value);
    }
}

void NumberFields::write(NumberField field, const QString& text) {
    // The flag is held only while the signal is emitted, so it relies on the window updating its
    // edit, and the fieldEdited that provokes, before emit returns.
    updatingFields_ = true;
    state(field).text = text;
    emit textWritten(field);
    updatingFields_ = false;
}

void NumberFields::show(NumberField field, const Written& written) {
    // Colour first, so the text arrives already in its right colour.
    setRed(field, written.failed);
    write(field, written.text);
}

// The denary field keeps its colour: once red it stays so until typed into.
void NumberFields::showDenary(double value) {
    write(NumberField::Denary, denaryText(value));
}

void NumberFields::showHex(double value) {
    // A value of ours now fills the hex field, so the user's hex entry is forgotten.
    enteredHex_.clear();
    show(NumberField::Hex, hexText(value));
}

void NumberFields::showOctal(double value) {
    show(NumberField::Octal, octalText(value));
}

void NumberFields::showBinary(double value) {
    show(NumberField::Binary, binaryText(value));
}

void NumberFields::showSegment(double value) {
    show(NumberField::Segment, segmentText(value));
}

// Colours are left as they are.
void NumberFields::clearNumberFields() {
    enteredHex_.clear();
    for (const NumberField field : kNumberFields) {
        write(field, QString());
    }
}

}  // namespace dorvane
