// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarmwindows/timerdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "alarm/alarmeditor.h"
#include "alarm/quicktimer.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// A week of minutes: longer waits are alarms, set with a date.
constexpr int kMostMinutes = 7 * 24 * 60;
// The value the minutes box starts from.
constexpr int kDefaultMinutes = 25;

}  // namespace

// Ends by calling fitOkButton once, because valueChanged fires only on later edits and the preset
// 25 minutes would otherwise leave OK and the placeholder unset.
TimerDialog::TimerDialog(QWidget* parent)
    : QDialog(parent),
      minutes_(new QSpinBox(this)),
      seconds_(new QSpinBox(this)),
      message_(new QLineEdit(this)) {
    setObjectName(u"timerdialog"_s);
    setWindowTitle(tr("Remind me in"));
    minutes_->setObjectName(u"timerminutes"_s);
    minutes_->setRange(0, kMostMinutes);
    minutes_->setValue(kDefaultMinutes);
    seconds_->setObjectName(u"timerseconds"_s);
    seconds_->setRange(0, 59);
    message_->setObjectName(u"timermessage"_s);
    // Uses the same message limit as the alarm editor.
    message_->setMaxLength(kEditorMessageLimit);

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Minutes:"), minutes_);
    form->addRow(tr("&Seconds:"), seconds_);
    form->addRow(tr("M&essage:"), message_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton_ = buttons->button(QDialogButtonBox::Ok);
    okButton_->setObjectName(u"timerok"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"timercancel"_s);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(minutes_, &QSpinBox::valueChanged, this, &TimerDialog::fitOkButton);
    connect(seconds_, &QSpinBox::valueChanged, this, &TimerDialog::fitOkButton);
    fitOkButton();
    // The preset is selected, so typing a number replaces the 25 rather than adding to it.
    minutes_->selectAll();
}

int TimerDialog::seconds() const {
    // For example, 2 minutes and 30 seconds gives 150. The largest value, 10080 * 60 + 59 =
    // 604859, fits easily in an int.
    return minutes_->value() * 60 + seconds_->value();
}

QString TimerDialog::message() const {
    return message_->text();
}

// The message a timer gets when none is typed, shown where it would go.
void TimerDialog::fitOkButton() {
    // When both boxes are at zero, OK is disabled and the placeholder is cleared.
    okButton_->setEnabled(seconds() > 0);
    message_->setPlaceholderText(seconds() > 0 ? timerMessage(seconds()) : QString());
}

}  // namespace dorvane
