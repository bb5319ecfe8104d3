// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <vector>

#include "alarm/alarmrecord.h"
#include "alarm/timezonetweak.h"
#include "platform/clock.h"

namespace dorvane {

// The two ways the alarm list groups alarms: by the time the user sees
// (on-screen) or by the local time at which they go off ("Actual time").
enum class TreeForm { OnScreen, Actual };

enum class NodeLevel { Year, Month, Day, Alarm };

// One node of the alarm list, in the order it is added to the tree; a node's
// parent always comes before it.
struct TreeNode {
    NodeLevel level = NodeLevel::Year;
    QString key;
    QString text;
    QString parentKey;  // empty for a year node
};

struct AlarmTreeNodes {
    std::vector<TreeNode> nodes;
    QString todayKey;  // the day node of today's date, empty when none
};

// The indices 1..count ordered by year, month, day, hour and minute of the
// chosen form; alarms at the same minute keep their table order.
std::vector<int> sortedAlarmIndices(const AlarmTable& table, TreeForm form);

// The whole tree for the table, with month and weekday names in locale.
AlarmTreeNodes buildTreeNodes(const AlarmTable& table, const TimeZoneTweak& tweak,
                              const LocalTime& now, TreeForm form, const QLocale& locale);

// The alarm whose key is "alarm_<index>" in the list window; 0 for other keys.
int alarmIndexFromNodeId(const QString& nodeId);

}  // namespace dorvane
