#pragma once

#include <QObject>
#include <QPointer>

#include "gamma/gammaprofiles.h"

class QWidget;

namespace dorvane {

class GammaWindow;

// The gamma utility as the program sees it: the start-up switch and scan,
// the forced profile's countdown on the ticker, display-mode changes, and
// the window behind the tray menu's "&Gamma correction..." item.
class GammaUtility final : public QObject {
    Q_OBJECT
public:
    // windowParent owns the window while it is open (the hidden main window).
    GammaUtility(DisplayRamp& display, SettingsStore& settings, Dialogs& dialogs,
                 const Clock& clock, const QString& dataFolder, QWidget* windowParent = nullptr);
    ~GammaUtility() override;

    // Start-up: reads "GammaFailed"; true when gamma correction is off for the run.
    bool readFailedSwitch() { return gammaProfiles_.readFailedSwitch(); }
    bool gammaDisabled() const { return gammaProfiles_.gammaDisabled(); }
    // Start-up: the profiles and the stored choice.
    void scan() { gammaProfiles_.scanGammaProfiles(); }
    // Start-up, once the ticker runs.
    void armForcedProfile() { gammaProfiles_.armForcedProfile(); }
    // Every ticker tick.
    void everyTick() { gammaProfiles_.countDown(); }

    GammaProfiles& gammaProfiles() { return gammaProfiles_; }
    // The open window, or null.
    GammaWindow* window() const;

    // The tray menu item: the window, loaded afresh unless it is open.
    void showWindow();

private:
    GammaProfiles gammaProfiles_;
    QWidget* windowParent_;
    QPointer<GammaWindow> gammaWindow_;
};

}  // namespace dorvane
