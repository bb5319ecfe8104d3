#pragma once

#include <QDialog>

#include "gamma/gammaprofiles.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvane {

// The gamma correction window: pick a profile and set it, choose whether
// it is forced at every start-up, capture the display's ramp. Loaded afresh
// each time it is shown; its close box changes nothing.
class GammaWindow final : public QDialog {
    Q_OBJECT
public:
    explicit GammaWindow(GammaProfiles& gammaProfiles, QWidget* parent = nullptr);

    // Load: the profiles as they are on disk now.
    void load();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QLabel* numberLabel(const char* name, const QString& caption, int top);
    QLineEdit* numberBox(const char* name, const QString& caption, int left, int top);
    void FillGammaWindow();
    void fillEmpty();
    void fillProfiles();
    void addSorted(const QString& name);
    void selectStoredChoice();
    void SelectGammaProfile(bool applyNow);
    void showNumbers(const GammaProfileRecord& profile);
    void setNumbersEnabled(bool enabled);
    void setNumbersVisible(bool visible);
    void btnSetClick();
    void btnCaptureClick();

    GammaProfiles& gammaProfiles_;
    QFrame* Shape1;
    QFrame* Line1;
    QLabel* lblInstruct;
    QComboBox* selGamma;
    QCheckBox* chkForce;
    QPushButton* btnSet;
    QPushButton* btnCapture;
    QLabel* lblRed;
    QLabel* lblGreen;
    QLabel* lblBlue;
    QLineEdit* txtRed;
    QLineEdit* txtGreen;
    QLineEdit* txtBlue;
};

}  // namespace dorvane
