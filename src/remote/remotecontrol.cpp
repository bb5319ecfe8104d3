// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/remotecontrol.h"

#include <QApplication>
#include <QCoreApplication>

#include "utilities/utility.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

// requests_ works on the same clock. utilities_ is kept by reference, so the vector must outlive
// this object.
RemoteControl::RemoteControl(AlarmClock& clock,
                             const std::vector<std::unique_ptr<Utility>>& utilities,
                             RemoteHooks hooks)
    : clock_(clock), requests_(clock), utilities_(utilities), hooks_(std::move(hooks)) {}

// A box of ours is open (the flag), or some modal window of Qt's is.
bool RemoteControl::waitingForUser() const {
    return clock_.boxOpen() || QApplication::activeModalWidget() != nullptr;
}

// A waiting reminder gets its own text naming the options that answer it; any other wait gets the
// general text.
RequestReply RemoteControl::busyReply() const {
    return RequestReply::waiting(
        clock_.reminderOpen()
            ? QCoreApplication::translate(
                  "dorvane::RemoteControl",
                  "Dorvane is showing a reminder; answer it first (--accept or --snooze).")
            : QCoreApplication::translate("dorvane::RemoteControl",
                                          "Dorvane is waiting for an answer in one of its "
                                          "message boxes; answer it first."));
}

// Each call that changes something checks waitingForUser() first and returns busyReply() without
// touching requests_.
RequestReply RemoteControl::add(const NewAlarmRequest& request) {
    if (waitingForUser()) {
        return busyReply();
    }
    return requests_.add(request);
}

RequestReply RemoteControl::addTimer(const TimerRequest& request) {
    if (waitingForUser()) {
        return busyReply();
    }
    return requests_.addTimer(request);
}

// Reading calls skip the wait check, so they answer even while a box is open.
QVariantList RemoteControl::list() const {
    return requests_.fields();
}

QByteArray RemoteControl::listJson() const {
    return requests_.listJson();
}

RequestReply RemoteControl::describe(int number) const {
    return requests_.describe(number);
}

RequestReply RemoteControl::remove(int number) {
    if (waitingForUser()) {
        return busyReply();
    }
    return requests_.remove(number);
}

RequestReply RemoteControl::defer(int number, const QString& deferral) {
    if (waitingForUser()) {
        return busyReply();
    }
    return requests_.defer(number, deferral);
}

RequestReply RemoteControl::skip(int number) {
    if (waitingForUser()) {
        return busyReply();
    }
    return requests_.skip(number);
}

// Unlike the other changing calls, this checks only for a waiting reminder and a Qt modal window,
// not clock_.boxOpen().
RequestReply RemoteControl::answerReminder(const QString& answer) {
    if (!clock_.reminderOpen()) {
        return RequestReply::refusal(
            QCoreApplication::translate("AlarmClock", "No reminder is waiting for an answer."));
    }
    if (QApplication::activeModalWidget() != nullptr) {
        return busyReply();
    }
    // The initial value is never returned: every branch either assigns it or returns.
    ChangeOutcome outcome = ChangeOutcome::refused({});
    if (answer == u"accept"_s) {
        outcome = clock_.accept();
    } else if (answer == u"snooze"_s) {
        outcome = clock_.snooze();
    } else if (answer == u"delete"_s) {
        outcome = clock_.deleteFromReminder();
    } else {
        return RequestReply::refusal(
            QCoreApplication::translate("dorvane::RemoteControl",
                                        R"("%1" is not an answer; use accept, snooze or delete.)")
                .arg(answer));
    }
    // NotSaved is tested before isDone(), so a reminder that was answered but not saved gets this
    // message rather than the outcome's own text.
    if (outcome.result() == ChangeOutcome::Result::NotSaved) {
        return RequestReply::refusal(
            QCoreApplication::translate(
                "dorvane::RemoteControl",
                "The reminder was answered, but the alarms could not be saved (%1).")
                .arg(outcome.text()));
    }
    if (!outcome.isDone()) {
        return RequestReply::refusal(outcome.text());
    }
    return RequestReply::success(
        QCoreApplication::translate("dorvane::RemoteControl", "Reminder answered: %1.")
            .arg(answer));
}

// The two fixed names match only when their hook is set; an unset one falls through to the
// utilities and then to the refusal.
RequestReply RemoteControl::open(const QString& window) {
    if (waitingForUser()) {
        return busyReply();
    }
    if (window == u"alarm-list"_s && hooks_.showAlarmList) {
        hooks_.showAlarmList();
        return RequestReply::success({});
    }
    if (window == u"new-alarm"_s && hooks_.editNewAlarm) {
        hooks_.editNewAlarm();
        return RequestReply::success({});
    }
    // The first utility whose windowName() matches wins.
    for (const auto& utility : utilities_) {
        if (utility->windowName() == window) {
            if (!utility->menuEnabled()) {
                return RequestReply::refusal(QCoreApplication::translate(
                    "dorvane::RemoteControl", "That window is not available yet."));
            }
            utility->showWindow();
            return RequestReply::success({});
        }
    }
    return RequestReply::refusal(
        QCoreApplication::translate("dorvane::RemoteControl",
                                    R"("%1" is not a window; use one of: %2.)")
            .arg(window, windowNames().join(u", "_s)));
}

// The reply is success even when no quit hook is set.
RequestReply RemoteControl::quit() {
    if (waitingForUser()) {
        return busyReply();
    }
    if (hooks_.quit) {
        hooks_.quit();
    }
    return RequestReply::success({});
}

// The two fixed names come first, then the utilities in vector order.
QStringList RemoteControl::windowNames() const {
    QStringList names{u"alarm-list"_s, u"new-alarm"_s};
    for (const auto& utility : utilities_) {
        names << utility->windowName();
    }
    return names;
}

}  // namespace dorvane
