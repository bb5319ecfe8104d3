// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Records what the alarm clock announced and asked of the windows, and
// answers its reminders from a script, as the program's windows would.

#include <QObject>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "alarm/alarmclock.h"

namespace dorvane::testsupport {

class RecordingViews final : public ReminderPresenter {
public:
    // Becomes the clock's reminder presenter and listens to its signals as
    // the notice window and the alarm list do.
    void watch(AlarmClock& clock) {
        clock.setReminderPresenter(this);
        QObject::connect(&clock, &AlarmClock::notice,
                         [this](const QString& text) { notices << text; });
        QObject::connect(&clock, &AlarmClock::alarmsChanged, [this, &clock] {
            ++changes;
            if (listShown && clock.count() > 0) {
                ++treeBuilds;
            } else if (listShown) {
                listShown = false;
                ++listHides;
            }
        });
        QObject::connect(&clock, &AlarmClock::tweakChanged,
                         [this](bool configured) { actualTimeVisible = configured; });
    }

    ReminderAnswer present(const ReminderRequest& request) override {
        if (request.oldStyle) {
            listShown = true;
            ++listFronts;
        } else if (listShown) {
            listShown = false;
            ++listHides;
        }
        reminders.push_back(request);
        if (onReminder) {
            onReminder(request);
        }
        if (answers.empty()) {
            return {};
        }
        const ReminderAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void withdraw() override { ++withdrawals; }

    bool listShown = false;
    bool actualTimeVisible = false;
    int treeBuilds = 0;
    int listHides = 0;
    int listFronts = 0;
    int changes = 0;  // alarmsChanged() seen
    int withdrawals = 0;
    QStringList notices;
    std::vector<ReminderRequest> reminders;
    std::deque<ReminderAnswer> answers;
    std::function<void(const ReminderRequest&)> onReminder;
};

}  // namespace dorvane::testsupport
