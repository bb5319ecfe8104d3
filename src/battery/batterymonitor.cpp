/*
 * Forwards start-up and sampling to mon_ and holds the graph window, which loadWindow builds only
 * on first request. After a sample, the window is redrawn only if a reading was logged and the
 * window is loaded and visible. Setup shows the graph when mon_ allows it; otherwise it closes the
 * window and schedules its deletion.
 */
#include "battery/batterymonitor.h"

#include "battery/batterygraphwindow.h"

namespace dorvane {

BatteryMonitor::BatteryMonitor(const PowerSource& power, const Clock& clock, Dialogs& dialogs,
                               QWidget* windowParent)
    : mon_(power, clock, dialogs), windowParent_(windowParent) {}

BatteryMonitor::~BatteryMonitor() {
    delete battstat_.data();
}

BatteryGraphWindow* BatteryMonitor::battstat() const {
    return battstat_.data();
}

void BatteryMonitor::StartBatteryLog() {
    mon_.StartBatteryLog();
}

void BatteryMonitor::SampleBattery() {
    if (mon_.SampleBattery() && battstat_ && battstat_->isVisible()) {
        battstat_->DrawBatteryGraph();
    }
}

void BatteryMonitor::Setup() {
    BatteryGraphWindow& window = loadWindow();
    if (mon_.CanShowBattery()) {
        window.showGraph();
    } else {
        // Never shown, or shown before the battery went: either way unloaded.
        window.close();
        // deleteLater frees the window only once control returns to the event loop, rather than
        // while this call still holds a reference to it.
        window.deleteLater();
    }
}

void BatteryMonitor::showGraph() {
    loadWindow().showGraph();
}

BatteryGraphWindow& BatteryMonitor::loadWindow() {
    if (!battstat_) {
        battstat_ = new BatteryGraphWindow(mon_, windowParent_);
    }
    return *battstat_;
}

}  // namespace dorvane
