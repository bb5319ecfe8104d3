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
    void setChosenProfile();
    void captureDisplayProfile();

    GammaProfiles& gammaProfiles_;
    QFrame* captureBand_;
    QFrame* captureBandEdge_;
    QLabel* instructionLabel_;
    QComboBox* profileChooser_;
    QComboBox* screenChooser_ = nullptr;
    QCheckBox* forceBox_;
    QPushButton* setButton_;
    QPushButton* captureButton_;
    QLabel* redLabel_;
    QLabel* greenLabel_;
    QLabel* blueLabel_;
    QLineEdit* redNumber_;
    QLineEdit* greenNumber_;
    QLineEdit* blueNumber_;
};

}  // namespace dorvane
