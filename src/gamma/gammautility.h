// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include "gamma/gammaprofiles.h"
#include "utilities/utility.h"
#include "utilities/utilityservices.h"

class QWidget;

namespace dorvane {

class GammaWindow;

// The gamma utility as the program sees it: the start-up switch and scan,
// the forced profile's countdown on the ticker, display-mode changes, and
// the window behind the tray menu's "&Gamma correction..." item.
class GammaUtility final : public Utility {
    Q_OBJECT
public:
    // windowParent owns the window while it is open (the hidden main window).
    GammaUtility(DisplayRamp& display, SettingsStore& settings, Dialogs& dialogs,
                 const Clock& clock, const QString& dataFolder, QWidget* windowParent = nullptr);
    GammaUtility(const UtilityServices& services, QWidget* windowParent);
    ~GammaUtility() override;
    Q_DISABLE_COPY_MOVE(GammaUtility)

    MenuItem menuItem() const override;
    // Greyed for the run when an earlier run left "GammaFailed" behind.
    bool menuEnabled() const override { return !gammaProfiles_.gammaDisabled(); }
    // Reads "GammaFailed", scans the profiles and, when one is forced, arms
    // the countdown that applies it on the second tick.
    void startUp() override;
    void everyTick() override { gammaProfiles_.countDown(); }
    bool needsTick() const override { return gammaProfiles_.gammaCountdown() > 0; }
    // The window, loaded afresh unless it is open.
    void showWindow() override;

    // The open window, or null.
    GammaWindow* window() const;

private:
    GammaProfiles gammaProfiles_;
    QWidget* windowParent_;
    QPointer<GammaWindow> gammaWindow_;
};

}  // namespace dorvane
