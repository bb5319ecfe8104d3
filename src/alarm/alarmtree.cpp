// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/alarmtree.h"

#include <QCoreApplication>

#include "alarm/alarmtext.h"

#include <QDate>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// The date and time one form of the tree groups an alarm by.
const AlarmTime& timeOf(const AlarmRecord& r, TreeForm form) {
    // Actual groups by the trigger time, OnScreen by the display time.
    return form == TreeForm::Actual ? r.trigger : r.display;
}

QString yearKey(const AlarmTime& t) {
    return u"year_"_s + fourDigits(t.year);
}
QString monthKey(const AlarmTime& t) {
    // These keys double as parentKey of the level below, so a month key and the day key's parent
    // must be built by the same functions to match.
    return u"month_"_s + fourDigits(t.year) + twoDigits(t.month);
}
QString dayKey(const AlarmTime& t) {
    return u"day_"_s + fourDigits(t.year) + twoDigits(t.month) + twoDigits(t.day);
}

// "1 alarm", "2 alarms": English has its singular spelled out, since no
// catalogue is loaded for it.
QString alarmCount(int count) {
    // A count of 1 uses its own string; every other count goes through the %n plural form.
    return count == 1 ? QCoreApplication::translate("AlarmTree", "1 alarm")
                      : QCoreApplication::translate("AlarmTree", "%n alarms", nullptr, count);
}

// Actual reads "March, 3 alarms", OnScreen "March  (3 alarms)".
QString monthText(const QLocale& locale, const AlarmTime& t, int count, TreeForm form) {
    const QString name = locale.standaloneMonthName(t.month, QLocale::LongFormat);
    if (form == TreeForm::Actual) {
        return name + u", "_s + alarmCount(count);
    }
    return name + u"  ("_s + alarmCount(count) + u')';
}

QString dayText(const QLocale& locale, const AlarmTime& t, int count, TreeForm form) {
    // QDate's dayOfWeek gives 1 for Monday up to 7, the numbering QLocale::dayName takes.
    const QString weekday =
        locale.dayName(QDate(t.year, t.month, t.day).dayOfWeek(), QLocale::LongFormat);
    const QString day = QString::number(t.day);
    // Actual reads "5 (Tuesday) 2 alarms", OnScreen "5, Tuesday  (2 alarms)"; the day number is
    // not padded.
    if (form == TreeForm::Actual) {
        return day + u" ("_s + weekday + u") "_s + alarmCount(count);
    }
    return day + u", "_s + weekday + u"  ("_s + alarmCount(count) + u')';
}

QString tweakMark(const TimeZoneTweak& tweak, const AlarmRecord& r) {
    // With the tweak off a single space separates time and message; with it on every alarm is
    // marked (A) when tweaked and (L) otherwise.
    if (!tweak.enabled()) {
        return u" "_s;
    }
    return r.tweak ? u" (A) "_s : u" (L) "_s;
}

QString alarmText(const TimeZoneTweak& tweak, const AlarmRecord& r, TreeForm form) {
    const AlarmTime& t = timeOf(r, form);
    // The expired mark appears only in the on-screen form.
    const QString expired = (form == TreeForm::OnScreen && r.expired)
                                ? QCoreApplication::translate("AlarmTree", "(EXPIRED) ")
                                : QString();
    const QString days = dailyDaysText(r);
    // For example "09:05 (L) (daily, Mon-Fri) Wake up".
    return expired + twoDigits(t.hour) + u':' + twoDigits(t.minute) + tweakMark(tweak, r) +
           (days.isEmpty() ? QString() : u'(' + days + u") "_s) + r.trimmedMessage();
}

// How many alarms of the sorted run starting at position share the key.
template <typename SameGroup>
int runLength(const std::vector<AlarmTime>& times, size_t position, SameGroup same) {
    size_t end = position;
    // Sorted times put each group in one contiguous run, so scanning forward until the key changes
    // counts it; the result is at least 1 because times[position] matches itself.
    while (end < times.size() && same(times[position], times[end])) {
        ++end;
    }
    return static_cast<int>(end - position);
}

bool sameMonth(const AlarmTime& a, const AlarmTime& b) {
    return a.year == b.year && a.month == b.month;
}
bool sameDay(const AlarmTime& a, const AlarmTime& b) {
    return sameMonth(a, b) && a.day == b.day;
}

}  // namespace

std::vector<int> sortedAlarmIndices(const AlarmTable& table, TreeForm form) {
    // Indices start at 1 to match AlarmTable::at.
    std::vector<int> order(static_cast<size_t>(table.count()));
    for (int i = 1; i <= table.count(); ++i) {
        order[static_cast<size_t>(i - 1)] = i;
    }
    // One stable sort by the whole minute gives the same order as five stable
    // passes from minute up to year.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return timeOf(table.at(a), form) < timeOf(table.at(b), form);
    });
    return order;
}

AlarmTreeNodes buildTreeNodes(const AlarmTable& table, const TimeZoneTweak& tweak,
                              const LocalTime& now, TreeForm form, const QLocale& locale) {
    const std::vector<int> order = sortedAlarmIndices(table, form);
    // The times are copied in sorted order so runLength can count neighbours without going back
    // through the table.
    std::vector<AlarmTime> times;
    times.reserve(order.size());
    for (int index : order) {
        times.push_back(timeOf(table.at(index), form));
    }

    AlarmTreeNodes tree;
    tree.nodes.reserve(order.size() * 2);
    // 0 marks that no year, month or day node is open yet.
    int year = 0, month = 0, day = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const AlarmTime& t = times[i];
        if (t.year != year) {
            year = t.year;
            // Clearing month and day forces new month and day nodes under a new year, even when
            // the month number repeats.
            month = day = 0;
            tree.nodes.push_back({NodeLevel::Year, yearKey(t), fourDigits(t.year), QString()});
        }
        if (t.month != month) {
            month = t.month;
            // Clearing day makes the same day number in a new month open its own node.
            day = 0;
            // i is the first alarm of its month here, so the run from i covers the whole month.
            const int count = runLength(times, i, sameMonth);
            tree.nodes.push_back(
                {NodeLevel::Month, monthKey(t), monthText(locale, t, count, form), yearKey(t)});
        }
        if (t.day != day) {
            day = t.day;
            const int count = runLength(times, i, sameDay);
            tree.nodes.push_back(
                {NodeLevel::Day, dayKey(t), dayText(locale, t, count, form), monthKey(t)});
            // today is matched against the form's own date, so in the on-screen form it is the
            // display date that must fall on today.
            if (year == now.year && month == now.month && day == now.day) {
                tree.todayKey = dayKey(t);
            }
        }
        const AlarmRecord& r = table.at(order[i]);
        // The key carries the table index, which alarmIndexFromNodeId reads back.
        tree.nodes.push_back({NodeLevel::Alarm, u"alarm_"_s + QString::number(order[i]),
                              alarmText(tweak, r, form), dayKey(t)});
    }
    return tree;
}

int alarmIndexFromNodeId(const QString& nodeId) {
    if (!nodeId.startsWith(u"alarm_"_s)) {
        return 0;
    }
    // 6 is the length of "alarm_"; toInt gives 0 when the rest is not a number, so such keys also
    // yield 0.
    return nodeId.mid(6).toInt();
}

}  // namespace dorvane
