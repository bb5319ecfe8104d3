// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A recording AlarmViews for the tests: what the alarm code asked of
// the windows, and scripted answers of the reminder window.

#include <QStringList>
#include <deque>
#include <functional>

#include "alarm/alarmviews.h"

namespace dorvane::testsupport {

class RecordingViews final : public AlarmViews {
public:
    bool listVisible() const override { return listShown; }
    void buildAlarmTree() override { ++treeBuilds; }
    void hideList() override {
        listShown = false;
        ++listHides;
    }
    void showListInFront() override {
        listShown = true;
        ++listFronts;
        ++treeBuilds;
    }
    void setActualTimeVisible(bool visible) override { actualTimeVisible = visible; }
    void showNotice(const QString& text) override { notices << text; }
    ReminderAnswer showReminderWindow(const ReminderRequest& request) override {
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

    bool listShown = false;
    bool actualTimeVisible = false;
    int treeBuilds = 0;
    int listHides = 0;
    int listFronts = 0;
    QStringList notices;
    std::vector<ReminderRequest> reminders;
    std::deque<ReminderAnswer> answers;
    std::function<void(const ReminderRequest&)> onReminder;
};

}  // namespace dorvane::testsupport
