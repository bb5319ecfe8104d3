// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <utility>

#include "alarm/alarmrecord.h"
#include "alarm/alarmviews.h"
#include "alarm/tickerstate.h"
#include "alarm/timezonetweak.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/shutdown.h"
#include "platform/sound.h"
#include "platform/systemtray.h"
#include "storage/settingsstore.h"

namespace dorvane {

inline const QString kAlarmsSection = QStringLiteral("Alarms");

// The platform services the alarm code reaches, injected at start-up.
struct Platform {
    Clock& clock;
    SettingsStore& settings;
    Dialogs& dialogs;
    Shutdown& shutdown;
    Sound& sound;
    SystemTray& tray;
};

// The shared state of the alarm subsystems, one per run, owned by start-up
// and passed by reference, so a test builds a fresh world in one line.
class AlarmWorld {
public:
    explicit AlarmWorld(Platform platform) : platform_(platform) {}
    AlarmWorld(const AlarmWorld&) = delete;
    AlarmWorld& operator=(const AlarmWorld&) = delete;

    // Marks one of the program's own modal boxes as open for as long as it
    // lives: meanwhile reminders wait, tray clicks only beep and a notice
    // stays up. Guards nest; the outermost one closing ends the mark.
    class ModalBoxGuard {
    public:
        explicit ModalBoxGuard(AlarmWorld& world)
            : world_(world), wasOpen_(std::exchange(world.inMessageBox_, true)) {}
        ~ModalBoxGuard() { world_.inMessageBox_ = wasOpen_; }
        ModalBoxGuard(const ModalBoxGuard&) = delete;
        ModalBoxGuard& operator=(const ModalBoxGuard&) = delete;

    private:
        AlarmWorld& world_;
        bool wasOpen_;
    };

    const Platform& platform() const { return platform_; }
    LocalTime now() const { return platform_.clock.now(); }

    // The windows; a world without windows (tests, early start-up) has
    // views that do nothing.
    AlarmViews& views() const { return *views_; }
    void setViews(AlarmViews* views) { views_ = views != nullptr ? views : &noViews_; }

    AlarmTable& table() { return table_; }
    const AlarmTable& table() const { return table_; }
    int alarmCount() const { return table_.count(); }

    TickerState& ticker() { return ticker_; }
    const TickerState& ticker() const { return ticker_; }

    const TimeZoneTweak& tweak() const { return tweak_; }
    void setTweak(TimeZoneTweak tweak) {
        tweak_ = std::move(tweak);
        tableChanged();
    }

    // Told after every change that can move which alarm comes next (a save,
    // a declined review, the tweak), so what follows the table keeps up.
    void setTableWatcher(std::function<void()> watcher) { tableWatcher_ = std::move(watcher); }
    void tableChanged() const {
        if (tableWatcher_) {
            tableWatcher_();
        }
    }

    // Reminders are held back while the alarm editor is open or a deletion
    // asks for confirmation.
    bool suspended() const { return suspended_; }
    void setSuspended(bool suspended) { suspended_ = suspended; }

    bool inMessageBox() const { return inMessageBox_; }
    // Shows one of the program's own modal boxes.
    MessageAnswer messageBox(const MessageBox& box) {
        const ModalBoxGuard guard(*this);
        return platform_.dialogs.show(box);
    }

    const QString& contactAddress() const { return contactAddress_; }
    void setContactAddress(QString address) { contactAddress_ = std::move(address); }
    // Where the five tray pictures are.
    const QString& iconFolder() const { return iconFolder_; }
    void setIconFolder(QString folder) { iconFolder_ = std::move(folder); }

private:
    Platform platform_;
    AlarmViews noViews_;
    AlarmViews* views_ = &noViews_;
    AlarmTable table_;
    TickerState ticker_;
    TimeZoneTweak tweak_;
    std::function<void()> tableWatcher_;
    bool suspended_ = false;
    bool inMessageBox_ = false;
    QString contactAddress_;
    QString iconFolder_;
};

}  // namespace dorvane
