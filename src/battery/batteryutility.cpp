// SPDX-License-Identifier: GPL-3.0-or-later
#include "battery/batteryutility.h"

#include "battery/batterygraphwindow.h"
#include "widgetsupport/openorraise.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

// Ties a BatteryLog to the program's utility hooks. startUp empties the log and asks the power
// source for history covering the log's span, everyMinute takes a reading, and showWindow opens
// the graph. Both a history answer and a logged reading redraw the window, but only while it is
// loaded and visible. The window is tracked through a QPointer, so it reads as null once deleted,
// and the destructor deletes whatever is still loaded.
BatteryUtility::BatteryUtility(const PowerSource& power, const Clock& clock, Dialogs& dialogs,
                               QWidget* windowParent)
    : power_(power), batteryLog_(power, clock, dialogs), windowParent_(windowParent) {}

BatteryUtility::BatteryUtility(const UtilityServices& services, QWidget* windowParent)
    : BatteryUtility(services.power, services.clock, services.ownBoxes, windowParent) {}

BatteryUtility::~BatteryUtility() {
    delete batteryGraphWindow_.data();
}

BatteryGraphWindow* BatteryUtility::batteryGraphWindow() const {
    return batteryGraphWindow_.data();
}

Utility::MenuItem BatteryUtility::menuItem() const {
    return {.name = u"menu_systray_utils_batt"_s,
            .caption = QStringLiteral(QT_TRANSLATE_NOOP("UtilitiesMenu", "&Battery monitor..."))};
}

void BatteryUtility::startUp() {
    batteryLog_.startBatteryLog();
    // 240 entries of one minute each gives 14,400 seconds, the span the log can show.
    constexpr qint64 kLogSeconds = qint64{BatteryLog::kLogEntries} * 60;
    power_.requestHistory(kLogSeconds, this, [this](const std::vector<PastPowerReading>& readings) {
        // The answer may arrive after readings have been logged; fillFromHistory writes only the
        // entries older than those.
        batteryLog_.fillFromHistory(readings);
        redrawIfVisible();
    });
}

void BatteryUtility::everyMinute() {
    if (batteryLog_.sampleBattery()) {
        redrawIfVisible();
    }
}

void BatteryUtility::redrawIfVisible() {
    if (batteryGraphWindow_ && batteryGraphWindow_->isVisible()) {
        batteryGraphWindow_->drawBatteryGraph();
    }
}

void BatteryUtility::showWindow() {
    if (batteryLog_.canShowBattery()) {
        showRequestedWindow();
    } else if (batteryGraphWindow_) {
        batteryGraphWindow_->close();  // shown before the battery went: unloaded
    }
}

void BatteryUtility::showRequestedWindow() {
    openOrRaise(batteryGraphWindow_, [this] {
        return new BatteryGraphWindow(batteryLog_, windowParent_);
    }).resetView();
}

}  // namespace dorvane
