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

void BatteryUtility::startBatteryLog() {
    mon_.startBatteryLog();
}

void BatteryUtility::sampleBattery() {
    if (mon_.sampleBattery() && batteryGraphWindow_ && batteryGraphWindow_->isVisible()) {
        batteryGraphWindow_->drawBatteryGraph();
    }
}

void BatteryUtility::setup() {
    BatteryGraphWindow& window = loadWindow();
    if (mon_.canShowBattery()) {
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
