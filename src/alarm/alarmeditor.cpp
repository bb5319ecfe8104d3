// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/alarmeditor.h"

#include <QCoreApplication>

#include "alarm/alarmtext.h"
#include "alarm/calendar.h"
#include "alarm/deferral.h"
#include "storage/settingsstore.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// Only empty or blank text is refused here; with both fields empty the hour is reported.
QString checkFieldsGiven(const EditorFields& fields) {
    if (fields.hourText.trimmed().isEmpty()) {
        return QCoreApplication::translate("AlarmEditor", "No hour value was specified.");
    }
    if (fields.minuteText.trimmed().isEmpty()) {
        return QCoreApplication::translate("AlarmEditor", "No minutes value was specified.");
    }
    return {};
}

// The hour is checked first, so only its refusal shows when both are out of range.
QString checkHourAndMinute(int hour, int minute) {
    if (hour < 0 || hour > 23) {
        return QCoreApplication::translate("AlarmEditor",
                                           "The hour value must be in the range 0 to 23...");
    }
    if (minute < 0 || minute > 59) {
        return QCoreApplication::translate("AlarmEditor",
                                           "The minute value must be in the range 0 to 59...");
    }
    return {};
}

// Options 0 to 6 map to the Repeat value one higher, so option 0 becomes value 1; an unticked
// repeat box or option -1 gives Repeat::None.
Repeat chosenRepeat(const EditorFields& fields) {
    if (!fields.repeat || fields.repeatOption < 0 || fields.repeatOption > 6) {
        return Repeat::None;
    }
    return static_cast<Repeat>(fields.repeatOption + 1);
}

}  // namespace

EditorVerdict judgeEditorFields(const EditorFields& fields, const TimeZoneTweak& tweak,
                                const LocalTime& now) {
    // An empty field ends the check at once, leaving the alarm at its defaults and pmNotice false.
    if (QString refusal = checkFieldsGiven(fields); !refusal.isEmpty()) {
        EditorVerdict verdict;
        verdict.fieldRefusal = std::move(refusal);
        return verdict;
    }
    // Hour and minute text go through leadingNumber before judgeAlarm checks their ranges.
    return judgeAlarm({.date = fields.date,
                       .hour = leadingNumber(fields.hourText),
                       .minute = leadingNumber(fields.minuteText),
                       .pm = fields.pm,
                       .tweak = fields.tweak,
                       .important = fields.important,
                       .repeat = chosenRepeat(fields),
                       .message = fields.message,
                       .sound = fields.sound,
                       .days = fields.days},
                      tweak, now);
}

EditorVerdict judgeAlarm(const AlarmDraft& draft, const TimeZoneTweak& tweak,
                         const LocalTime& now) {
    EditorVerdict verdict;
    verdict.fieldRefusal = checkHourAndMinute(draft.hour, draft.minute);
    if (!verdict.fieldRefusal.isEmpty()) {
        return verdict;
    }
    int hour = draft.hour;
    // A PM hour of 13 to 23 is kept and only flagged; 1 to 11 gains 12 (3 becomes 15), 12 stays
    // noon, and 0 becomes 12.
    if (draft.pm && hour > 12) {
        verdict.pmNotice = true;
    } else if (draft.pm && hour < 12) {
        hour += 12;
    }
    AlarmRecord& r = verdict.alarm;
    r.display = {draft.date.year(), draft.date.month(), draft.date.day(), hour, draft.minute};

    // The user enters the time of the tweak's place; the alarm goes off at
    // the matching local time, which may fall on the day before or after.
    r.tweak = tweak.enabled() && draft.tweak;
    // r.display and r.tweak are set first because the trigger time is worked out from them.
    r.trigger = tweak.triggerTimeOf(r);
    r.important = draft.important;
    r.repeat = draft.repeat;
    r.message = draft.message.trimmed();
    r.sound = draft.sound;
    std::optional<QString> pastRange;
    // Days are stored only for a daily alarm whose days are limited; the display time is
    // recomputed afterwards, since moving to a chosen day can change the date.
    if (r.repeat == Repeat::Daily && draft.days.limits()) {
        r.days = draft.days;
        // A date that is not one of the days stands for the first one after it.
        pastRange = moveToChosenDay(r, tweak);
        r.display = tweak.displayTimeOf(r);
    }

    // Only the first refusal that applies is reported, in this order: no days, beyond the year
    // range, in the past, empty message.
    if (r.repeat == Repeat::Daily && draft.days.isEmpty()) {
        verdict.refusal = QCoreApplication::translate(
            "AlarmEditor",
            "No day of the week is ticked for this daily alarm; tick at least one day.");
    } else if (pastRange) {
        verdict.refusal =
            QCoreApplication::translate("AlarmEditor", "Dorvane keeps alarms up to the year 2100.");
    } else if (timeReached(now, r.trigger)) {
        verdict.refusal =
            QCoreApplication::translate("AlarmEditor", "You are setting an alarm in the past!");
    } else if (r.message.isEmpty()) {
        verdict.refusal = QCoreApplication::translate(
            "AlarmEditor",
            "You cannot set an alarm without a message, how will you know what the alarm is "
            "for? :-)");
    }
    // A refused verdict still carries the built alarm, and pmNotice can accompany an accepted one.
    return verdict;
}

QString alarmSetNotice(const TimeZoneTweak& tweak, const AlarmRecord& r) {
    return triggerTimeNotice(tweak, r,
                             QCoreApplication::translate("AlarmEditor", "Alarm set for "));
}

ProposedTime proposeNewAlarmTime(const LocalTime& now) {
    // At most 59 + 5 = 64 minutes, so one carry is enough: 23:57 on 31 Dec becomes 00:02 on 1 Jan
    // through addDays.
    ProposedTime proposal{now.date(), now.hour, now.minute + 5};
    if (proposal.minute > 59) {
        proposal.minute -= 60;
        proposal.hour += 1;
        if (proposal.hour > 23) {
            proposal.hour = 0;
            proposal.date = proposal.date.addDays(1);
        }
    }
    return proposal;
}

}  // namespace dorvane
