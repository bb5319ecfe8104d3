// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

#include "alarm/alarmclock.h"
#include "shell/programservices.h"
#include "shell/shutdownsequence.h"

namespace dorvane {

class AboutDialog;
class AlarmEditorDialog;
class AlarmListWindow;
class DBusService;
class Heartbeat;
class ImportantWakeUps;
class NoticeWindow;
class ReminderPresenting;
class RemoteControl;
class Splash;
class TrayIcon;
class TrayWindow;
class Utility;

// The running program: the alarm clock, the windows and the utilities over
// the services it is given, started by main() and ended by shutDown().
class Program final : public QObject, private Shutdown {
    Q_OBJECT
public:
    explicit Program(ProgramServices services);
    ~Program() override;
    Q_DISABLE_COPY_MOVE(Program)

    // Runs start-up; false when this copy must not go on (another one runs).
    bool main();
    // Ends the process; returns only when a shutdown is already under way.
    void shutDown() override;

private:
    void refuseSecondCopy(const QString& refusal);
    void startBehindIcon();
    void closeEveryWindow();
    void showSplash();
    void createMainWindow();
    void createUtilities();
    void connectTrayMenu();
    void createMessageWindow();
    void createAlarmList();
    void connectAlarmMenu();
    void waitForTrayHost();
    void startUtilities();
    void watchImportantAlarms();
    void setWakeForImportant(bool on);
    void watchSuspends();
    void reminderShowing(bool open);
    void reportSaveFailure(const QString& reason);
    void confirmExit();
    void showHelp();
    void displayAlarmList();
    void displayWithoutList();
    void editNewAlarm();
    void startTimer(int seconds, const QString& message);
    void askForTimer();
    // The alarm editor, created on first use and kept.
    AlarmEditorDialog& alarmEditor();
    // Windows whose close box only hides them really close once this is set.
    bool shuttingDown() const { return shutdown_.started(); }
    void showAbout();
    void startRemoteControl();
    void tick();
    bool tickHasWork() const;
    void armForNextTimer();
    void everyMinute();
    void prepareAlarmSound();
    void everyTick();

    ProgramServices s_;
    AlarmClock clock_;
    // The program's own boxes: nothing may open over them.
    std::unique_ptr<Dialogs> ownBoxes_;

    ShutdownSequence shutdown_;
    QString supportUrl_;
    QString helpFile_;

    QPointer<Splash> splash_;
    QPointer<AboutDialog> aboutDialog_;
    std::unique_ptr<TrayWindow> trayWindow_;
    std::unique_ptr<TrayIcon> trayIcon_;
    std::unique_ptr<Heartbeat> heartbeat_;
    std::unique_ptr<NoticeWindow> noticeWindow_;
    std::unique_ptr<ReminderPresenting> reminders_;
    std::unique_ptr<AlarmListWindow> alarmListWindow_;
    std::unique_ptr<AlarmEditorDialog> alarmEditor_;
    std::unique_ptr<MachineWakeUp> neverWakes_;  // when given no way to wake
    std::unique_ptr<ImportantWakeUps> importantWakeUps_;
    // Lets the idle hold of an unanswered reminder go after a while.
    QTimer idleHoldLimit_;
    // In the order of the tray menu's Utilities submenu.
    std::vector<std::unique_ptr<Utility>> utilities_;
    // After the utilities, which it uses.
    std::unique_ptr<RemoteControl> remote_;
    std::unique_ptr<DBusService> dbusService_;
};

}  // namespace dorvane
