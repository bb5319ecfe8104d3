// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversions/conversionswindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "conversions/formula.h"
#include "conversions/unitconversions.h"
#include "widgetsupport/twips.h"
#include "widgetsupport/widgetnames.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// The most characters the input field takes, sign and point included.
constexpr int kInputLimit = 16;
constexpr qreal kValuePoints = 14.25;

}  // namespace

// load() runs before the signals are connected, so its clearing and first selection recompute
// nothing. Each opening constructs a new window, which starts from an empty input.
ConversionsWindow::ConversionsWindow(UnitConversions& conversions, QWidget* parent)
    : QDialog(parent, kDialogWithCloseBox), conversions_(conversions) {
    setObjectName(u"convert"_s);
    setWindowTitle(tr("Conversions"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    load();
    // Key presses in the input pass through filterInputKey before the field sees them.
    inputField_->installEventFilter(this);
    connect(inputField_, &QLineEdit::textChanged, this, &ConversionsWindow::recompute);
    connect(conversionChooser_, &QComboBox::currentIndexChanged, this,
            &ConversionsWindow::conversionChosen);
    connect(clipboardButton_, &QPushButton::clicked, this, &ConversionsWindow::copyResult);
    connect(doneButton_, &QPushButton::clicked, this, &QDialog::close);
    // With a fixed-size constraint the window takes its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

namespace {

QLabel* caption(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAccessibleName(accessibleNameOf(text));
    // Off, so Enter in the input does not press Copy or Done.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

void ConversionsWindow::buildControls() {
    convertFrame_ = new QGroupBox(tr("Convert..."), this);
    convertFrame_->setObjectName(u"frmdoconv"_s);
    conversionChooser_ = new QComboBox(convertFrame_);
    conversionChooser_->setObjectName(u"selconv"_s);
    conversionChooser_->setEditable(false);
    inputLabel_ = caption(u"lblin"_s, tr("Input"), convertFrame_);
    inputField_ = new QLineEdit(convertFrame_);
    inputField_->setObjectName(u"txtinput"_s);
    inputField_->setAccessibleName(tr("Input"));
    inputField_->setMaxLength(kInputLimit);
    inputField_->setAlignment(Qt::AlignCenter);
    inputField_->setFont(arialFont(kValuePoints));
    inputLabel_->setBuddy(inputField_);
    resultTitleLabel_ = caption(u"lblout"_s, tr("Result"), convertFrame_);
    // The result label reads out its text; its caption is the label above it.
    resultLabel_ = caption(u"lblresult"_s, QString(), convertFrame_);
    resultLabel_->setAlignment(Qt::AlignCenter);
    resultLabel_->setFont(arialFont(kValuePoints));
    // Keeps the empty result as tall as the input, so the frame does not change height when a
    // result appears or clears.
    resultLabel_->setMinimumHeight(inputField_->sizeHint().height());
    resultLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    clipboardButton_ = button(u"btnclipboard"_s, tr("&Copy result to clipboard"), this);
    doneButton_ = button(u"btndone"_s, tr("&Done"), this);

    auto* frame = new QVBoxLayout(convertFrame_);
    frame->addWidget(conversionChooser_);
    frame->addWidget(inputLabel_);
    frame->addWidget(inputField_);
    frame->addWidget(resultTitleLabel_);
    frame->addWidget(resultLabel_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clipboardButton_);
    buttons->addWidget(doneButton_);
    auto* column = new QVBoxLayout(this);
    column->addWidget(convertFrame_);
    column->addLayout(buttons);
    convertFrame_->setMinimumWidth(twips(4500));
}

void ConversionsWindow::load() {
    conversionChooser_->clear();
    // Items are added in table order, so list position p is conversion index p + 1.
    for (const ConversionRecord& record : conversions_.table()) {
        conversionChooser_->addItem(record.name);
    }
    conversionChooser_->setCurrentIndex(0);
    inputField_->clear();
    resultLabel_->clear();
}

bool ConversionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inputField_ && event->type() == QEvent::KeyPress) {
        // Returning true swallows the key; false lets the line edit handle it.
        return filterInputKey(static_cast<const QKeyEvent&>(*event));
    }
    return QDialog::eventFilter(watched, event);
}

// Only what makes a number gets typed in: digits, one point and minus signs.
// Keys that type no character (cursor keys, Delete) are left alone.
bool ConversionsWindow::filterInputKey(const QKeyEvent& key) {
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    const bool letter = key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
    // Ctrl+U empties both the input and the result at once.
    if (control && key.key() == Qt::Key_U) {
        inputField_->clear();
        resultLabel_->clear();
        return true;
    }
    if (control && (letter || !key.text().isEmpty())) {
        return true;  // Ctrl+C, Ctrl+V, Ctrl+X and the rest type control characters
    }
    // Backspace and keys with no text go through as editing keys.
    if (key.key() == Qt::Key_Backspace || key.text().isEmpty()) {
        return false;
    }
    const QString typed = key.text();
    // Text of several characters, such as a composed input, is refused whole.
    if (typed.size() != 1) {
        return true;
    }
    const QChar c = typed.front();
    if (c == u'.') {
        // A second point is swallowed: with "1.5" in the field, typing "." returns true.
        return inputField_->text().contains(u'.');
    }
    // Minus is let through anywhere and any number of times; readInputNumber then rejects "5-" or
    // "--5", and recompute clears the result.
    return !((c >= u'0' && c <= u'9') || c == u'-');
}

void ConversionsWindow::recompute() {
    // Pasting through the field's context menu bypasses the key filter, so the text is parsed here
    // in full.
    const std::optional<double> value = readInputNumber(inputField_->text());
    if (!value) {
        // Empty, a lone "-", or pasted text that is not a number.
        resultLabel_->clear();
        return;
    }
    // The chooser's position is 0-based while evaluateConversion counts from 1. An empty chooser
    // gives -1, which becomes index 0 and so the cannot-convert text.
    resultLabel_->setText(
        conversions_.evaluateConversion(*value, conversionChooser_->currentIndex() + 1));
}

void ConversionsWindow::conversionChosen() {
    const QString text = inputField_->text();
    // With no number in the field the result is already empty, cleared by recompute when the text
    // last changed.
    if (!text.isEmpty() && text != u"-") {
        recompute();
    }
}

void ConversionsWindow::copyResult() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Whatever the label shows is copied, the cannot-convert and zero messages included.
    clipboard->clear();
    clipboard->setText(resultLabel_->text());
}

}  // namespace dorvane
