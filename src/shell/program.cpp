#include "shell/program.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "alarm/alarmactions.h"
#include "alarm/alarmstore.h"
#include "alarm/missedalarms.h"
#include "alarm/reminder.h"
#include "alarm/ticker.h"
#include "alarm/timezonetweak.h"
#include "alarmwindows/alarmeditordialog.h"
#include "alarmwindows/alarmlistwindow.h"
#include "battery/batteryutility.h"
#include "conversions/conversionsutility.h"
#include "gamma/gammautility.h"
#include "numbers/numbersutility.h"
#include "platform/linux/paths.h"
#include "platform/x11/randrdisplayramp.h"
#include "shell/aboutdialog.h"
#include "shell/noticewindow.h"
#include "shell/programviews.h"
#include "shell/scramble.h"
#include "shell/splash.h"
#include "shell/traycommands.h"
#include "shell/traywindow.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// A tray host may still be starting with the session; Qt picks the tray
// protocol once, so wait a bounded time for one before adding the icon.
constexpr int kTrayHostWaitMs = 10000;

// The program's own message boxes: inMessageBox is set while one is open.
class OwnBoxes final : public Dialogs {
public:
    explicit OwnBoxes(AlarmWorld& world) : world_(world) {}
    MessageAnswer show(const MessageBox& box) override { return world_.messageBox(box); }

private:
    AlarmWorld& world_;
};

}  // namespace

Program::Program(std::function<void()> fontsReady)
    : fontsReady_(std::move(fontsReady)),
      settings_(IniSettingsStore::defaultFilePath()),
      world_(Platform{clock_, settings_, dialogs_, *this, sound_, tray_}) {}

Program::~Program() = default;

bool Program::main() {
    world_.inMessageBox = false;
    if (!instance_.acquire()) {
        refuseSecondCopy();
        return false;
    }
    world_.iconFolder = installedDataFolder();
    showSplash();
    world_.contactAddress = unscramble(scrambledContactAddress());
    supportUrl_ = scrambledSupportUrl();
    helpFile_ = installedDataFolder() + u"/help/index.html"_s;

    createMainWindow();
    trayWindow_->applyStartupSwitches(settings_);
    startGammaCorrection();
    createMessageWindow();
    createAlarmList();
    createNumberConversions();

    readTimeZoneTweak(world_, /*atStartUp=*/true);
    loadAlarms(world_);
    if (const int missed = markOverdue(world_); missed > 0) {
        reviewMissed(world_, missed);
    }
    for (AlarmRecord& alarm : world_.table) {
        alarm.triggered = false;
    }
    startConversions();

    startBatteryMonitor();
    gamma_->scan();
    trayWindow_->enableTicker();
    gamma_->armForcedProfile();
    return true;
}

void Program::refuseSecondCopy() {
    dialogs_.show({.text = instance_.refusal(), .icon = MessageIcon::Stop});
    shutDown();
}

// Shown before the slow steps, so the user sees at once that we start.
void Program::showSplash() {
    if (fontsReady_) {
        fontsReady_();
    }
    splash_ = new Splash(world_.iconFolder);
    splash_->load();
    splash_->repaint();
    QApplication::processEvents();
}

void Program::createMainWindow() {
    trayWindow_ = std::make_unique<TrayWindow>(world_, wakeUp_);
    connect(trayWindow_.get(), &TrayWindow::ticked, this, &Program::tick);
    tickerHooks_ = {.beforeReminder = [this] { trayWindow_->keepTickingUnderneath(); },
                    .everyMinute = [this] { everyMinute(); },
                    .everyTick = [this] { everyTick(); }};
    connect(&tray_, &SystemTray::mouseUp, trayWindow_.get(), &TrayWindow::trayMouseUp);
    // Answered on the next tick, like the other countdowns.
    connect(&tray_, &SystemTray::hostRestarted, this, [this] {
        trayHostRestarted_ = true;
        trayWindow_->setTickEverySecond(true);
    });
    connectTrayMenu();
    tray_.setMenu(trayWindow_->trayMenu());
    waitForTrayHost();
    addTrayIcon(world_);
    trayWindow_->regenerateIcon = 2;
    trayWindow_->hide();
}

void Program::connectTrayMenu() {
    TrayWindow* w = trayWindow_.get();
    connect(w, &TrayWindow::alarmListRequested, this, &Program::displayAlarmList);
    connect(w, &TrayWindow::newAlarmRequested, this, &Program::editNewAlarm);
    connect(w, &TrayWindow::helpRequested, this,
            [this] { openHelp(world_, helpFile_, openWithDesktop); });
    connect(w, &TrayWindow::aboutRequested, this, &Program::showAbout);
    connect(w, &TrayWindow::exitRequested, this, [this] { confirmExit(world_); });
    connect(w, &TrayWindow::utilityRequested, this, &Program::openUtility);
}

// Each utility's window opens from its item of the tray menu.
void Program::openUtility(TrayWindow::Utility utility) {
    switch (utility) {
        case TrayWindow::Utility::Conversions:
            if (conversions_) {
                conversions_->showWindow();
            }
            break;
        case TrayWindow::Utility::NumbersUtility:
            if (numbers_) {
                numbers_->showWindow();
            }
            break;
        case TrayWindow::Utility::BatteryUtility:
            if (battery_) {
                battery_->setup();
            }
            break;
        case TrayWindow::Utility::GammaUtility:
            gamma_->showWindow();
            break;
        default:
            break;
    }
}

// Reads "GammaFailed": a run that found it keeps away from the display ramp
// and leaves the menu item greyed.
void Program::startGammaCorrection() {
    displayRamp_ = RandrDisplayRamp::create();
    ownBoxes_ = std::make_unique<OwnBoxes>(world_);
    gamma_ = std::make_unique<GammaUtility>(*displayRamp_, settings_, *ownBoxes_, clock_,
                                            userDataFolder(), trayWindow_.get());
    if (!gamma_->readFailedSwitch()) {
        trayWindow_->enableUtility(TrayWindow::Utility::GammaUtility);
    }
    // The forced profile's countdown runs on second ticks.
    connect(displayRamp_.get(), &DisplayRamp::displayModeChanged, trayWindow_.get(),
            [this] { trayWindow_->setTickEverySecond(true); });
}

// The notice window lives, hidden, for the whole run; the alarm code reaches
// it and the other windows through the views.
void Program::createMessageWindow() {
    noticeWindow_ = std::make_unique<NoticeWindow>(world_);
    noticeWindow_->hide();
    views_ = std::make_unique<ProgramViews>(*noticeWindow_);
    world_.views = views_.get();
}

// The alarm list lives, hidden, for the whole run; the editor is created
// when first asked for. Both hide on their close boxes until shutdown.
void Program::createAlarmList() {
    alarmListWindow_ = std::make_unique<AlarmListWindow>(world_, [this] { return shuttingDown(); });
    alarmListWindow_->hide();
    AlarmListWindow* list = alarmListWindow_.get();
    connect(list, &AlarmListWindow::newAlarmRequested, this, &Program::editNewAlarm);
    connect(list, &AlarmListWindow::editRequested, this,
            [this](int index) { alarmEditor().editAlarm(index); });
    connect(list, &AlarmListWindow::alarmMenuRequested, trayWindow_.get(),
            &TrayWindow::popupAlarmMenu);
    connect(list, &AlarmListWindow::alarmRemoved, this, [this](int index) {
        if (alarmEditor_) {
            alarmEditor_->alarmRemoved(index);
        }
    });
    views_->setAlarmList(list);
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

// The log starts empty; the first reading comes with the first due check.
void Program::startBatteryMonitor() {
    if (!ownBoxes_) {
        ownBoxes_ = std::make_unique<OwnBoxes>(world_);
    }
    battery_ = std::make_unique<BatteryUtility>(power_, clock_, *ownBoxes_, trayWindow_.get());
    battery_->startBatteryLog();
    trayWindow_->enableUtility(TrayWindow::Utility::BatteryUtility);
    // The number window's hidden way into the graph.
    if (numbers_) {
        connect(numbers_.get(), &NumbersUtility::batteryMonitorRequested, battery_.get(),
                &BatteryUtility::showGraph);
    }
}

AlarmEditorDialog& Program::alarmEditor() {
    if (!alarmEditor_) {
        alarmEditor_ =
            std::make_unique<AlarmEditorDialog>(world_, [this] { return shuttingDown(); });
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
}

void Program::createNumberConversions() {
    numbers_ = std::make_unique<NumbersUtility>(dialogs_, trayWindow_.get());
    trayWindow_->enableUtility(TrayWindow::Utility::NumbersUtility);
}

// The conversions' start-up step, before the battery's and the gamma scan.
void Program::startConversions() {
    conversions_ =
        std::make_unique<ConversionsUtility>(userDataFolder(), dialogs_, trayWindow_.get());
    conversions_->loadConversions();
    trayWindow_->enableUtility(TrayWindow::Utility::Conversions);
}

void Program::displayWithoutList() {
    if (world_.alarmCount() == 0) {
        offerFirstAlarm(world_);  // nothing to create one with yet
    }
}

// About is modeless and loaded afresh after each close; while it is open,
// asking again brings it to the front.
void Program::showAbout() {
    if (!aboutDialog_) {
        aboutDialog_ = new AboutDialog(world_, supportUrl_, openWithDesktop, trayWindow_.get());
    }
    aboutDialog_->show();
    aboutDialog_->raise();
    aboutDialog_->activateWindow();
}

void Program::waitForTrayHost() {
    QElapsedTimer waited;
    waited.start();
    while (!tray_.hostAvailable() && waited.elapsed() < kTrayHostWaitMs) {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void Program::tick() {
    const int pendingBefore = world_.pendingCount;
    alarmTick(world_, tickerHooks_);
    // The due check at second 0 leaves the reminder to the next tick, a whole
    // second late. Bring that first step forward to just after this tick, so
    // the reminder is on screen within milliseconds of its minute; the next
    // tick then finds it open and carries on as usual.
    if (pendingBefore == 0 && world_.pendingCount > 0) {
        QTimer::singleShot(0, this, [this] {
            if (world_.pendingCount > 0) {
                showReminder(world_);
            }
        });
    }
    trayWindow_->setTickEverySecond(tickHasWork());
}

// Whether anything may happen on the next second's tick; when nothing can,
// the heartbeat sleeps until the next minute's due check.
bool Program::tickHasWork() const {
    return alarmTickHasWork(world_) || trayHostRestarted_ || trayWindow_->regenerateIcon > 0 ||
           gamma_->gammaProfiles().gammaCountdown() > 0;
}

// The utilities' share of the due check, taken before the alarms are checked.
void Program::everyMinute() {
    if (battery_) {
        battery_->sampleBattery();
    }
}

// The countdowns, after the alarms' share of each tick: the tray icon's
// first, then the utilities'.
void Program::everyTick() {
    trayIconTick(world_, trayWindow_->regenerateIcon, std::exchange(trayHostRestarted_, false));
    gamma_->everyTick();
}

void Program::shutDown() {
    shutdown_.run({
        .removeTrayIcon = [this] { tray_.setTrayAction(SystemTray::Delete); },
        .closeWindows = [this] { closeEveryWindow(); },
        .anyWindowLeft =
            [] {
                const QWidgetList windows = QApplication::topLevelWidgets();
                return std::any_of(windows.begin(), windows.end(),
                                   [](const QWidget* w) { return w->isVisible(); });
            },
        .reportIncomplete =
            [this] {
                dialogs_.show({.text = u"Incomplete shutdown of Dorvane, please use a task "
                                       u"monitor to verify complete application termination."_s,
                               .title = u"Sorry..."_s,
                               .icon = MessageIcon::Exclamation});
            },
        .terminate =
            [] {
                std::fflush(nullptr);
                // Every save has already been synced to disk; end at once,
                // from wherever we were called, without unwinding nested
                // event loops.
                std::_Exit(0);
            },
    });
}

void Program::closeEveryWindow() {
    if (trayWindow_) {
        trayWindow_->stopTicker();
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        (*it)->close();
    }
}

}  // namespace dorvane
