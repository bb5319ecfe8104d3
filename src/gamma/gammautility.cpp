// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamma/gammautility.h"

#include "gamma/gammawindow.h"
#include "widgetsupport/openorraise.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

// GammaServices is built from the references passed in and keeps them as references, so the
// display, settings, dialogs and clock must outlive this utility.
GammaUtility::GammaUtility(DisplayRamp& display, SettingsStore& settings, Dialogs& dialogs,
                           const Clock& clock, const QString& dataFolder, QWidget* windowParent)
    : gammaProfiles_({display, settings, dialogs, clock, dataFolder}), windowParent_(windowParent) {
    // The countdown that looks at the display again runs on second ticks.
    connect(&display, &DisplayRamp::displayModeChanged, this, [this] {
        // The countdown is set before tickNeeded is emitted, so needsTick() already answers true
        // to anyone reacting to the signal.
        gammaProfiles_.displayModeChanged();
        emit tickNeeded();
    });
}

GammaUtility::GammaUtility(const UtilityServices& services, QWidget* windowParent)
    : GammaUtility(services.displayRamp, services.settings, services.ownBoxes, services.clock,
                   services.dataFolder, windowParent) {}

GammaUtility::~GammaUtility() {
    // gammaWindow_ is a QPointer, so a window that already closed and deleted itself leaves it
    // null, and this delete does nothing.
    delete gammaWindow_;
}

Utility::MenuItem GammaUtility::menuItem() const {
    return {.name = u"menu_systray_utils_gamma"_s,
            .caption = QStringLiteral(QT_TRANSLATE_NOOP("UtilitiesMenu", "&Gamma correction..."))};
}

// The switch is read first: with it set, the scan reads nothing and nothing
// is armed.
void GammaUtility::startUp() {
    gammaProfiles_.readFailedSwitch();
    gammaProfiles_.scanGammaProfiles();
    gammaProfiles_.armForcedProfile();
}

GammaWindow* GammaUtility::window() const {
    return gammaWindow_;
}

void GammaUtility::showWindow() {
    // A run with gamma correction switched off opens no window.
    if (gammaProfiles_.gammaDisabled()) {
        return;
    }
    // A new window scans the folder and fills itself through load() before it is handed back.
    openOrRaise(gammaWindow_, [this] {
        auto* window = new GammaWindow(gammaProfiles_, windowParent_);
        window->load();
        return window;
    });
}

}  // namespace dorvane
