// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/missedalarms.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

#include "alarm/alarmclock.h"
#include "alarm/alarmtext.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// How many characters of a message the review shows before "[...]".
constexpr int kShownMessageLength = 32;

QString reviewQuestion(int n) {
    if (n == 1) {
        // One alarm gets fixed singular sentences; more use the %n plural form.
        return QStringList{
            QCoreApplication::translate("MissedAlarms", "You have 1 missed alarm."), QString(),
            QCoreApplication::translate("MissedAlarms", "Would you like to review it now?")}
            .join(kCrLf);
    }
    return QStringList{
        QCoreApplication::translate("MissedAlarms", "You have %n missed alarms.", nullptr, n),
        QString(),
        QCoreApplication::translate("MissedAlarms", "Would you like to review them now?")}
        .join(kCrLf);
}

}  // namespace

QString missedAlarmDescription(const AlarmRecord& a) {
    // Cut first, then trimmed; the "[...]" test measures the whole trimmed message, so spaces
    // after the cut do not add a marker.
    QString begins = a.message.left(kShownMessageLength).trimmed();
    if (a.trimmedMessage().size() > kShownMessageLength) {
        begins += u"[...]"_s;
    }
    return QStringList{QCoreApplication::translate("MissedAlarms", "Alarm set for %1, at %2.")
                           .arg(slashedDate(a.trigger.year, a.trigger.month, a.trigger.day),
                                twoDigits(a.trigger.hour) + u':' + twoDigits(a.trigger.minute)),
                       QString(),
                       QCoreApplication::translate("MissedAlarms", "The message begins:"),
                       u"\t"_s + begins}
        .join(kCrLf);
}

// One question first: declining settles every alarm at once, while accepting walks each triggered
// alarm, advancing a repeating one and offering to delete a one-off. The Batch lives for the whole
// review.
void AlarmClock::reviewMissed(int n) {
    const Batch batch(*this);
    // Sized count() + 1 so table indexes, which run from 1, index it directly; slot 0 stays
    // unused.
    std::vector<bool> marked(static_cast<size_t>(count()) + 1, false);
    setWaiting(n);

    const MessageAnswer review = messageBox({.text = reviewQuestion(n),
                                             .icon = MessageIcon::Question,
                                             .buttons = MessageButtons::YesNo,
                                             .defaultButton = MessageAnswer::Yes,
                                             .setForeground = true});
    if (review != MessageAnswer::Yes) {
        for (AlarmRecord& alarm : table_) {
            // expired copies triggered, so every missed alarm becomes expired and every other
            // alarm loses its expired mark.
            alarm.expired = alarm.triggered;
        }
        touch();
        setWaiting(0);
        return;
    }

    for (int i = 1; i <= count(); ++i) {
        const AlarmRecord& alarm = table_.at(i);
        if (!alarm.triggered) {
            continue;
        }
        const QString description = missedAlarmDescription(alarm);
        if (alarm.repeat != Repeat::None) {
            messageBox(
                {.text = description + kCrLf + kCrLf +
                         QCoreApplication::translate("MissedAlarms", "Setting next repeat time.")});
            // The step's outcome is discarded on purpose.
            static_cast<void>(advanceRepeat(i));
        } else {
            const MessageAnswer remove = messageBox(
                {.text = description + kCrLf + kCrLf +
                         QCoreApplication::translate(
                             "MissedAlarms", "Would you like to delete this expired alarm?"),
                 .icon = MessageIcon::Question,
                 .buttons = MessageButtons::YesNo,
                 .defaultButton = MessageAnswer::No});
            if (remove == MessageAnswer::Yes) {
                marked[static_cast<size_t>(i)] = true;
            }
        }
    }

    setWaiting(0);
    // Deletions wait until the walk has ended and go from the highest index down, so removing one
    // alarm never shifts the index of another still to be removed.
    for (int i = static_cast<int>(marked.size()) - 1; i >= 1; --i) {
        if (marked[static_cast<size_t>(i)]) {
            static_cast<void>(this->remove(i));
        }
    }
}

}  // namespace dorvane
