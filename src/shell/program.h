#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "alarm/alarmworld.h"
#include "alarm/ticker.h"
#include "platform/linux/inisettingsstore.h"
#include "platform/linux/qtdialogs.h"
#include "platform/linux/qtsound.h"
#include "platform/linux/qtsystemtray.h"
#include "platform/linux/singleinstance.h"
#include "platform/linux/sysfspowersource.h"
#include "platform/linux/systemclock.h"
#include "platform/linux/timerfdwakeup.h"
#include "shell/shutdownsequence.h"
#include "shell/trayicon.h"
#include "shell/traywindow.h"

namespace dorvane {

class AlarmListWindow;
class BatteryUtility;
class DisplayRamp;
class GammaUtility;
class ConversionsUtility;
class NoticeWindow;
class NumbersUtility;
class AboutDialog;
class ProgramViews;
class AlarmEditorDialog;
class Splash;

// The running program: the platform services, the alarm world and the
// windows, started by Main and ended by ShutDown.
class Program final : public QObject, private Shutdown {
    Q_OBJECT
public:
    // fontsReady, if set, waits for what the splash's text needs that is
    // being prepared off the start-up path.
    explicit Program(std::function<void()> fontsReady = {});
    ~Program() override;

    // Runs start-up; false when this copy must not go on (another one runs).
    bool main();
    // Ends the process; returns only when a shutdown is already under way.
    void shutDown() override;

    AlarmWorld& world() { return world_; }
    QtSystemTray& tray() { return tray_; }
    TrayWindow* trayWindow() { return trayWindow_.get(); }
    NoticeWindow* noticeWindow() { return noticeWindow_.get(); }
    AlarmListWindow* alarmListWindow() { return alarmListWindow_.get(); }
    // The alarm editor, created on first use and kept.
    AlarmEditorDialog& alarmEditor();

    // Windows whose close box only hides them really close once this is set.
    bool shuttingDown() const { return shutdown_.started(); }

    // The alarm list's display (tray left click, "&Alarms..."). Until the
    // list window exists it offers to create a first alarm.
    void displayAlarmList();
    // Opens the editor for a new alarm, once the alarm windows exist.
    void editNewAlarm();

private:
    void refuseSecondCopy();
    void closeEveryWindow();
    void showSplash();
    void createMainWindow();
    void connectTrayMenu();
    void createMessageWindow();
    void createAlarmList();
    void startBatteryMonitor();
    void startGammaCorrection();
    void connectAlarmMenu();
    void createNumberConversions();
    void waitForTrayHost();
    void startConversions();
    void displayWithoutList();
    void openUtility(TrayWindow::Utility utility);
    void showAbout();
    void tick();
    bool tickHasWork() const;
    void everyMinute();
    void everyTick();

    std::function<void()> fontsReady_;
    SystemClock clock_;
    IniSettingsStore settings_;
    QtDialogs dialogs_;
    QtSound sound_;
    QtSystemTray tray_;
    TimerFdWakeUp wakeUp_;
    AlarmWorld world_;
    SingleInstance instance_;
    SysfsPowerSource power_;

    ShutdownSequence shutdown_;
    QString supportUrl_;
    QString helpFile_;

    TickerHooks tickerHooks_;
    bool trayHostRestarted_ = false;  // since the last tick
    QPointer<Splash> splash_;
    QPointer<AboutDialog> aboutDialog_;
    std::unique_ptr<TrayWindow> trayWindow_;
    std::unique_ptr<NoticeWindow> noticeWindow_;
    std::unique_ptr<ProgramViews> views_;
    std::unique_ptr<AlarmListWindow> alarmListWindow_;
    std::unique_ptr<AlarmEditorDialog> alarmEditor_;
    std::unique_ptr<NumbersUtility> numbers_;
    std::unique_ptr<DisplayRamp> displayRamp_;
    std::unique_ptr<Dialogs> ownBoxes_;
    std::unique_ptr<GammaUtility> gamma_;
    std::unique_ptr<BatteryUtility> battery_;
    std::unique_ptr<ConversionsUtility> conversions_;
};

}  // namespace dorvane
