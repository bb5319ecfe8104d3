#include "program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "alarmcode.h"
#include "alarmstore.h"
#include "missedalarms.h"
#include "mysystray.h"
#include "paths.h"
#include "scramble.h"
#include "ticker.h"
#include "timezonetweak.h"

namespace dorvane {

namespace {

// A tray host may still be starting with the session; Qt picks the tray
// protocol once, so wait a bounded time for one before adding the icon.
constexpr int kTrayHostWaitMs = 10000;

}  // namespace

Program::Program()
    : settings_(IniSettingsStore::defaultFilePath()),
      world_(Platform{clock_, settings_, dialogs_, *this, sound_, tray_}) {}

Program::~Program() = default;

bool Program::Main() {
    world_.inmsgbox = false;
    if (!instance_.acquire()) {
        refuseSecondCopy();
        return false;
    }
    world_.contactaddress = Unscramble(ScrambledContactAddress());
    supporturl_ = ScrambledSupportUrl();
    helpFile_ = installedDataFolder() + u"/help/index.html"_qs;
    world_.iconFolder = installedDataFolder();

    createMainWindow();

    ReadTimeZoneTweak(world_, /*atStartUp=*/true);
    LoadAlarms(world_);
    if (const int missed = MarkOverdue(world_); missed > 0) {
        ReviewMissed(world_, missed);
    }
    for (AlarmRecord& alarm : world_.table) {
        alarm.triggered = false;
    }

    loadConversions();
    startBatterySampler();
    scanGammaProfiles();
    mysystray_->enableTicker();
    if (gammaforce_ && !gammaprofile_.isEmpty()) {
        gammacountdown = 2;
    }
    return true;
}

void Program::refuseSecondCopy() {
    dialogs_.show({.text = u"Dorvane is already running..."_qs, .icon = MessageIcon::Stop});
    ShutDown();
}

void Program::createMainWindow() {
    mysystray_ = std::make_unique<MySysTray>();
    mysystray_->onTick = [this] { tick(); };
    waitForTrayHost();
    addTrayIcon();
    mysystray_->RegenerateIcon = 2;
    mysystray_->hide();
}

void Program::waitForTrayHost() {
    QElapsedTimer waited;
    waited.start();
    while (!QSystemTrayIcon::isSystemTrayAvailable() && waited.elapsed() < kTrayHostWaitMs) {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void Program::addTrayIcon() {
    tray_.setIconFile(world_.iconFolder + u"/alarm.ico"_qs);
    tray_.setSystrayText(kAddTooltip);
    tray_.setTrayAction(SystemTray::Add);
}

void Program::tick() {
    AlarmTick(world_, {.sampleBattery = [this] { sampleBattery(); },
                       .regenerateIconStep = [this] { regenerateIconStep(); },
                       .gammaCountdownStep = [this] { gammaCountdownStep(); }});
}

void Program::regenerateIconStep() {
    if (mysystray_->RegenerateIcon <= 0) {
        return;
    }
    if (--mysystray_->RegenerateIcon == 0) {
        addTrayIcon();
        RefreshTrayIcon(world_, false);
    }
}

void Program::gammaCountdownStep() {
    if (gammacountdown > 0 && --gammacountdown == 0) {
        reapplyForcedProfile();
    }
}

void Program::ShutDown() {
    if (shuttingdown_) {
        return;
    }
    shuttingdown_ = true;
    // Every step runs even when an earlier one failed.
    try {
        tray_.setTrayAction(SystemTray::Delete);
    } catch (...) {
    }
    if (mysystray_) {
        mysystray_->stopTicker();
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        try {
            (*it)->close();
        } catch (...) {
        }
    }
    bool survivor = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        survivor = survivor || window->isVisible();
    }
    if (survivor) {
        dialogs_.show({.text = u"Incomplete shutdown of Dorvane, please use a task monitor to "
                               u"verify complete application termination."_qs,
                       .title = u"Sorry..."_qs,
                       .icon = MessageIcon::Exclamation});
    }
    std::fflush(nullptr);
    // Every save has already been synced to disk; end at once, from wherever
    // we were called, without unwinding nested event loops.
    std::_Exit(0);
}

}  // namespace dorvane
