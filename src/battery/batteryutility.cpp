// SPDX-License-Identifier: GPL-3.0-or-later
#include "battery/batteryutility.h"

#include "battery/batterygraphwindow.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

BatteryUtility::BatteryUtility(const PowerSource& power, const Clock& clock, Dialogs& dialogs,
                               QWidget* windowParent)
    : power_(power), mon_(power, clock, dialogs), windowParent_(windowParent) {}

BatteryUtility::~BatteryUtility() {
    delete batteryGraphWindow_.data();
}

BatteryGraphWindow* BatteryUtility::batteryGraphWindow() const {
    return batteryGraphWindow_.data();
}

Utility::MenuItem BatteryUtility::menuItem() const {
    return {.name = u"menu_systray_utils_batt"_s, .caption = u"&Battery monitor..."_s};
}

void BatteryUtility::startUp() {
    mon_.startBatteryLog();
    constexpr qint64 kLogSeconds = qint64{BatteryLog::kLogEntries} * 60;
    power_.requestHistory(kLogSeconds, this, [this](const std::vector<PastPowerReading>& readings) {
        mon_.fillFromHistory(readings);
        redrawIfVisible();
    });
}

void BatteryUtility::everyMinute() {
    if (mon_.sampleBattery()) {
        redrawIfVisible();
    }
}

void BatteryUtility::redrawIfVisible() {
    if (batteryGraphWindow_ && batteryGraphWindow_->isVisible()) {
        batteryGraphWindow_->drawBatteryGraph();
    }
}

void BatteryUtility::showWindow() {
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
