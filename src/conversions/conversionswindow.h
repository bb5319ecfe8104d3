// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvane {

class UnitConversions;

// The conversions window: pick a conversion, type a number, read the result
// as you type. Loaded afresh each time it opens; closing deletes it.
class ConversionsWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ConversionsWindow(UnitConversions& conversions, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void load();
    // The key filter of the input: true when the key is dealt with here.
    bool filterInputKey(const QKeyEvent& key);
    void recompute();
    void conversionChosen();
    void copyResult();

    UnitConversions& conversions_;
    QGroupBox* convertFrame_ = nullptr;
    QComboBox* conversionChooser_ = nullptr;
    QLabel* inputLabel_ = nullptr;
    QLineEdit* inputField_ = nullptr;
    QLabel* resultTitleLabel_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QPushButton* clipboardButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};

}  // namespace dorvane
