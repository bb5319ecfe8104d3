#pragma once

#include <QString>

#include "alarm/alarmrecord.h"
#include "alarm/alarmviews.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/settingsstore.h"
#include "platform/shutdown.h"
#include "platform/sound.h"
#include "platform/systemtray.h"

namespace dorvane {

inline const QString kSettingsSection = QStringLiteral("Settings");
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

// The time-zone tweak as read from the settings.
struct TimeZoneTweak {
    bool enabled = false;
    int hours = 0;
    QString caption = QStringLiteral("<timezone>");
};

// The shared state of the alarm subsystems, one per run, owned by start-up
// and passed by reference, so a test builds a fresh world in one line.
class AlarmWorld {
public:
    explicit AlarmWorld(Platform platform) : platform(platform) {}

    Platform platform;
    AlarmViews* views = &noViews_;

    AlarmTable table;
    bool suspend = false;
    bool inMessageBox = false;
    int pendingCount = 0;
    TimeZoneTweak tweak;
    int lastCheckMinute = 0;
    int lastCheckHour = 0;
    // The local wall-clock minute of the previous tick as a running count,
    // so a tick sees the clock jump forward past a minute; -1 before the first.
    qint64 lastTickMinute = -1;

    QString contactAddress;
    QString iconFolder;  // where the five tray pictures are

    int alarmCount() const { return table.count(); }
    LocalTime now() const { return platform.clock.now(); }

    // One of the program's own modal boxes: inMessageBox is set while it is open.
    MessageAnswer messageBox(const MessageBox& box) {
        inMessageBox = true;
        const MessageAnswer answer = platform.dialogs.show(box);
        inMessageBox = false;
        return answer;
    }

private:
    AlarmViews noViews_;
};

}  // namespace dorvane
