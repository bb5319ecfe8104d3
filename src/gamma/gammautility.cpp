#include "gamma/gammautility.h"

#include "gamma/gammawindow.h"
#include "widgetsupport/twips.h"

namespace dorvane {

GammaUtility::GammaUtility(DisplayRamp& display, SettingsStore& settings, Dialogs& dialogs,
                           const Clock& clock, const QString& dataFolder, QWidget* windowParent)
    : gammaProfiles_({display, settings, dialogs, clock, dataFolder}), windowParent_(windowParent) {
    connect(&display, &DisplayRamp::displayModeChanged, this,
            [this] { gammaProfiles_.displayModeChanged(); });
}

GammaUtility::~GammaUtility() {
    delete gammaWindow_;
}

GammaWindow* GammaUtility::window() const {
    return gammaWindow_;
}

void GammaUtility::showWindow() {
    if (gammaProfiles_.gammaDisabled()) {
        return;
    }
    if (!gammaWindow_) {
        gammaWindow_ = new GammaWindow(gammaProfiles_, windowParent_);
        gammaWindow_->load();
        gammaWindow_->show();
        centreOnScreen(*gammaWindow_);
    }
    gammaWindow_->show();
    gammaWindow_->raise();
    gammaWindow_->activateWindow();
}

}  // namespace dorvane
