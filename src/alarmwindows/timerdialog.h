// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace dorvane {

// "Other..." of the tray menu's "Remind me in": a timer's minutes and
// seconds and an optional message.
class TimerDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TimerDialog(QWidget* parent = nullptr);

    int seconds() const;
    QString message() const;

private:
    // OK stays greyed while the duration is zero.
    void fitOkButton();

    QSpinBox* minutes_;
    QSpinBox* seconds_;
    QLineEdit* message_;
    QWidget* okButton_;
};

}  // namespace dorvane
