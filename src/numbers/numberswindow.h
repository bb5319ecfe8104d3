// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "numbers/numberfields.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvane {

// The number conversions window: five fields, one per form of a number;
// typing into one fills in the other four. Loaded afresh each time it is
// opened (it deletes itself when closed).
class NumbersWindow final : public QDialog {
    Q_OBJECT
public:
    explicit NumbersWindow(Dialogs& dialogs, QWidget* parent = nullptr);

    // Empties the fields and puts the cursor in the denary field.
    void load();

signals:
    // "&Done" was pressed with the battery window's key in the hex field.
    void batteryMonitorRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QLineEdit* addRow(NumberField field, const QString& name, const QString& caption,
                      const QString& labelName, int maxLength);
    QLineEdit* edit(NumberField field) const { return edits_.at(static_cast<size_t>(field)); }
    void showText(NumberField field);
    void showColour(NumberField field);
    void keyPressed(NumberField field, char16_t code);
    void doneClicked();

    NumberFields fields_;
    std::array<QLineEdit*, kNumberFields.size()> edits_{};
    std::array<int, kNumberFields.size()> maxLengths_{};
    QGroupBox* numbersFrame_;
    QLabel* instructionLabel_;
    QPushButton* doneButton_;
};

}  // namespace dorvane
