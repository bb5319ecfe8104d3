// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/remotecontrol.h"

#include <QApplication>
#include <QPushButton>

#include "alarmwindows/reminderwindow.h"
#include "utilities/utility.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// "&Number conversions..." -> "number-conversions".
QString windowNameOf(const Utility& utility) {
    // The caption "&Number conversions..." loses its ampersand and dots to give "Number
    // conversions". Trimming, lowering and turning spaces into hyphens then gives
    // "number-conversions", the name that open() matches and windowNames() lists.
    QString name = utility.menuItem().caption;
    name.remove(u'&').remove(u"..."_s);
    return name.trimmed().toLower().replace(u' ', u'-');
}

ReminderWindow* openReminder() {
    // Returns the first visible reminder among the top-level widgets. A hidden one does not count,
    // so with none showing answerReminder refuses.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* reminder = qobject_cast<ReminderWindow*>(widget);
            reminder != nullptr && reminder->isVisible()) {
            return reminder;
        }
    }
    return nullptr;
}

// The reminder's own button, so the answer takes the window's path.
QPushButton* reminderButton(ReminderWindow& reminder, const QString& answer) {
    // Maps each answer word to its button's object name; any other word gives an empty name and so
    // no button.
    static const QHash<QString, QString> kButtons{{u"accept"_s, u"btnaccept"_s},
                                                  {u"snooze"_s, u"btnsnooze"_s},
                                                  {u"delete"_s, u"btndelete"_s}};
    const QString name = kButtons.value(answer);
    auto* button = name.isEmpty() ? nullptr : reminder.findChild<QPushButton*>(name);
    // A hidden or disabled button counts as absent, so the answer is refused instead of clicked.
    return button != nullptr && button->isVisible() && button->isEnabled() ? button : nullptr;
}

}  // namespace

RemoteControl::RemoteControl(AlarmWorld& world,
                             const std::vector<std::unique_ptr<Utility>>& utilities,
                             RemoteHooks hooks)
    : world_(world), utilities_(utilities), hooks_(std::move(hooks)) {}

// A box of ours is open (the flag), or some modal window of Qt's is.
bool RemoteControl::waitingForUser() const {
    return world_.inMessageBox() || QApplication::activeModalWidget() != nullptr;
}

RequestReply RemoteControl::busyReply() const {
    // The text depends on whether a reminder is showing, since that case has its own command-line
    // answers.
    return RequestReply::waiting(
        openReminder() != nullptr
            ? u"Dorvane is showing a reminder; answer it first (--accept or --snooze)."_s
            : u"Dorvane is waiting for an answer in one of its message boxes; answer it "
              u"first."_s);
}

RequestReply RemoteControl::add(const NewAlarmRequest& request) {
    // Every request that changes alarms, windows or the program's life is refused while a box
    // waits. list, listJson and describe only read, so they run at any time.
    if (waitingForUser()) {
        return busyReply();
    }
    return addAlarm(world_, request);
}

QVariantList RemoteControl::list() const {
    return alarmFields(world_);
}

QByteArray RemoteControl::listJson() const {
    return alarmListJson(world_);
}

RequestReply RemoteControl::describe(int number) const {
    return describeAlarm(world_, number);
}

RequestReply RemoteControl::remove(int number) {
    if (waitingForUser()) {
        return busyReply();
    }
    // Comparing the count before and after tells whether an alarm was really removed. Only then
    // does the hook hear of it, with the number as asked.
    const int before = world_.alarmCount();
    RequestReply reply = removeAlarm(world_, number);
    if (world_.alarmCount() < before && hooks_.alarmRemoved) {
        hooks_.alarmRemoved(number);
    }
    return reply;
}

RequestReply RemoteControl::defer(int number, const QString& deferral) {
    if (waitingForUser()) {
        return busyReply();
    }
    return deferAlarmBy(world_, number, deferral);
}

RequestReply RemoteControl::answerReminder(const QString& answer) {
    ReminderWindow* reminder = openReminder();
    if (reminder == nullptr) {
        return RequestReply::refusal(u"No reminder is waiting for an answer."_s);
    }
    // Only a modal window blocks this request, not the message-box flag. The reminder is looked
    // for first, so with none open the reply is a refusal rather than busy.
    if (QApplication::activeModalWidget() != nullptr) {
        return busyReply();
    }
    QPushButton* button = reminderButton(*reminder, answer);
    if (button == nullptr) {
        return RequestReply::refusal(answer == u"delete"_s
                                         ? u"Only a repeating alarm's reminder can be deleted."_s
                                         : u"\""_s + answer +
                                               u"\" is not an answer; use accept, snooze or "
                                               u"delete."_s);
    }
    // The click runs the window's own handling, the same as a user's click.
    button->click();
    return RequestReply::success(u"Reminder answered: "_s + answer + u"."_s);
}

RequestReply RemoteControl::open(const QString& window) {
    if (waitingForUser()) {
        return busyReply();
    }
    // Each fixed name is matched only when its hook is set. Without the hook, the name falls
    // through to the utilities and ends in the refusal that lists the names.
    if (window == u"alarm-list"_s && hooks_.showAlarmList) {
        hooks_.showAlarmList();
        return RequestReply::success({});
    }
    if (window == u"new-alarm"_s && hooks_.editNewAlarm) {
        hooks_.editNewAlarm();
        return RequestReply::success({});
    }
    for (const auto& utility : utilities_) {
        if (windowNameOf(*utility) == window) {
            // A utility whose menu item is disabled is refused instead of shown.
            if (!utility->menuEnabled()) {
                return RequestReply::refusal(u"That window is not available yet."_s);
            }
            utility->showWindow();
            return RequestReply::success({});
        }
    }
    return RequestReply::refusal(u"\""_s + window + u"\" is not a window; use one of: "_s +
                                 windowNames().join(u", "_s) + u"."_s);
}

RequestReply RemoteControl::quit() {
    if (waitingForUser()) {
        return busyReply();
    }
    // With no quit hook the reply is still success, though nothing ends.
    if (hooks_.quit) {
        hooks_.quit();
    }
    return RequestReply::success({});
}

QStringList RemoteControl::windowNames() const {
    // The two fixed names come first, then each utility's name in list order, built the same way
    // open() matches them.
    QStringList names{u"alarm-list"_s, u"new-alarm"_s};
    for (const auto& utility : utilities_) {
        names << windowNameOf(*utility);
    }
    return names;
}

}  // namespace dorvane
