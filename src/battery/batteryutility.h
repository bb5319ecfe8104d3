// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include "battery/batterylog.h"
#include "utilities/utility.h"
#include "utilities/utilityservices.h"

class QWidget;

namespace dorvane {

class BatteryGraphWindow;

// The battery monitor as the program holds it: the log, sampled once a
// minute, and the graph window, loaded when asked for.
class BatteryUtility final : public Utility {
    Q_OBJECT
public:
    // The window, when loaded, belongs to windowParent (so it stays off the
    // taskbar).
    BatteryUtility(const PowerSource& power, const Clock& clock, Dialogs& dialogs,
                   QWidget* windowParent = nullptr);
    BatteryUtility(const UtilityServices& services, QWidget* windowParent);
    ~BatteryUtility() override;
    Q_DISABLE_COPY_MOVE(BatteryUtility)

    MenuItem menuItem() const override;
    // An empty log, filled from the system's record of the last four hours
    // when it answers; the first reading comes with the first due check.
    void startUp() override;
    // One reading, and a fresh drawing if the graph is open.
    void everyMinute() override;
    // Opens the graph, or tells the user why it cannot. Chosen again while
    // the graph is open, it sets the window up again.
    void showWindow() override;

    // Opens the graph without asking whether anything has been logged.
    void showRequestedWindow() override;
    // The graph window while it is loaded, else null.
    BatteryGraphWindow* batteryGraphWindow() const;

private:
    void redrawIfVisible();

    const PowerSource& power_;
    BatteryLog batteryLog_;
    QWidget* windowParent_;
    QPointer<BatteryGraphWindow> batteryGraphWindow_;
};

}  // namespace dorvane
