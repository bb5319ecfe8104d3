// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/missedalarms.h"

#include <QStringList>
#include <vector>

#include "alarm/alarmactions.h"
#include "alarm/alarmtext.h"
#include "alarm/deferral.h"
#include "alarm/traypicture.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

constexpr int kShownMessageLength = 32;

QString reviewQuestion(int n) {
    if (n == 1) {
        return QStringList{u"You have 1 missed alarm."_s, QString(),
                           u"Would you like to review it now?"_s}
            .join(kCrLf);
    }
    return QStringList{u"You have "_s + QString::number(n) + u" missed alarms."_s, QString(),
                       u"Would you like to review them now?"_s}
        .join(kCrLf);
}

}  // namespace

QString missedAlarmDescription(const AlarmRecord& a) {
    QString begins = a.message.left(kShownMessageLength).trimmed();
    if (a.trimmedMessage().size() > kShownMessageLength) {
        begins += u"[...]"_s;
    }
    return QStringList{
        u"Alarm set for "_s + slashedDate(a.trigger.year, a.trigger.month, a.trigger.day) +
            u", at "_s + twoDigits(a.trigger.hour) + u':' + twoDigits(a.trigger.minute) + u'.',
        QString(), u"The message begins:"_s, u"\t"_s + begins}
        .join(kCrLf);
}

void reviewMissed(AlarmWorld& world, int n) {
    std::vector<bool> marked(static_cast<size_t>(world.alarmCount()) + 1, false);
    world.ticker().setPendingCount(n);
    refreshTrayIcon(world, false);

    const MessageAnswer review = world.messageBox({.text = reviewQuestion(n),
                                                   .icon = MessageIcon::Question,
                                                   .buttons = MessageButtons::YesNo,
                                                   .defaultButton = MessageAnswer::Yes,
                                                   .setForeground = true});
    if (review != MessageAnswer::Yes) {
        for (AlarmRecord& alarm : world.table()) {
            alarm.expired = alarm.triggered;
        }
        world.tableChanged();
        world.ticker().setPendingCount(0);
        refreshTrayIcon(world, false);
        return;
    }

    for (int i = 1; i <= world.alarmCount(); ++i) {
        const AlarmRecord& alarm = world.table().at(i);
        if (!alarm.triggered) {
            continue;
        }
        const QString description = missedAlarmDescription(alarm);
        if (alarm.repeat != Repeat::None) {
            world.messageBox(
                {.text = description + kCrLf + kCrLf + u"Setting next repeat time."_s});
            autoDefer(world, i);
        } else {
            const MessageAnswer remove =
                world.messageBox({.text = description + kCrLf + kCrLf +
                                          u"Would you like to delete this expired alarm?"_s,
                                  .icon = MessageIcon::Question,
                                  .buttons = MessageButtons::YesNo,
                                  .defaultButton = MessageAnswer::No});
            if (remove == MessageAnswer::Yes) {
                marked[static_cast<size_t>(i)] = true;
            }
        }
    }

    world.ticker().setPendingCount(0);
    refreshTrayIcon(world, false);
    for (int i = static_cast<int>(marked.size()) - 1; i >= 1; --i) {
        if (marked[static_cast<size_t>(i)]) {
            deleteAlarm(world, i, true);
        }
    }
    if (world.views().listVisible()) {
        world.views().buildAlarmTree();
    }
}

}  // namespace dorvane
