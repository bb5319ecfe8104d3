// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platformservices.h"

#include <dlfcn.h>

#include <QDBusConnection>
#include <filesystem>
#include <string>

#include "platform/linux/alarmclockwakeup.h"
#include "platform/linux/gstreameralarmsound.h"
#include "platform/linux/logindsleep.h"
#include "platform/linux/qtdialogs.h"
#include "platform/linux/qtsound.h"
#include "platform/linux/qtsystemtray.h"
#include "platform/linux/sysfspowersource.h"
#include "platform/linux/systemclock.h"
#include "platform/linux/timerfdwakeup.h"
#include "platform/linux/upowerpowersource.h"
#include "platform/wayland/waylandmodule.h"
#include "platform/x11/randrdisplayramp.h"
#include "storage/inisettingsstore.h"

namespace dorvane {

namespace {

// UPower in front of the kernel's power-supply folder it falls back on,
// owned together.
class UPowerOverSysfs final : public PowerSource {
public:
    explicit UPowerOverSysfs(const QDBusConnection& bus) : upower_(supplies_, bus) {}

    PowerStatus query() const override { return upower_.query(); }
    void requestHistory(qint64 seconds, QObject* context,
                        const PowerHistoryHandler& handler) const override {
        upower_.requestHistory(seconds, context, handler);
    }

private:
    SysfsPowerSource supplies_;  // before upower_, which reads it
    UPowerPowerSource upower_;
};

// The links below reach the system bus or the compositor, which the icon
// does not need: each is made at its first use, after the icon has docked.

class DeferredPowerSource final : public PowerSource {
public:
    PowerStatus query() const override { return source().query(); }
    void requestHistory(qint64 seconds, QObject* context,
                        const PowerHistoryHandler& handler) const override {
        source().requestHistory(seconds, context, handler);
    }

private:
    const PowerSource& source() const {
        if (!source_) {
            source_ = std::make_unique<UPowerOverSysfs>(QDBusConnection::systemBus());
        }
        return *source_;
    }
    mutable std::unique_ptr<UPowerOverSysfs> source_;
};

class DeferredSleepWatch final : public SleepWatch {
public:
    void start() override { watch().start(); }
    void readyToSleep() override { watch().readyToSleep(); }
    void holdIdle() override { watch().holdIdle(); }
    void releaseIdle() override {
        if (watch_) {
            watch_->releaseIdle();
        }
    }

private:
    SleepWatch& watch() {
        if (!watch_) {
            watch_ = std::make_unique<LogindSleep>(QDBusConnection::systemBus(),
                                                   QDBusConnection::sessionBus());
            connect(watch_.get(), &SleepWatch::aboutToSleep, this, &SleepWatch::aboutToSleep);
            connect(watch_.get(), &SleepWatch::resumed, this, &SleepWatch::resumed);
        }
        return *watch_;
    }
    std::unique_ptr<SleepWatch> watch_;
};

// The compositor's gamma control, through the module that links
// libwayland-client; null where there is none. The module stays loaded:
// the ramp it makes lives until the program ends.
std::unique_ptr<DisplayRamp> openWaylandRamp(DisplayRamp& toldOfModeChanges) {
    // Without WAYLAND_DISPLAY the library would try "wayland-0", which in an
    // X11 session may be anybody's.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return nullptr;
    }
    // Found beside this module, wherever the program was installed or copied.
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&openWaylandRamp), &self) == 0 ||
        self.dli_fname == nullptr) {
        return nullptr;
    }
    const std::string file =
        (std::filesystem::path(self.dli_fname).parent_path() / waylandmodule::kModuleFile).string();
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto create = library == nullptr ? nullptr
                                     : reinterpret_cast<waylandmodule::CreateDisplayRamp>(
                                           dlsym(library, waylandmodule::kCreateSymbol));
    if (create == nullptr) {
        return nullptr;
    }
    const waylandmodule::ModeChanged modeChanged = [](void* ramp) {
        emit static_cast<DisplayRamp*>(ramp)->displayModeChanged();
    };
    return std::unique_ptr<DisplayRamp>(
        create(waylandmodule::kVersion, modeChanged, &toldOfModeChanges));
}

class DeferredDisplayRamp final : public DisplayRamp {
public:
    int colourDepth() override { return ramp().colourDepth(); }
    bool readRamp(Ramp& ramp) override { return this->ramp().readRamp(ramp); }
    bool setRamp(const Ramp& ramp) override { return this->ramp().setRamp(ramp); }
    QStringList screens() override { return ramp().screens(); }
    bool setScreenRamp(const QString& screen, const Ramp& ramp) override {
        return this->ramp().setScreenRamp(screen, ramp);
    }

private:
    DisplayRamp& ramp() {
        if (!ramp_) {
            // A compositor's own gamma control comes first: under XWayland
            // the RandR ramp reaches no screen.
            ramp_ = openWaylandRamp(*this);
            if (!ramp_) {
                ramp_ = RandrDisplayRamp::create();
                connect(ramp_.get(), &DisplayRamp::displayModeChanged, this,
                        &DisplayRamp::displayModeChanged);
            }
        }
        return *ramp_;
    }
    std::unique_ptr<DisplayRamp> ramp_;
};

}  // namespace

std::unique_ptr<Clock> makeClock() {
    return std::make_unique<SystemClock>();
}

std::unique_ptr<SettingsStore> makeSettingsStore() {
    return std::make_unique<IniSettingsStore>(IniSettingsStore::defaultFilePath());
}

std::unique_ptr<Dialogs> makeDialogs() {
    return std::make_unique<QtDialogs>();
}

std::unique_ptr<Sound> makeSound() {
    return std::make_unique<QtSound>();
}

std::unique_ptr<AlarmSound> makeAlarmSound() {
    return std::make_unique<GStreamerAlarmSound>();
}

std::unique_ptr<SystemTray> makeSystemTray() {
    return std::make_unique<QtSystemTray>();
}

std::unique_ptr<WallClockWakeUp> makeHeartbeatWakeUp() {
    return std::make_unique<TimerFdWakeUp>();
}

std::unique_ptr<MachineWakeUp> makeMachineWakeUp() {
    return std::make_unique<AlarmClockWakeUp>(AlarmClockWakeUp::installedHelperPath());
}

std::unique_ptr<SleepWatch> makeSleepWatch() {
    return std::make_unique<DeferredSleepWatch>();
}

// UPower where it runs, as the desktop's own battery indicator reads.
std::unique_ptr<PowerSource> makePowerSource() {
    return std::make_unique<DeferredPowerSource>();
}

std::unique_ptr<DisplayRamp> makeDisplayRamp() {
    return std::make_unique<DeferredDisplayRamp>();
}

}  // namespace dorvane
