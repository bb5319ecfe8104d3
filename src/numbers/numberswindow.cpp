// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/numberswindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// "&Done" with this in the hex field opens the battery window, unchecked.
const QString kBatteryKey = u"D4C18E39"_s;

// The code filterKey treats as backspace and passes on.
constexpr char16_t kBackspace = 8;

// The character code of a key that produces one, as the field's filter sees
// it (Ctrl+X is 24); none for Delete, Tab and the cursor keys, which pass
// unfiltered.
std::optional<char16_t> typedCode(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return std::nullopt;
        case Qt::Key_Backspace:
            return kBackspace;
        default:
            break;
    }
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    // Ctrl plus a letter maps to its place in the alphabet, as 'X' - 'A' + 1 = 24; with Alt also
    // held the key falls through to its text.
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier) &&
        key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
        return static_cast<char16_t>(key.key() - Qt::Key_A + 1);
    }
    const QString text = key.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // Only the first character of the key's text is filtered.
    return text.front().unicode();
}

QColor textColour(bool red) {
    return red ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

}  // namespace

NumbersWindow::NumbersWindow(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, kDialogWithCloseBox), fields_(dialogs) {
    setObjectName(u"numconv"_s);
    setWindowTitle(tr("Number conversions"));
    // Deleted on close, so each opening builds and loads a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    buildControls();
    // Fixed size: the dialog tracks its contents' size hint and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Connected after buildControls; addRow sets each field's starting colour directly.
    connect(&fields_, &NumberFields::textWritten, this, &NumbersWindow::showText);
    connect(&fields_, &NumberFields::colourChanged, this, &NumbersWindow::showColour);
    connect(doneButton_, &QPushButton::clicked, this, &NumbersWindow::doneClicked);
}

void NumbersWindow::buildControls() {
    numbersFrame_ = new QGroupBox(tr("Number conversions..."), this);
    numbersFrame_->setObjectName(u"frmnumconv"_s);
    instructionLabel_ = new QLabel(
        tr("Enter a number in any of the fields. The others will be updated automatically."),
        numbersFrame_);
    instructionLabel_->setObjectName(u"lblinstruct"_s);
    instructionLabel_->setWordWrap(true);
    auto* grid = new QGridLayout(numbersFrame_);
    grid->addWidget(instructionLabel_, 0, 0, 1, 2);
    addRow(NumberField::Denary, u"txtden"_s, tr("Denary (base 10)"), u"lblden"_s, 10);
    addRow(NumberField::Hex, u"txthex"_s, tr("Hex (base 16)"), u"lblhex"_s, 8);
    addRow(NumberField::Binary, u"txtbin"_s, tr("Binary (base 2)"), u"lblbin"_s, 20);
    addRow(NumberField::Octal, u"txtoct"_s, tr("Octal (base 8)"), u"lbloct"_s, 11);
    // Only the segment field is centred, through the edit addRow returns.
    addRow(NumberField::Segment, u"txtseg"_s, tr("x86 segment addr."), u"lblseg"_s, 9)
        ->setAlignment(Qt::AlignHCenter);
    grid->setColumnStretch(1, 1);

    doneButton_ = new QPushButton(tr("&Done"), this);
    doneButton_->setObjectName(u"btndone"_s);
    auto* column = new QVBoxLayout(this);
    column->addWidget(numbersFrame_);
    column->addWidget(doneButton_, 0, Qt::AlignRight);
}

// One row of the frame: the right-aligned caption and its field, which takes
// the caption as its name for screen readers.
QLineEdit* NumbersWindow::addRow(NumberField field, const QString& name, const QString& caption,
                                 const QString& labelName, int maxLength) {
    auto* grid = static_cast<QGridLayout*>(numbersFrame_->layout());
    // Rows follow the instruction label in call order: denary lands on row 1, segment on row 5.
    const int row = grid->rowCount();
    auto* label = new QLabel(caption, numbersFrame_);
    label->setObjectName(labelName);
    label->setFont(arialFont(9, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* edit = new QLineEdit(numbersFrame_);
    edit->setObjectName(name);
    edit->setAccessibleName(caption);
    edit->setFont(arialFont(14.25));
    edit->setMaxLength(maxLength);
    edit->setMinimumWidth(twips(4200));
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    // Every key pressed in the field goes through eventFilter first.
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this,
            [this, field](const QString& text) { fields_.fieldEdited(field, text); });
    // Both arrays are indexed by the field's enum value, the same index NumberFields uses.
    edits_.at(static_cast<size_t>(field)) = edit;
    maxLengths_.at(static_cast<size_t>(field)) = maxLength;
    showColour(field);
    return edit;
}

void NumbersWindow::load() {
    // Emptying the fields through NumberFields writes the empty texts back into the edits.
    fields_.clearNumberFields();
    adjustSize();
    edit(NumberField::Denary)->setFocus();
}

// The length limit is the user's: a failure's description may be longer,
// so the limit gives way while it shows.
void NumbersWindow::showText(NumberField field) {
    QLineEdit* target = edit(field);
    const QString text = fields_.text(field);
    const int limit = maxLengths_.at(static_cast<size_t>(field));
    // setMaxLength truncates text already longer than the limit, so the limit first covers both
    // the old and the new text; otherwise the old text would be cut, and its change read as an
    // edit, before setText.
    target->setMaxLength(
        std::max({limit, static_cast<int>(text.size()), static_cast<int>(target->text().size())}));
    target->setText(text);
    // Then the limit settles back to the user's unless the shown text is longer: hex with limit 8
    // showing a 16-character message keeps 16 until it is emptied.
    target->setMaxLength(std::max(limit, static_cast<int>(text.size())));
}

void NumbersWindow::showColour(NumberField field) {
    QLineEdit* target = edit(field);
    QPalette palette = target->palette();
    palette.setColor(QPalette::Text, textColour(fields_.isRed(field)));
    target->setPalette(palette);
}

bool NumbersWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    // Key presses on anything but the five fields, and keys with no code, get the dialog's normal
    // handling.
    const auto found = std::find(edits_.begin(), edits_.end(), watched);
    const std::optional<char16_t> code = typedCode(*static_cast<QKeyEvent*>(event));
    if (found == edits_.end() || !code) {
        return QDialog::eventFilter(watched, event);
    }
    const NumberField field = kNumberFields.at(static_cast<size_t>(found - edits_.begin()));
    keyPressed(field, *code);
    // Every key but the passed-on ones is eaten, so digits reach the field only through
    // keyPressed's insert and discarded keys vanish.
    return filterKey(field, *code).kind != KeyAction::PassOn;
}

// A key in a red field first empties it (and so all five) and turns it
// black, whether the filter then takes the key or not.
void NumbersWindow::keyPressed(NumberField field, char16_t code) {
    QLineEdit* target = edit(field);
    // Turned black before the clear, since clearing empties every field but leaves colours
    // untouched.
    if (fields_.isRed(field)) {
        fields_.setRed(field, false);
        target->clear();
    }
    const KeyAction action = filterKey(field, code);
    if (action.kind == KeyAction::Insert) {
        // The insertion changes the text, which NumberFields reads through textChanged.
        target->insert(QString(action.character));
    } else if (action.kind == KeyAction::EmptyField) {
        target->clear();
    }
}

void NumbersWindow::doneClicked() {
    // The match is against the raw hex text last typed, which outlives a failure message but is
    // lost once another field's edit rewrites hex.
    if (fields_.enteredHex() == kBatteryKey) {
        emit batteryMonitorRequested();
    }
    // Closing also deletes the window.
    close();
}

}  // namespace dorvane
