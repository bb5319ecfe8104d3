#pragma once

#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "alarm/alarmworld.h"
#include "alarm/deferral.h"

class QAction;

namespace dorvane {

// The hidden main window: never shown to the user, it carries the one-second
// heartbeat, the countdown that re-adds the tray icon and the two popup menus.
class MySysTray final : public QWidget {
    Q_OBJECT
public:
    explicit MySysTray(AlarmWorld& world, QWidget* parent = nullptr);

    // Ticks left until the tray icon is added again; 0 means nothing pending.
    int RegenerateIcon = 0;

    // Called once per second, on the wall clock's second boundary.
    std::function<void()> onTick;
    // A left (or middle) click on the tray icon: the alarm list's display.
    std::function<void()> onDisplay;

    void enableTicker();
    void stopTicker();
    // Called by a tick about to wait in a nested event loop (a reminder):
    // Qt never re-enters the slot of a timer that is still running, so the
    // heartbeat is started afresh and goes on ticking underneath.
    void keepTickingUnderneath();
    bool tickerEnabled() const { return tickerEnabled_; }

    // MouseUp of the tray icon control.
    void trayMouseUp(int button);

    // Reads "TimeZoneDebug" and "GammaFailed" and shapes the menus by them;
    // returns whether gamma correction is off for this run.
    bool applyStartupSwitches(const SettingsStore& settings);
    void showAlarmInfo(bool visible);
    void setGammaDisabled(bool disabled);
    // A utility's window exists: its tray menu item may be used (the gamma
    // item stays greyed in a run that keeps away from the display ramp).
    void enableUtility(QAction* item);

    QMenu menu_systray;
    QAction* menu_systray_alarms;
    QAction* menu_systray_add;
    QAction* menu_systray_sep1;
    QMenu menu_systray_utils;
    QAction* menu_systray_utils_conv;
    QAction* menu_systray_utils_numconv;
    QAction* menu_systray_utils_batt;
    QAction* menu_systray_utils_gamma;
    QAction* menu_systray_sep2;
    QAction* menu_systray_help;
    QAction* menu_systray_about;
    QAction* menu_systray_sep3;
    QAction* menu_systray_exit;

    QMenu menu_alarm;
    QAction* menu_alarm_info;
    QAction* menu_alarm_sep0;
    QAction* menu_alarm_edit;
    QMenu menu_alarm_defer;
    // In the order of kDeferralCommands; each carries its command's name.
    std::array<QAction*, kDeferralCommands.size()> menu_alarm_deferrals{};
    QAction* menu_alarm_defersep1;
    QAction* menu_alarm_defersep2;
    QAction* menu_alarm_sep1;
    QAction* menu_alarm_delete;
    QAction* menu_alarm_sep2;
    QAction* menu_alarm_add;

private:
    void buildSystrayMenu();
    void buildUtilitiesMenu();
    void buildAlarmMenu();
    void buildDeferMenu();
    QAction* addItem(QMenu& menu, const char* name, const QString& caption);
    QAction* addSeparator(QMenu& menu, const char* name);
    void alignTicker();
    void tick();

    AlarmWorld& world_;
    QTimer alarmticker_;
    bool tickerEnabled_ = false;
    bool gammadisabled_ = false;
};

}  // namespace dorvane
