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
    txtinput->installEventFilter(this);
    connect(txtinput, &QLineEdit::textChanged, this, &ConversionsWindow::recompute);
    connect(selconv, &QComboBox::currentIndexChanged, this, &ConversionsWindow::conversionChosen);
    connect(btnclipboard, &QPushButton::clicked, this, &ConversionsWindow::copyResult);
    connect(btndone, &QPushButton::clicked, this, &QDialog::close);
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
    frmdoconv = new QGroupBox(u"Convert..."_s, this);
    frmdoconv->setObjectName(u"frmdoconv"_s);
    selconv = new QComboBox(frmdoconv);
    selconv->setObjectName(u"selconv"_s);
    selconv->setEditable(false);
    lblin = caption(u"lblin"_s, u"Input"_s, frmdoconv);
    txtinput = new QLineEdit(frmdoconv);
    txtinput->setObjectName(u"txtinput"_s);
    txtinput->setAccessibleName(u"Input"_s);
    txtinput->setMaxLength(kInputLimit);
    txtinput->setAlignment(Qt::AlignCenter);
    txtinput->setFont(ArialFont(kValuePoints));
    lblin->setBuddy(txtinput);
    lblout = caption(u"lblout"_s, u"Result"_s, frmdoconv);
    // The result label reads out its text; its caption is the label above it.
    lblresult = caption(u"lblresult"_s, QString(), frmdoconv);
    lblresult->setAlignment(Qt::AlignCenter);
    lblresult->setFont(ArialFont(kValuePoints));
    lblresult->setMinimumHeight(txtinput->sizeHint().height());
    lblresult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnclipboard = button(u"btnclipboard"_s, u"&Copy result to clipboard"_s, this);
    btndone = button(u"btndone"_s, u"&Done"_s, this);

    auto* frame = new QVBoxLayout(frmdoconv);
    frame->addWidget(selconv);
    frame->addWidget(lblin);
    frame->addWidget(txtinput);
    frame->addWidget(lblout);
    frame->addWidget(lblresult);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnclipboard);
    buttons->addWidget(btndone);
    auto* column = new QVBoxLayout(this);
    column->addWidget(frmdoconv);
    column->addLayout(buttons);
    frmdoconv->setMinimumWidth(Twips(4500));
}

void ConversionsWindow::load() {
    selconv->clear();
    for (const ConversionRecord& record : conversions_.table()) {
        selconv->addItem(record.name);
    }
    selconv->setCurrentIndex(0);
    txtinput->clear();
    lblresult->clear();
}

bool ConversionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtinput && event->type() == QEvent::KeyPress) {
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
        txtinput->clear();
        lblresult->clear();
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
        return txtinput->text().contains(u'.');
    }
    return !((c >= u'0' && c <= u'9') || c == u'-');
}

void ConversionsWindow::recompute() {
    const std::optional<double> value = ReadInputNumber(txtinput->text());
    if (!value) {
        // Empty, a lone "-", or pasted text that is not a number.
        lblresult->clear();
        return;
    }
    lblresult->setText(conversions_.EvaluateConversion(*value, selconv->currentIndex() + 1));
}

void ConversionsWindow::conversionChosen() {
    const QString text = txtinput->text();
    if (!text.isEmpty() && text != u"-") {
        recompute();
    }
}

void ConversionsWindow::copyResult() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(lblresult->text());
}

}  // namespace dorvane
