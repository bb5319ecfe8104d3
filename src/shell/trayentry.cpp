// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/trayentry.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/linux/applicationid.h"
#include "platform/linux/fontwarmup.h"
#include "platform/linux/paths.h"
#include "platform/linux/singleinstance.h"
#include "platform/linux/translations.h"
#include "shell/platformservices.h"
#include "shell/program.h"

namespace dorvane {
namespace {

// Every save has already been synced to disk: end at once, from wherever we
// were called, without unwinding nested event loops.
[[noreturn]] void endProcess() {
    std::fflush(nullptr);
    std::_Exit(0);
}

// A command line holds the lock only while it edits the alarms, which takes
// seconds for a big table: a start waits for it. A running program's lock
// refuses at once.
QString claimSingleCopy(SingleInstance& instance) {
    constexpr int kCommandLinePatienceMs = 30000;
    constexpr unsigned long kRetryMs = 20;
    const QDeadlineTimer deadline(kCommandLinePatienceMs);
    for (;;) {
        const LockState state = instance.acquire();
        if (state == LockState::Acquired) {
            return {};
        }
        if (state != LockState::HeldByCommandLine || deadline.hasExpired()) {
            return instance.refusal();
        }
        QThread::msleep(kRetryMs);
    }
}

// The program over the real services, which outlive it.
int run(FontWarmUp& fonts) {
    const std::unique_ptr<Clock> clock = makeClock();
    const std::unique_ptr<SettingsStore> settings = makeSettingsStore();
    const std::unique_ptr<Dialogs> dialogs = makeDialogs();
    const std::unique_ptr<Sound> sound = makeSound();
    const std::unique_ptr<AlarmSound> alarmSound = makeAlarmSound();
    const std::unique_ptr<SystemTray> tray = makeSystemTray();
    const std::unique_ptr<WallClockWakeUp> wakeUp = makeHeartbeatWakeUp();
    const std::unique_ptr<MachineWakeUp> machineWakeUp = makeMachineWakeUp();
    const std::unique_ptr<SleepWatch> sleepWatch = makeSleepWatch();
    SingleInstance instance;
    const std::unique_ptr<PowerSource> power = makePowerSource();
    const std::unique_ptr<DisplayRamp> displayRamp = makeDisplayRamp();

    Program program({.clock = *clock,
                     .settings = *settings,
                     .dialogs = *dialogs,
                     .sound = *sound,
                     .tray = *tray,
                     .wakeUp = *wakeUp,
                     .power = *power,
                     .displayRamp = *displayRamp,
                     .claimSingleCopy = [&instance] { return claimSingleCopy(instance); },
                     .installedDataFolder = installedDataFolder(),
                     .userDataFolder = userDataFolder(),
                     .openUrl = openWithDesktop,
                     .endProcess = endProcess,
                     .fontsReady = [&fonts] { fonts.wait(); },
                     .publishOnSessionBus = true,
                     .machineWakeUp = machineWakeUp.get(),
                     .sleepWatch = sleepWatch.get(),
                     .alarmSound = alarmSound.get()});
    if (!program.main()) {
        return 0;
    }
    return QApplication::exec();
}

}  // namespace
}  // namespace dorvane

extern "C" __attribute__((visibility("default"))) int dorvaneTrayMain(int argc, char* argv[]) {
    dorvane::FontWarmUp fonts;
    QApplication app(argc, argv);
    // Before any window or text is made; nothing at all is loaded for English.
    dorvane::installTranslations(dorvane::userLanguages(), dorvane::translationsFolder());
    QApplication::setApplicationName(QStringLiteral("Dorvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Dorvane"));
    // The desktop entry's name: Wayland compositors and taskbars match
    // windows to the entry and its icon by it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(dorvane::kApplicationId));
    QApplication::setQuitOnLastWindowClosed(false);
    return dorvane::run(fonts);
}
