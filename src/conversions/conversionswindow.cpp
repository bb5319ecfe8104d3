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

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

constexpr int kInputLimit = 16;
constexpr qreal kValuePoints = 14.25;

}  // namespace

ConversionsWindow::ConversionsWindow(UnitConversions& conversions, QWidget* parent)
    : QDialog(parent, kDialogWithCloseBox), conversions_(conversions) {
    setObjectName(u"convert"_s);
    setWindowTitle(u"Conversions"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    load();
    inputField->installEventFilter(this);
    connect(inputField, &QLineEdit::textChanged, this, &ConversionsWindow::recompute);
    connect(conversionChooser, &QComboBox::currentIndexChanged, this, &ConversionsWindow::conversionChosen);
    connect(clipboardButton, &QPushButton::clicked, this, &ConversionsWindow::copyResult);
    connect(doneButton, &QPushButton::clicked, this, &QDialog::close);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    CentreOnScreen(*this);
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
    b->setAccessibleName(QString(text).remove(u'&'));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

void ConversionsWindow::buildControls() {
    convertFrame = new QGroupBox(u"Convert..."_s, this);
    convertFrame->setObjectName(u"frmdoconv"_s);
    conversionChooser = new QComboBox(convertFrame);
    conversionChooser->setObjectName(u"selconv"_s);
    conversionChooser->setEditable(false);
    inputLabel = caption(u"lblin"_s, u"Input"_s, convertFrame);
    inputField = new QLineEdit(convertFrame);
    inputField->setObjectName(u"txtinput"_s);
    inputField->setAccessibleName(u"Input"_s);
    inputField->setMaxLength(kInputLimit);
    inputField->setAlignment(Qt::AlignCenter);
    inputField->setFont(ArialFont(kValuePoints));
    inputLabel->setBuddy(inputField);
    resultTitleLabel = caption(u"lblout"_s, u"Result"_s, convertFrame);
    // The result label reads out its text; its caption is the label above it.
    resultLabel = caption(u"lblresult"_s, QString(), convertFrame);
    resultLabel->setAlignment(Qt::AlignCenter);
    resultLabel->setFont(ArialFont(kValuePoints));
    resultLabel->setMinimumHeight(inputField->sizeHint().height());
    resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    clipboardButton = button(u"btnclipboard"_s, u"&Copy result to clipboard"_s, this);
    doneButton = button(u"btndone"_s, u"&Done"_s, this);

    auto* frame = new QVBoxLayout(convertFrame);
    frame->addWidget(conversionChooser);
    frame->addWidget(inputLabel);
    frame->addWidget(inputField);
    frame->addWidget(resultTitleLabel);
    frame->addWidget(resultLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clipboardButton);
    buttons->addWidget(doneButton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(convertFrame);
    column->addLayout(buttons);
    convertFrame->setMinimumWidth(Twips(4500));
}

void ConversionsWindow::load() {
    conversionChooser->clear();
    for (const ConversionRecord& record : conversions_.table()) {
        conversionChooser->addItem(record.name);
    }
    conversionChooser->setCurrentIndex(0);
    inputField->clear();
    resultLabel->clear();
}

bool ConversionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inputField && event->type() == QEvent::KeyPress) {
        return filterInputKey(static_cast<const QKeyEvent&>(*event));
    }
    return QDialog::eventFilter(watched, event);
}

// Only what makes a number gets typed in: digits, one point and minus signs.
// Keys that type no character (cursor keys, Delete) are left alone.
bool ConversionsWindow::filterInputKey(const QKeyEvent& key) {
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    const bool letter = key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
    if (control && key.key() == Qt::Key_U) {
        inputField->clear();
        resultLabel->clear();
        return true;
    }
    if (control && (letter || !key.text().isEmpty())) {
        return true;  // Ctrl+C, Ctrl+V, Ctrl+X and the rest type control characters
    }
    if (key.key() == Qt::Key_Backspace || key.text().isEmpty()) {
        return false;
    }
    const QString typed = key.text();
    if (typed.size() != 1) {
        return true;
    }
    const QChar c = typed.front();
    if (c == u'.') {
        return inputField->text().contains(u'.');
    }
    return !((c >= u'0' && c <= u'9') || c == u'-');
}

void ConversionsWindow::recompute() {
    const std::optional<double> value = ReadInputNumber(inputField->text());
    if (!value) {
        // Empty, a lone "-", or pasted text that is not a number.
        resultLabel->clear();
        return;
    }
    resultLabel->setText(conversions_.EvaluateConversion(*value, conversionChooser->currentIndex() + 1));
}

void ConversionsWindow::conversionChosen() {
    const QString text = inputField->text();
    if (!text.isEmpty() && text != u"-") {
        recompute();
    }
}

void ConversionsWindow::copyResult() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(resultLabel->text());
}

}  // namespace dorvane
