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
    QGroupBox* convertFrame = nullptr;
    QComboBox* conversionChooser = nullptr;
    QLabel* inputLabel = nullptr;
    QLineEdit* inputField = nullptr;
    QLabel* resultTitleLabel = nullptr;
    QLabel* resultLabel = nullptr;
    QPushButton* clipboardButton = nullptr;
    QPushButton* doneButton = nullptr;
};

}  // namespace dorvane
