#include "gamma/gammautility.h"

#include "gamma/gammawindow.h"
#include "widgetsupport/twips.h"

namespace dorvane {

GammaUtility::GammaUtility(DisplayRamp& display, SettingsStore& settings, Dialogs& dialogs,
                                 const Clock& clock, const QString& dataFolder,
                                 QWidget* windowParent)
    : gammam_({display, settings, dialogs, clock, dataFolder}), windowParent_(windowParent) {
    connect(&display, &DisplayRamp::displayModeChanged, this,
            [this] { gammam_.displayModeChanged(); });
}

GammaUtility::~GammaUtility() {
    delete gammaf_;
}

GammaWindow* GammaUtility::window() const {
    return gammaf_;
}

void GammaUtility::showWindow() {
    if (gammam_.gammadisabled()) {
        return;
    }
    if (!gammaf_) {
        gammaf_ = new GammaWindow(gammam_, windowParent_);
        gammaf_->load();
        gammaf_->show();
        CentreOnScreen(*gammaf_);
    }
    gammaf_->show();
    gammaf_->raise();
    gammaf_->activateWindow();
}

}  // namespace dorvane
