// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small fakes of the platform services, so a test builds a whole alarm clock
// in one line and scripts the user's answers.

#include <QMap>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include "alarm/alarmclock.h"
#include "platform/powersource.h"
#include "platform/sound.h"
#include "platform/systemtray.h"
#include "platform/wallclockwakeup.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {

class FakeClock final : public Clock {
public:
    LocalTime now() const override { return LocalTime::fromDateTime(current); }
    void set(int year, int month, int day, int hour, int minute, int second = 0) {
        current = QDateTime(QDate(year, month, day), QTime(hour, minute, second));
    }
    void advanceSeconds(int seconds) { current = current.addSecs(seconds); }

    QDateTime current{QDate(2024, 3, 5), QTime(8, 0)};
};

// An in-memory settings store; failNextCommits makes commits fail like a
// read-only disk would.
class FakeSettings final : public SettingsStore {
public:
    QString get(const QString& section, const QString& key,
                const QString& defaultValue = QString()) const override {
        const auto it = values.find(section + u'/' + key);
        return it == values.end() ? defaultValue : it.value();
    }
    bool contains(const QString& section, const QString& key) const override {
        return values.contains(section + u'/' + key);
    }
    QStringList keys(const QString& section) const override {
        const QString prefix = section + u'/';
        QStringList found;
        for (auto it = values.lowerBound(prefix); it != values.end() && it.key().startsWith(prefix);
             ++it) {
            found << it.key().mid(prefix.size());
        }
        return found;
    }
    QString commit(const SettingsBatch& batch) override {
        ++commits;
        if (onCommit) {
            onCommit();
        }
        if (failCommits) {
            return u"cannot write /fake/Dorvane.ini (permission denied or disk full)"_s;
        }
        for (const auto& step : batch.steps()) {
            if (const auto* s = std::get_if<SettingsBatch::Set>(&step)) {
                values[s->section + u'/' + s->key] = s->value;
            } else if (const auto* k = std::get_if<SettingsBatch::RemoveKey>(&step)) {
                values.remove(k->section + u'/' + k->key);
            } else if (const auto* sec = std::get_if<SettingsBatch::RemoveSection>(&step)) {
                const QString prefix = sec->section + u'/';
                for (auto it = values.begin(); it != values.end();) {
                    it = it.key().startsWith(prefix) ? values.erase(it) : std::next(it);
                }
            }
        }
        return {};
    }
    void put(const QString& section, const QString& key, const QString& value) {
        values[section + u'/' + key] = value;
    }

    QMap<QString, QString> values;
    bool failCommits = false;
    int commits = 0;
    std::function<void()> onCommit;  // runs as a save starts, e.g. a slow disk
};

// Records every box and answers from a queue (Ok, or No for a Yes/No box,
// when the queue is empty). Each record also notes whether the clock had a box
// of ours marked open while it showed.
class FakeDialogs final : public Dialogs {
public:
    struct Shown {
        MessageBox box;
        bool inMessageBox = false;
    };

    MessageAnswer show(const MessageBox& box) override {
        shown.push_back({box, boxOpen && boxOpen()});
        if (onShow) {
            onShow(box);
        }
        if (!answers.empty()) {
            const MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return box.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    QStringList texts() const {
        QStringList list;
        for (const Shown& s : shown) {
            list << s.box.text;
        }
        return list;
    }

    std::vector<Shown> shown;
    std::deque<MessageAnswer> answers;
    std::function<void(const MessageBox&)> onShow;
    // Whether the alarm clock knows a box of ours is open; set by whoever
    // wires one (a function, so that fakes without an alarm clock need none).
    std::function<bool()> boxOpen;
};

// The real shutdown never returns; this one throws so a test sees the call
// and the code after it does not run.
struct ShutdownCalled : std::runtime_error {
    ShutdownCalled() : std::runtime_error("ShutDown called") {}
};

class FakeShutdown final : public Shutdown {
public:
    void shutDown() override {
        ++calls;
        throw ShutdownCalled();
    }
    int calls = 0;
};

class FakeSound final : public Sound {
public:
    void beepDefault() override { ++defaultBeeps; }
    void beepExclamation() override { ++exclamationBeeps; }
    void beepReminder(bool important) override {
        ++(important ? importantReminderBeeps : reminderBeeps);
    }
    int defaultBeeps = 0;
    int exclamationBeeps = 0;
    int reminderBeeps = 0;
    int importantReminderBeeps = 0;
};

// Keeps what the program set and logs each change in order, as
// "icon <file name>", "tip <text>", "show" and "hide".
class FakeTray final : public SystemTray {
public:
    void setIcon(const QString& file) override {
        iconFile = file;
        changes << u"icon "_s + iconName();
    }
    void setToolTip(const QString& text) override {
        toolTip = text;
        changes << u"tip "_s + text;
    }
    void show() override {
        shown = true;
        changes << u"show"_s;
    }
    void hide() override {
        shown = false;
        changes << u"hide"_s;
    }
    bool hostAvailable() const override { return hostUp; }
    void setMenu(QMenu* m) override { menu = m; }
    QString iconName() const { return iconFile.section(u'/', -1); }

    QString iconFile, toolTip;
    bool shown = false;
    bool hostUp = true;
    QMenu* menu = nullptr;
    QStringList changes;
};

// A power status set by the test; counts the queries.
class FakePowerSource final : public PowerSource {
public:
    PowerStatus query() const override {
        ++queries;
        return status;
    }
    // Keeps the history request; the test answers it through historyHandler.
    void requestHistory(qint64 seconds, QObject* /*context*/,
                        const PowerHistoryHandler& handler) const override {
        historySeconds = seconds;
        historyHandler = handler;
    }
    PowerStatus status{.line = LineStatus::Offline, .noBattery = false, .percent = 87};
    mutable int queries = 0;
    mutable qint64 historySeconds = 0;
    mutable PowerHistoryHandler historyHandler;
};

// The heartbeat's minute sleep: records the moment asked for.
class FakeWakeUp final : public WallClockWakeUp {
public:
    void wakeAt(qint64 msecsSinceEpoch) override { armedAt = msecsSinceEpoch; }
    void cancel() override { armedAt = -1; }
    qint64 armedAt = -1;  // -1: not armed
};

// Every fake and an alarm clock wired to them.
struct FakePlatform {
    FakeClock clock;
    FakeSettings settings;
    FakeDialogs dialogs;
    FakeShutdown shutdown;
    FakeSound sound;
    FakeTray tray;
    FakeWakeUp wakeUp;
    AlarmClock alarms{AlarmServices{clock, settings, dialogs, shutdown}};

    FakePlatform() {
        dialogs.boxOpen = [this] { return alarms.boxOpen(); };
        alarms.setContactAddress(u"support@dorvane.example"_s);
    }

    // A plain one-off alarm with equal trigger and display times, put in the
    // table as a loaded one would be (unsaved); returns its index.
    int addAlarm(int year, int month, int day, int hour, int minute,
                 const QString& message = u"Dentist"_s, Repeat repeat = Repeat::None) {
        AlarmRecord alarm;
        alarm.trigger = {year, month, day, hour, minute};
        alarm.display = alarm.trigger;
        alarm.message = message;
        alarm.repeat = repeat;
        return addRecord(alarm);
    }
    int addRecord(AlarmRecord alarm) {
        AlarmTable table = alarms.alarms();
        alarm.id = table.count() + 1;
        const int index = table.append(alarm);
        alarms.adopt(std::move(table));
        return index;
    }
    // Changes alarm index in memory only, as a fixture.
    template <typename Change>
    void change(int index, Change how) {
        AlarmTable table = alarms.alarms();
        how(table.at(index));
        alarms.adopt(std::move(table));
    }
    const AlarmRecord& alarm(int index) const { return alarms.alarm(index); }
};

}  // namespace dorvane::testsupport
