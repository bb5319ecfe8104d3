// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "gamma/gammaprofiles.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvane {

// The gamma correction window: pick a profile and set it, on every screen
// or (with more than one) on the screen chosen, choose whether it is forced
// at every start-up, capture the display's ramp. Loaded afresh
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
    void fillGammaWindow();
    void fillEmpty();
    void fillProfiles();
    void fillScreens();
    void makeRoomForScreens();
    QString chosenScreen() const;
    void selectStoredChoice();
    void selectGammaProfile(bool applyNow);
    void showNumbers(const GammaProfileRecord& profile);
    std::array<QWidget*, 6> numberWidgets() const;
    void setNumbersEnabled(bool enabled);
    void setNumbersVisible(bool visible);
    void btnSetClick();
    void btnCaptureClick();

    GammaProfiles& gammaProfiles_;
    QFrame* shape1_;
    QFrame* line1_;
    QLabel* lblInstruct_;
    QComboBox* selGamma_;
    QComboBox* selScreen_ = nullptr;
    QCheckBox* chkForce_;
    QPushButton* btnSet_;
    QPushButton* btnCapture_;
    QLabel* lblRed_;
    QLabel* lblGreen_;
    QLabel* lblBlue_;
    QLineEdit* txtRed_;
    QLineEdit* txtGreen_;
    QLineEdit* txtBlue_;
};

}  // namespace dorvane
