// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "alarm/alarmtext.h"
#include "alarm/importantwakeups.h"
#include "alarm/reminder.h"
#include "alarmwindows/alarmeditordialog.h"
#include "alarmwindows/alarmlistwindow.h"
#include "alarmwindows/timerdialog.h"
#include "remote/dbusservice.h"
#include "remote/remotecontrol.h"
#include "shell/aboutdialog.h"
#include "shell/heartbeat.h"
#include "shell/noticewindow.h"
#include "shell/reminderpresenting.h"
#include "shell/scramble.h"
#include "shell/splash.h"
#include "shell/traycommands.h"
#include "shell/trayicon.h"
#include "shell/traywindow.h"
#include "shell/utilitylist.h"
#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// A tray host may still be starting with the session; Qt picks the tray
// protocol once, so wait a bounded time for one before adding the icon.
constexpr int kTrayHostWaitMs = 10000;

// The program's own message boxes: marked open while one is.
class OwnBoxes final : public Dialogs {
public:
    explicit OwnBoxes(AlarmClock& clock) : clock_(clock) {}
    MessageAnswer show(const MessageBox& box) override { return clock_.messageBox(box); }

private:
    AlarmClock& clock_;
};

// For a program given no way to wake the machine (the tests).
class NeverWakes final : public MachineWakeUp {
public:
    void arm(qint64 /*secondsSinceEpoch*/) override {}
    void disarm() override {}
    QString unavailableReason() override { return {}; }
};

}  // namespace

Program::Program(ProgramServices services)
    : s_(std::move(services)),
      clock_(AlarmServices{s_.clock, s_.settings, s_.dialogs, *this}),
      ownBoxes_(std::make_unique<OwnBoxes>(clock_)) {
    connect(&clock_, &AlarmClock::saveFailed, this, &Program::reportSaveFailure);
}

Program::~Program() = default;

bool Program::main() {
    if (const QString refusal = s_.claimSingleCopy(); !refusal.isEmpty()) {
        refuseSecondCopy(refusal);
        return false;
    }
    showSplash();
    clock_.setContactAddress(unscramble(scrambledContactAddress()));
    supportUrl_ = scrambledSupportUrl();
    helpFile_ = s_.installedDataFolder + u"/help/index.html"_s;

    createMainWindow();
    trayWindow_->applyStartupSwitches(s_.settings);
    createMessageWindow();
    createAlarmList();
    // The rest waits for the event loop's first turn, which sends the icon
    // to the tray host and paints it: nothing below is needed to show it.
    QTimer::singleShot(0, this, &Program::startBehindIcon);
    return true;
}

// The bus name comes first, so a script's call during a start-up box (a
// damaged file, the missed alarms) is told at once that we wait for the user.
void Program::startBehindIcon() {
    startRemoteControl();
    watchImportantAlarms();
    watchSuspends();

    clock_.readTweak(/*atStartUp=*/true);
    clock_.load();
    if (const int missed = clock_.markOverdue(); missed > 0) {
        clock_.reviewMissed(missed);
    }
    clock_.clearTriggered();
    importantWakeUps_->rearm();
    startUtilities();
    heartbeat_->enableTicker();
}

void Program::refuseSecondCopy(const QString& refusal) {
    s_.dialogs.show({.text = refusal, .icon = MessageIcon::Stop});
    shutDown();
}

// Shown before the slow steps, so the user sees at once that we start.
void Program::showSplash() {
    if (s_.fontsReady) {
        s_.fontsReady();
    }
    splash_ = new Splash(s_.installedDataFolder);
    splash_->load();
    splash_->repaint();
    QApplication::processEvents();
}

void Program::createMainWindow() {
    trayWindow_ = std::make_unique<TrayWindow>(clock_, s_.sound);
    trayIcon_ = std::make_unique<TrayIcon>(clock_, s_.tray, s_.installedDataFolder);
    heartbeat_ = std::make_unique<Heartbeat>(s_.wakeUp, this);
    connect(heartbeat_.get(), &Heartbeat::ticked, this, &Program::tick);
    // A reminder's window waits in a nested event loop: the heartbeat must go
    // on ticking underneath.
    connect(&clock_, &AlarmClock::reminderDue, heartbeat_.get(), &Heartbeat::keepTickingUnderneath);
    connect(&clock_, &AlarmClock::minuteStarted, this, &Program::everyMinute);
    connect(&clock_, &AlarmClock::alarmsChanged, this, &Program::prepareAlarmSound);
    connect(&clock_, &AlarmClock::alarmsChanged, this, &Program::armForNextTimer);
    connect(&s_.tray, &SystemTray::activated, trayWindow_.get(), &TrayWindow::trayActivated);
    createUtilities();
    connectTrayMenu();
    s_.tray.setMenu(trayWindow_->trayMenu());
    waitForTrayHost();
    trayIcon_->add();
    trayWindow_->hide();
}

void Program::connectTrayMenu() {
    TrayWindow* w = trayWindow_.get();
    connect(w, &TrayWindow::alarmListRequested, this, &Program::displayAlarmList);
    connect(w, &TrayWindow::newAlarmRequested, this, &Program::editNewAlarm);
    connect(w, &TrayWindow::timerRequested, this, [this](int seconds) { startTimer(seconds, {}); });
    connect(w, &TrayWindow::otherTimerRequested, this, &Program::askForTimer);
    connect(w, &TrayWindow::helpRequested, this, &Program::showHelp);
    connect(w, &TrayWindow::aboutRequested, this, &Program::showAbout);
    connect(w, &TrayWindow::exitRequested, this, &Program::confirmExit);
    connect(w, &TrayWindow::wakeForImportantToggled, this, &Program::setWakeForImportant);
}

// The machine's wake-up follows the earliest important alarm through every
// change of the table, from the load on.
void Program::watchImportantAlarms() {
    if (s_.machineWakeUp == nullptr) {
        neverWakes_ = std::make_unique<NeverWakes>();
    }
    MachineWakeUp& machine = s_.machineWakeUp != nullptr ? *s_.machineWakeUp : *neverWakes_;
    importantWakeUps_ = std::make_unique<ImportantWakeUps>(clock_, s_.settings, machine);
    connect(importantWakeUps_.get(), &ImportantWakeUps::cannotWake, this,
            [this](const QString& text) {
                // Told from inside a change: the box waits until that is done.
                QTimer::singleShot(0, this, [this, text] {
                    clock_.messageBox({.text = text, .icon = MessageIcon::Information});
                });
            });
    trayWindow_->setWakeForImportantChecked(importantWakeUps_->enabled());
}

// Before a suspend the wake-up is armed afresh; after it the due check runs
// at once, so an alarm whose minute passed meanwhile rings within a second.
void Program::watchSuspends() {
    if (s_.sleepWatch == nullptr) {
        return;
    }
    SleepWatch& sleep = *s_.sleepWatch;
    connect(&sleep, &SleepWatch::aboutToSleep, this, [this, &sleep] {
        importantWakeUps_->rearm(/*force=*/true);
        sleep.readyToSleep();
    });
    connect(&sleep, &SleepWatch::resumed, this, [this] {
        if (heartbeat_->tickerEnabled()) {
            tick();
        }
    });
    idleHoldLimit_.setSingleShot(true);
    idleHoldLimit_.setInterval(s_.idleHoldLimit);
    connect(&idleHoldLimit_, &QTimer::timeout, &sleep, &SleepWatch::releaseIdle);
    connect(reminders_.get(), &ReminderPresenting::showing, this, &Program::reminderShowing);
    sleep.start();
}

// While a reminder waits for its answer the machine stays up, for a while.
void Program::reminderShowing(bool open) {
    if (open) {
        s_.sleepWatch->holdIdle();
        idleHoldLimit_.start();
    } else {
        idleHoldLimit_.stop();
        s_.sleepWatch->releaseIdle();
    }
}

void Program::setWakeForImportant(bool on) {
    QString error;
    if (!importantWakeUps_->setEnabled(on, &error)) {
        trayWindow_->setWakeForImportantChecked(!on);
        clock_.messageBox(
            {.text = QStringList{tr("Error while saving settings: "), u"\t"_s + error, QString(),
                                 tr("Please report this to %1").arg(clock_.contactAddress())}
                         .join(kCrLf)});
    }
}

// Every change that could not be saved is told; the clock has already
// undone it, or keeps it to save again later.
void Program::reportSaveFailure(const QString& reason) {
    clock_.messageBox(
        {.text = QStringList{tr("Error while saving alarm data: "), u"\t"_s + reason, QString(),
                             tr("Please report this to %1").arg(clock_.contactAddress())}
                     .join(kCrLf)});
}

// "E&xit Dorvane": asks first. The box stays marked open until the shutdown
// has run: no click may open anything between the answer and the end.
void Program::confirmExit() {
    const AlarmClock::Hold box = clock_.holdForBox();
    const MessageAnswer answer =
        s_.dialogs.show({.text = tr("Are you sure you wish to quit Dorvane?"),
                         .icon = MessageIcon::Question,
                         .buttons = MessageButtons::YesNo,
                         .defaultButton = MessageAnswer::No});
    if (answer == MessageAnswer::Yes) {
        shutDown();
    }
}

void Program::showHelp() {
    if (const QString failure = openHelp(helpFile_, s_.openUrl); !failure.isEmpty()) {
        clock_.messageBox({.text = failure});
    }
}

// Built with the hidden window, their windows' owner, so the tray menu is
// whole before it goes to the tray; each item stays greyed until its
// utility's start-up step has run.
void Program::createUtilities() {
    utilities_ = makeUtilities({.clock = s_.clock,
                                .settings = s_.settings,
                                .dialogs = s_.dialogs,
                                .ownBoxes = *ownBoxes_,
                                .power = s_.power,
                                .displayRamp = s_.displayRamp,
                                .dataFolder = s_.userDataFolder},
                               trayWindow_.get());
    for (const auto& utility : utilities_) {
        trayWindow_->addUtility(*utility);
        connect(utility.get(), &Utility::tickNeeded, heartbeat_.get(),
                [this] { heartbeat_->setTickEverySecond(true); });
    }
}

// The notice window lives, hidden, for the whole run. A notice replaces the
// one on screen: that one goes first.
void Program::createMessageWindow() {
    noticeWindow_ = std::make_unique<NoticeWindow>(clock_);
    noticeWindow_->hide();
    connect(&clock_, &AlarmClock::notice, noticeWindow_.get(), [this](const QString& text) {
        noticeWindow_->withdraw();
        noticeWindow_->showNotice(text);
    });
}

// The alarm list lives, hidden, for the whole run; the editor is created
// when first asked for. Both hide on their close boxes until shutdown.
void Program::createAlarmList() {
    alarmListWindow_ = std::make_unique<AlarmListWindow>(clock_, [this] { return shuttingDown(); });
    alarmListWindow_->hide();
    AlarmListWindow* list = alarmListWindow_.get();
    connect(list, &AlarmListWindow::newAlarmRequested, this, &Program::editNewAlarm);
    connect(list, &AlarmListWindow::editRequested, this,
            [this](int index) { alarmEditor().editAlarm(index); });
    connect(list, &AlarmListWindow::alarmMenuRequested, trayWindow_.get(),
            [this, list](const QPoint& globalPos) {
                trayWindow_->popupAlarmMenu(globalPos, list->selectedIndex());
            });
    connect(list, &AlarmListWindow::quitRequested, this, &Program::shutDown);
    reminders_ = std::make_unique<ReminderPresenting>(s_.dialogs, s_.sound, *list, s_.alarmSound);
    clock_.setReminderPresenter(reminders_.get());
    connectAlarmMenu();
}

void Program::displayAlarmList() {
    if (alarmListWindow_) {
        alarmListWindow_->display();
    } else {
        displayWithoutList();
    }
}

void Program::editNewAlarm() {
    if (alarmListWindow_) {
        alarmEditor().editNewAlarm();
    }
}

AlarmEditorDialog& Program::alarmEditor() {
    if (!alarmEditor_) {
        alarmEditor_ = std::make_unique<AlarmEditorDialog>(
            clock_, [this] { return shuttingDown(); }, nullptr, s_.alarmSound);
    }
    return *alarmEditor_;
}

// Every command of the alarm menu acts on the alarm selected in the list.
void Program::connectAlarmMenu() {
    TrayWindow* w = trayWindow_.get();
    AlarmListWindow* list = alarmListWindow_.get();
    connect(w, &TrayWindow::alarmInfoRequested, list, &AlarmListWindow::informSelected);
    connect(w, &TrayWindow::alarmEditRequested, list, &AlarmListWindow::editSelected);
    connect(w, &TrayWindow::alarmDeleteRequested, list, &AlarmListWindow::deleteSelected);
    connect(w, &TrayWindow::alarmDeferRequested, list, &AlarmListWindow::deferSelected);
    connect(w, &TrayWindow::alarmSkipRequested, list, &AlarmListWindow::skipSelected);
}

// After the alarms are loaded, in the submenu's order; a utility's item
// comes alive once its own step has run.
void Program::startUtilities() {
    for (const auto& utility : utilities_) {
        utility->startUp();
        trayWindow_->utilityStarted(*utility);
    }
}

void Program::displayWithoutList() {
    if (clock_.count() == 0) {
        // Nothing to create one with yet: the answer changes nothing.
        clock_.messageBox({.text = tr("There are no alarms currently set...") + kCrLf + kCrLf +
                                   tr("Would you like to create a new alarm?"),
                           .icon = MessageIcon::Question,
                           .buttons = MessageButtons::YesNo});
    }
}

// About is modeless and loaded afresh after each close; while it is open,
// asking again brings it to the front.
void Program::showAbout() {
    if (!aboutDialog_) {
        aboutDialog_ = new AboutDialog(clock_, s_.installedDataFolder, supportUrl_, s_.openUrl,
                                       trayWindow_.get());
    }
    bringForward(*aboutDialog_);
}

// Requests from outside take the windows' paths.
void Program::startRemoteControl() {
    // The reply to a quit must leave before the process ends.
    constexpr int kQuitDelayMs = 250;
    remote_ = std::make_unique<RemoteControl>(
        clock_, utilities_,
        RemoteHooks{
            .showAlarmList = [this] { displayAlarmList(); },
            .editNewAlarm = [this] { editNewAlarm(); },
            .quit = [this] { QTimer::singleShot(kQuitDelayMs, this, [this] { shutDown(); }); }});
    if (!s_.publishOnSessionBus) {
        return;
    }
    dbusService_ = std::make_unique<DBusService>(*remote_);
    if (const QString problem = dbusService_->publish(QDBusConnection::sessionBus());
        !problem.isEmpty()) {
        // Once start-up is over: the alarms go on, only scripts cannot reach us.
        QTimer::singleShot(0, this, [this, problem] {
            clock_.messageBox(
                {.text = tr("Scripts and other programs cannot reach Dorvane over D-Bus (%1); "
                            "the command line then edits the alarms only while Dorvane is "
                            "closed.")
                             .arg(problem),
                 .icon = MessageIcon::Information});
        });
    }
}

void Program::waitForTrayHost() {
    QElapsedTimer waited;
    waited.start();
    while (!s_.tray.hostAvailable() && waited.elapsed() < kTrayHostWaitMs) {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void Program::tick() {
    const int waitingBefore = clock_.waitingReminders();
    clock_.tick();
    // The due check at second 0 leaves the reminder to the next tick, a whole
    // second late. Bring it forward to just after this tick, so the reminder
    // is on screen within milliseconds of its minute; the next tick then
    // finds it open and carries on as usual.
    if (waitingBefore == 0 && clock_.waitingReminders() > 0) {
        QTimer::singleShot(0, this, [this] {
            if (clock_.waitingReminders() > 0) {
                clock_.showReminder();
            }
        });
    }
    everyTick();
    armForNextTimer();
    heartbeat_->setTickEverySecond(tickHasWork());
}

// The tray menu's timers; the notice of the new time, or a box saying why not.
void Program::startTimer(int seconds, const QString& message) {
    AlarmRequests requests(clock_);
    const RequestReply reply = requests.addTimer({.seconds = seconds, .message = message});
    if (!reply.done) {
        clock_.messageBox({.text = reply.text, .icon = MessageIcon::Exclamation});
    }
}

void Program::askForTimer() {
    TimerDialog dialog(trayWindow_.get());
    int seconds = 0;
    QString message;
    {
        // A box of ours: reminders and requests from outside wait for it.
        const AlarmClock::Hold hold = clock_.holdForBox();
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        seconds = dialog.seconds();
        message = dialog.message();
    }
    startTimer(seconds, message);
}

// A sleeping heartbeat wakes for the next timer's second as well as for
// each minute's due check.
void Program::armForNextTimer() {
    std::optional<qint64> moment;
    if (const std::optional<AlarmTime> next = clock_.nextTimer()) {
        const QDateTime at(QDate(next->year, next->month, next->day),
                           QTime(next->hour, next->minute, next->second));
        if (at.isValid()) {
            moment = at.toMSecsSinceEpoch();
        }
    }
    heartbeat_->setNextTimer(moment);
}

// Whether anything may happen on the next second's tick; when nothing can,
// the heartbeat sleeps until the next minute's due check.
bool Program::tickHasWork() const {
    return clock_.tickHasWork() ||
           std::any_of(utilities_.begin(), utilities_.end(),
                       [](const auto& utility) { return utility->needsTick(); });
}

// The utilities' share of the due check, taken before the alarms are checked.
void Program::everyMinute() {
    // An alarm that came due leaves the choice; sent only when it moved.
    importantWakeUps_->rearm();
    prepareAlarmSound();
    for (const auto& utility : utilities_) {
        utility->everyMinute();
    }
}

// The utilities' countdowns, after the alarms' share of each tick.
void Program::everyTick() {
    for (const auto& utility : utilities_) {
        utility->everyTick();
    }
}

void Program::shutDown() {
    shutdown_.run({
        .removeTrayIcon = [this] { s_.tray.hide(); },
        .closeWindows = [this] { closeEveryWindow(); },
        .anyWindowLeft =
            [] {
                const QWidgetList windows = QApplication::topLevelWidgets();
                return std::any_of(windows.begin(), windows.end(),
                                   [](const QWidget* w) { return w->isVisible(); });
            },
        .reportIncomplete =
            [this] {
                s_.dialogs.show({.text = tr("Incomplete shutdown of Dorvane, please use a task "
                                            "monitor to verify complete application termination."),
                                 .title = tr("Sorry..."),
                                 .icon = MessageIcon::Exclamation});
            },
        .terminate = [this] { s_.endProcess(); },
    });
}

// The player loads ahead of an alarm's own sound, never for nothing: a
// program whose alarms all beep never loads it.
void Program::prepareAlarmSound() {
    if (s_.alarmSound != nullptr && soundDueSoon(clock_.alarms(), clock_.now())) {
        s_.alarmSound->prepare();
    }
}

void Program::closeEveryWindow() {
    if (heartbeat_) {
        heartbeat_->stopTicker();
    }
    if (s_.alarmSound != nullptr) {
        s_.alarmSound->stop();
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    std::for_each(windows.rbegin(), windows.rend(), [](QWidget* window) { window->close(); });
}

}  // namespace dorvane
