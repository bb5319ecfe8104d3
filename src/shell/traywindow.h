// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMenu>
#include <QWidget>

#include "alarm/alarmclock.h"
#include "alarm/deferral.h"
#include "platform/sound.h"
#include "platform/systemtray.h"
#include "utilities/utility.h"

class QAction;

namespace dorvane {

// The hidden main window: never shown to the user, it carries the two popup
// menus and owns the windows that must stay off the taskbar.
class TrayWindow final : public QWidget {
    Q_OBJECT
public:
    TrayWindow(const AlarmClock& clock, Sound& sound, QWidget* parent = nullptr);

    // A click on the tray icon.
    void trayActivated(SystemTray::Button button);

    // Reads "TimeZoneDebug" and shapes the alarm menu by it.
    void applyStartupSwitches(const SettingsStore& settings);
    void showAlarmInfo(bool visible);
    // Appends the utility's item to the Utilities submenu, greyed until
    // utilityStarted; choosing it shows the utility's window.
    void addUtility(Utility& utility);
    // The utility's start-up step has run: its item comes alive unless the
    // utility keeps it greyed.
    void utilityStarted(const Utility& utility);

    // The alarm menu, for the alarm selected in the list.
    void popupAlarmMenu(const QPoint& globalPos, int alarmIndex);
    // Greys what alarm alarmIndex cannot do: only a repeating alarm has a
    // next time to skip.
    void fitAlarmMenuTo(int alarmIndex);
    // "&Wake for important alarms", ticked when the setting is on.
    void setWakeForImportantChecked(bool checked);

    // The tray menu, for tray hosts that draw it themselves.
    QMenu* trayMenu() const { return trayMenu_; }

signals:
    // A left (or middle) click on the icon, or "&Alarms...".
    void alarmListRequested();
    // "A&dd an alarm..." or the alarm menu's "&Add a new alarm...".
    void newAlarmRequested();
    // "&Remind me in": one of its amounts, or "&Other...".
    void timerRequested(int seconds);
    void otherTimerRequested();
    void helpRequested();
    void aboutRequested();
    void exitRequested();
    // The user ticked or unticked "&Wake for important alarms".
    void wakeForImportantToggled(bool on);
    // The alarm menu's commands on the selected alarm.
    void alarmInfoRequested();
    void alarmEditRequested();
    void alarmDeleteRequested();
    void alarmDeferRequested(int minutes, int days);
    void alarmSkipRequested();

private:
    void buildTrayMenu();
    void buildUtilitiesMenu();
    void buildTimerMenu();
    void buildAlarmMenu();
    void buildDeferMenu();
    QMenu* addMenu(const char* name, const QString& title);
    QAction* addItem(QMenu& menu, const char* name, const QString& caption);
    QAction* addSeparator(QMenu& menu, const char* name);

    const AlarmClock& clock_;
    Sound& sound_;

    QMenu* trayMenu_;
    QMenu* utilitiesMenu_;
    QMenu* timerMenu_;
    QMenu* alarmMenu_;
    QMenu* deferMenu_;
    QAction* alarmInfoItem_;
    QAction* alarmInfoSeparator_;
    QAction* skipItem_;
    QAction* wakeForImportantItem_;
    QHash<const Utility*, QAction*> utilityItems_;
};

}  // namespace dorvane
