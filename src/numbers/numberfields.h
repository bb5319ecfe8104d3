// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "numbers/radix.h"
#include "platform/dialogs.h"

namespace dorvane {

// The five fields of the number window, top to bottom.
enum class NumberField { Denary, Hex, Binary, Octal, Segment };
constexpr std::array kNumberFields{NumberField::Denary, NumberField::Hex, NumberField::Binary,
                                   NumberField::Octal, NumberField::Segment};

// What a key that produces a character does in a field.
struct KeyAction {
    enum Kind {
        Insert,      // put `character` at the cursor
        PassOn,      // let the field handle it (copy, backspace)
        EmptyField,  // empty the whole text; the key itself is dropped
        Discard,
    };
    Kind kind = Discard;
    QChar character;
};

// The filter of each field: only its base's digits reach it, small hex
// letters become capitals. `code` is the key's character code (Ctrl+C is 3).
KeyAction filterKey(NumberField field, char16_t code);

// The five fields' texts and colours, kept in step: whichever field is
// edited is read and the value written into the other four. A field that
// cannot show the value, or whose own text is no number, turns red and says
// why. The window shows what this holds and reports every change of a
// field's text back through fieldEdited().
class NumberFields final : public QObject {
    Q_OBJECT
public:
    // The segment reader's warnings are modal boxes.
    explicit NumberFields(Dialogs& dialogs, QObject* parent = nullptr);

    // A field's text changed, by the user or by a write of ours: runs its reader.
    void fieldEdited(NumberField field, const QString& text);
    void setRed(NumberField field, bool red);

    QString text(NumberField field) const { return state(field).text; }
    bool isRed(NumberField field) const { return state(field).red; }
    // True while a routine here writes a field itself, so that the change
    // it causes is not read again.
    bool updatingFields() const { return updatingFields_; }
    // What the user last entered in the hex field, kept while the field shows
    // why it could not be read; empty once a value of ours replaces it.
    QString enteredHex() const { return enteredHex_; }

    void fromDenary();
    void fromHex();
    void fromOctal();
    void fromBinary();
    void fromSegment();

    void showDenary(double value);
    void showHex(double value);
    void showOctal(double value);
    void showBinary(double value);
    void showSegment(double value);
    void clearNumberFields();

signals:
    // A field's text was written here; the window puts it on screen.
    void textWritten(NumberField field);
    void colourChanged(NumberField field);

private:
    struct FieldState {
        QString text;
        bool red = false;
    };
    using Writer = void (NumberFields::*)(double);

    FieldState& state(NumberField field) { return fields_.at(static_cast<size_t>(field)); }
    const FieldState& state(NumberField field) const {
        return fields_.at(static_cast<size_t>(field));
    }
    void readField(NumberField field, Reading (*read)(QStringView),
                   const std::array<Writer, 4>& writers);
    void write(NumberField field, const QString& text);
    void show(NumberField field, const Written& written);

    Dialogs& dialogs_;
    std::array<FieldState, kNumberFields.size()> fields_;
    bool updatingFields_ = false;
    QString enteredHex_;
};

}  // namespace dorvane
