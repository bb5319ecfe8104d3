#include "battery/batteryutility.h"

#include "battery/batterygraphwindow.h"

namespace dorvane {

BatteryUtility::BatteryUtility(const PowerSource& power, const Clock& clock, Dialogs& dialogs,
                               QWidget* windowParent)
    : mon_(power, clock, dialogs), windowParent_(windowParent) {}

BatteryUtility::~BatteryUtility() {
    delete batteryGraphWindow_.data();
}

BatteryGraphWindow* BatteryUtility::batteryGraphWindow() const {
    return batteryGraphWindow_.data();
}

void BatteryUtility::StartBatteryLog() {
    mon_.StartBatteryLog();
}

void BatteryUtility::SampleBattery() {
    if (mon_.SampleBattery() && batteryGraphWindow_ && batteryGraphWindow_->isVisible()) {
        batteryGraphWindow_->DrawBatteryGraph();
    }
}

void BatteryUtility::Setup() {
    BatteryGraphWindow& window = loadWindow();
    if (mon_.CanShowBattery()) {
        window.showGraph();
    } else {
        // Never shown, or shown before the battery went: either way unloaded.
        window.close();
        window.deleteLater();
    }
}

void BatteryUtility::showGraph() {
    loadWindow().showGraph();
}

BatteryGraphWindow& BatteryUtility::loadWindow() {
    if (!batteryGraphWindow_) {
        batteryGraphWindow_ = new BatteryGraphWindow(mon_, windowParent_);
    }
    return *batteryGraphWindow_;
}

}  // namespace dorvane
