#pragma once

#include <QObject>
#include <QPointer>

#include "battery/batterylog.h"

class QWidget;

namespace dorvane {

class BatteryGraphWindow;

// The battery monitor as the program holds it: the log, sampled once a
// minute, and the graph window, loaded when asked for.
class BatteryUtility final : public QObject {
    Q_OBJECT
public:
    // The window, when loaded, belongs to windowParent (so it stays off the
    // taskbar).
    BatteryUtility(const PowerSource& power, const Clock& clock, Dialogs& dialogs,
                   QWidget* windowParent = nullptr);
    ~BatteryUtility() override;

    // Start-up: an empty log.
    void startBatteryLog();
    // Once a minute: one reading, and a fresh drawing if the graph is open.
    void sampleBattery();

    const BatteryLog& log() const { return mon_; }
    // The graph window while it is loaded, else null.
    BatteryGraphWindow* batteryGraphWindow() const;

public slots:
    // The tray menu item: opens the graph, or tells the user why it cannot.
    // Chosen again while the graph is open, it sets the window up again.
    void setup();
    // Opens the graph without asking whether anything has been logged.
    void showGraph();

private:
    BatteryGraphWindow& loadWindow();

    BatteryLog mon_;
    QWidget* windowParent_;
    QPointer<BatteryGraphWindow> batteryGraphWindow_;
};

}  // namespace dorvane
