// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/alarmclock.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "alarm/alarmeditor.h"
#include "alarm/alarmtext.h"
#include "alarm/calendar.h"
#include "alarm/deferral.h"
#include "alarm/reminder.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

const QString kOldStyleKey = u"OldStyleReport"_s;

// Why a repeating alarm could not be moved on to its next time to come.
struct StepFault {
    enum class Kind { NoRepeat, UnknownRepeat, PastRange } kind;
    QString text;  // PastRange only: the calendar's reason
};

// Moves the alarm by its repeat, and on to a day it keeps to, until its
// minute is still to come. On a fault the record is left part-way: callers
// work on a copy.
std::optional<StepFault> stepToComingTime(AlarmRecord& a, const LocalTime& now,
                                          const TimeZoneTweak& tweak) {
    if (a.repeat == Repeat::None) {
        return StepFault{StepFault::Kind::NoRepeat, {}};
    }
    const std::optional<RepeatStep> step = repeatStep(a.repeat);
    if (!step) {
        return StepFault{StepFault::Kind::UnknownRepeat, {}};
    }
    do {
        moveTrigger(a.trigger, step->minutes, step->days, now);
        std::optional<QString> fault = settleTrigger(a.trigger);
        if (!fault) {
            fault = moveToChosenDay(a, tweak);
        }
        if (fault) {
            return StepFault{StepFault::Kind::PastRange, std::move(*fault)};
        }
    } while (timeReached(now, a.trigger));
    a.triggered = false;
    return std::nullopt;
}

}  // namespace

void AlarmClock::Hold::end() {
    if (release_ != nullptr) {
        std::exchange(release_, nullptr)(*clock_);
    }
}

AlarmClock::AlarmClock(AlarmServices services, QObject* parent)
    : QObject(parent), services_(services), file_(services.settings) {}

AlarmClock::~AlarmClock() = default;

// --- holds and requests

AlarmClock::Hold AlarmClock::holdReminders() {
    if (reminderHolds_++ == 0) {
        emit stateChanged();
    }
    return {*this, [](AlarmClock& clock) { clock.releaseReminderHold(); }};
}

void AlarmClock::releaseReminderHold() {
    if (--reminderHolds_ == 0) {
        emit stateChanged();
    }
}

AlarmClock::Hold AlarmClock::holdForBox() {
    ++boxHolds_;
    return {*this, [](AlarmClock& clock) { clock.releaseBoxHold(); }};
}

void AlarmClock::releaseBoxHold() {
    --boxHolds_;
}

MessageAnswer AlarmClock::messageBox(const MessageBox& box) {
    const Hold hold = holdForBox();
    return services_.dialogs.show(box);
}

void AlarmClock::endBatch() {
    if (--batchDepth_ == 0 && std::exchange(tableTouched_, false)) {
        emit alarmsChanged();
    }
}

void AlarmClock::setWaiting(int count) {
    if (std::exchange(waiting_, count) != count) {
        emit stateChanged();
    }
}

// --- saving

QString AlarmClock::save(KeepOnFailure keep) {
    QString error = file_.save(table_);
    if (error.isEmpty()) {
        unsaved_ = false;
        saveErrorShown_ = false;
        return {};
    }
    if (keep == KeepOnFailure::Yes) {
        // Told once: the save is tried again at every change and minute.
        unsaved_ = true;
        if (!std::exchange(saveErrorShown_, true)) {
            emit saveFailed(error);
        }
    } else {
        emit saveFailed(error);
    }
    return error;
}

// A change that cannot be stored is undone, so that memory and file agree,
// unless it answered a reminder: that one must not come back.
ChangeOutcome AlarmClock::commit(AlarmTable before, KeepOnFailure keep, int index,
                                 QString doneText) {
    const QString error = save(keep);
    if (!error.isEmpty() && keep == KeepOnFailure::No) {
        table_ = std::move(before);
        return ChangeOutcome::notSaved(error);
    }
    touch();
    if (!error.isEmpty()) {
        return ChangeOutcome::notSaved(error);
    }
    return ChangeOutcome::done(index, std::move(doneText));
}

void AlarmClock::retryUnsavedChanges() {
    if (unsaved_) {
        static_cast<void>(save(KeepOnFailure::Yes));
    }
}

// --- loading

void AlarmClock::load() {
    const Batch batch(*this);
    LoadedAlarms loaded = file_.load();
    for (const QString& text : std::as_const(loaded.notices)) {
        messageBox({.text = text, .icon = MessageIcon::Information});
    }
    table_ = std::move(loaded.table);
    for (int i = 1; i <= count(); ++i) {
        repairLoaded(i);
    }
    touch();
}

void AlarmClock::adopt(AlarmTable table) {
    const Batch batch(*this);
    table_ = std::move(table);
    touch();
}

void AlarmClock::repairLoaded(int index) {
    AlarmRecord& alarm = table_.at(index);
    const QString text = storedTimeFault(index, alarm.trigger, alarm.display);
    if (!text.isEmpty()) {
        messageBox(
            {.text = repairNotice(text + QCoreApplication::translate(
                                             "AlarmClock",
                                             ", so this alarm will be reset to go off at midnight "
                                             "tonight."),
                                  alarm),
             .icon = MessageIcon::Information});
        resetToMidnight(index);
    }
    if (!isKnownRepeat(alarm.repeat)) {
        messageBox({.text = repairNotice(
                        QCoreApplication::translate(
                            "AlarmClock",
                            "The repeat option specified in alarm %1 is invalid (it is %2), so "
                            "the repeat will be disabled.")
                            .arg(index)
                            .arg(repeatCode(alarm.repeat)),
                        alarm)});
        alarm.repeat = Repeat::None;
    }
}

void AlarmClock::resetToMidnight(int index) {
    const QDate tomorrow = now().date().addDays(1);
    AlarmRecord& alarm = table_.at(index);
    alarm.trigger = {tomorrow.year(), tomorrow.month(), tomorrow.day(), 0, 0};
    alarm.display = alarm.trigger;
    alarm.tweak = false;
}

void AlarmClock::readTweak(bool atStartUp) {
    TweakSetting read = parseTweakSetting(services_.settings.get(kSettingsSection, kTweakKey));
    tweak_ = std::move(read.tweak);
    if (atStartUp && !read.refusal.isEmpty()) {
        messageBox({.text = read.refusal, .icon = MessageIcon::Exclamation});
    }
    emit tweakChanged(tweak_.enabled());
}

// --- changes

ChangeOutcome AlarmClock::add(const AlarmRecord& alarm) {
    return edit(0, alarm);
}

ChangeOutcome AlarmClock::edit(int index, const AlarmRecord& alarm) {
    const Batch batch(*this);
    AlarmTable before = table_;
    AlarmRecord stored = alarm;
    stored.triggered = false;
    stored.expired = false;
    if (!contains(index)) {
        index = table_.append(AlarmRecord{});
    } else {
        const AlarmRecord& old = table_.at(index);
        if (!tweak_.enabled()) {
            stored.tweak = old.tweak;
        }
        // The editor shows no seconds: a timer edited within its minute
        // keeps its own second rather than ringing at the minute's start.
        if (stored.trigger == old.trigger.minuteStart()) {
            stored.trigger.second = old.trigger.second;
            stored.display.second = old.display.second;
        }
    }
    stored.id = index;
    table_.at(index) = stored;
    ChangeOutcome outcome =
        commit(std::move(before), KeepOnFailure::No, index, alarmSetNotice(tweak_, stored));
    if (outcome.isDone()) {
        emit notice(outcome.text());
    }
    return outcome;
}

ChangeOutcome AlarmClock::remove(int index) {
    const Batch batch(*this);
    if (count() == 0) {
        messageBox(
            {.text =
                 QStringList{
                     QCoreApplication::translate(
                         "AlarmClock",
                         "Internal error: We were called to delete an alarm, but no "
                         "alarms have been set as yet!"),
                     QString(),
                     QCoreApplication::translate("AlarmClock", "This error is NOT critical."),
                     QCoreApplication::translate(
                         "AlarmClock",
                         "However, I'd appreciate it (a lot) if you could let me know how "
                         "you got this message to appear; please email me at:"),
                     u"\t"_s + contactAddress_,
                 }
                     .join(kCrLf)});
        return ChangeOutcome::refused({});
    }
    if (!contains(index)) {
        return ChangeOutcome::refused({});
    }
    AlarmTable before = table_;
    table_.remove(index);
    ChangeOutcome outcome = commit(std::move(before), KeepOnFailure::No, 0, {});
    if (outcome.isDone()) {
        // A reminder on screen follows its alarm, and is answered for
        // nothing once its alarm is gone.
        if (openReminder_ == index) {
            reminderAnswered_ = true;
        } else if (openReminder_ > index) {
            --openReminder_;
        }
        emit alarmRemoved(index);
    }
    return outcome;
}

ChangeOutcome AlarmClock::removeAfterAsking(int index) {
    const Batch batch(*this);
    Hold hold = holdReminders();
    if (count() > 0) {
        const MessageAnswer answer =
            messageBox({.text = QCoreApplication::translate(
                            "AlarmClock", "Are you sure you wish to delete this alarm?"),
                        .icon = MessageIcon::Question,
                        .buttons = MessageButtons::YesNo,
                        .defaultButton = MessageAnswer::No});
        if (answer != MessageAnswer::Yes) {
            return ChangeOutcome::refused({});
        }
    }
    return remove(index);
}

ChangeOutcome AlarmClock::defer(int index, int minutes, int days) {
    if (!contains(index)) {
        return ChangeOutcome::refused({});
    }
    AlarmRecord moved = table_.at(index);
    moveTrigger(moved.trigger, minutes, days, now());
    return storeMoved(index, std::move(moved), KeepOnFailure::No);
}

// A fatal box, then the end of the program. When the shutdown returns (one is
// already under way, or there is no program) the caller stores nothing.
void AlarmClock::mustAbort(const QString& firstLine) {
    messageBox({.text = QStringList{firstLine, QString(),
                                    QCoreApplication::translate(
                                        "AlarmClock",
                                        "If you see this message, please email me and tell me "
                                        "what you did..."),
                                    u"\t"_s + contactAddress_}
                            .join(kCrLf),
                .icon = MessageIcon::Stop});
    services_.shutdown.shutDown();
}

ChangeOutcome AlarmClock::storeMoved(int index, AlarmRecord moved, KeepOnFailure keep) {
    const Batch batch(*this);
    if (const std::optional<QString> fault = settleTrigger(moved.trigger)) {
        mustAbort(*fault);
        return ChangeOutcome::refused(*fault);
    }
    moved.display = tweak_.displayTimeOf(moved);
    AlarmTable before = table_;
    table_.at(index) = moved;
    const QString text = deferralNotice(tweak_, moved);
    ChangeOutcome outcome = commit(std::move(before), keep, index, text);
    if (outcome.isDone() || keep == KeepOnFailure::Yes) {
        emit notice(text);
    }
    return outcome;
}

ChangeOutcome AlarmClock::advanceRepeat(int index) {
    // The passes work on a copy: the store and the list are touched once, at
    // the end, however many repeats are skipped; a fatal fault in any pass
    // leaves the alarm as it was.
    AlarmRecord a = table_.at(index);
    const std::optional<StepFault> fault = stepToComingTime(a, now(), tweak_);
    if (!fault) {
        return storeMoved(index, std::move(a), KeepOnFailure::Yes);
    }
    switch (fault->kind) {
        case StepFault::Kind::NoRepeat:
            mustAbort(QCoreApplication::translate(
                "AlarmClock", "MustAbort: Autodefer called for alarm without a repeat option"));
            return ChangeOutcome::refused({});
        case StepFault::Kind::UnknownRepeat:
            messageBox({.text = QCoreApplication::translate(
                                    "AlarmClock", "MustAbort: Auto-defer option unknown, is '%1'.")
                                    .arg(repeatCode(a.repeat))});
            services_.shutdown.shutDown();
            return ChangeOutcome::refused({});
        case StepFault::Kind::PastRange:
            mustAbort(fault->text);
            return ChangeOutcome::refused(fault->text);
    }
    return ChangeOutcome::refused({});
}

ChangeOutcome AlarmClock::skipNextTime(int index) {
    if (!contains(index)) {
        return ChangeOutcome::refused({});
    }
    // Unlike an advance from a reminder, the request comes from the user or a
    // script: what cannot be done is refused with its reason, never fatal.
    AlarmRecord a = table_.at(index);
    const std::optional<StepFault> fault = stepToComingTime(a, now(), tweak_);
    if (!fault) {
        return storeMoved(index, std::move(a), KeepOnFailure::No);
    }
    switch (fault->kind) {
        case StepFault::Kind::NoRepeat:
            return ChangeOutcome::refused(QCoreApplication::translate(
                "AlarmClock", "Only a repeating alarm has a next time to skip."));
        case StepFault::Kind::UnknownRepeat:
            return ChangeOutcome::refused(
                QCoreApplication::translate("AlarmClock", "The alarm's repeat '%1' is unknown.")
                    .arg(repeatCode(a.repeat)));
        case StepFault::Kind::PastRange:
            break;
    }
    return ChangeOutcome::refused(QCoreApplication::translate(
        "AlarmClock", "The alarm's following time would be later than 2100."));
}

// --- reminders

int AlarmClock::firstTriggered() const {
    const auto found = std::find_if(table_.begin(), table_.end(),
                                    [](const AlarmRecord& a) { return a.triggered; });
    return found == table_.end() ? 0 : static_cast<int>(found - table_.begin()) + 1;
}

int AlarmClock::countTriggered() const {
    return static_cast<int>(std::count_if(table_.begin(), table_.end(),
                                          [](const AlarmRecord& a) { return a.triggered; }));
}

int AlarmClock::markOverdue() {
    const Batch batch(*this);
    // One clock read for the whole table: the catch-up runs this every second
    // for a while, and a local-time read costs a system call.
    const LocalTime clockNow = now();
    int overdue = 0;
    for (AlarmRecord& alarm : table_) {
        if (!alarm.expired && timeReached(clockNow, alarm.trigger)) {
            if (!std::exchange(alarm.triggered, true)) {
                touch();
            }
            ++overdue;
        }
    }
    setWaiting(overdue);
    return overdue;
}

void AlarmClock::clearTriggered() {
    const Batch batch(*this);
    for (AlarmRecord& alarm : table_) {
        if (std::exchange(alarm.triggered, false)) {
            touch();
        }
    }
    setWaiting(0);
}

void AlarmClock::showReminder() {
    if (remindersHeld() || boxOpen() || reminderOpen()) {
        return;
    }
    if (const int index = firstTriggered(); index != 0) {
        // A copy: the table may change while the reminder waits.
        const AlarmRecord alarm = table_.at(index);
        const ReminderRequest request{
            .caption = reminderCaption(alarm.important),
            .text = reminderText(now(), alarm),
            .important = alarm.important,
            .repeat = alarm.repeat,
            .oldStyle = services_.settings.getBool(kSettingsSection, kOldStyleKey),
            .sound = reminderSound(alarm.sound, ringLimitMinutes(services_.settings))};
        emit reminderDue(index);
        openReminder_ = index;
        openReminderAnswerable_ = !request.oldStyle;
        reminderAnswered_ = false;
        emit stateChanged();
        ReminderAnswer answer;
        {
            // Meanwhile ticks leave reminders alone and requests from
            // outside that would open a box of ours are refused.
            const Hold box = holdForBox();
            if (presenter_ != nullptr) {
                answer = presenter_->present(request);
            }
        }
        const bool answeredOutside = std::exchange(reminderAnswered_, false);
        if (!answeredOutside && contains(openReminder_)) {
            static_cast<void>(this->answer(answer));
        }
        openReminder_ = 0;
        openReminderAnswerable_ = false;
        emit stateChanged();
    }
    static_cast<void>(markOverdue());
}

ChangeOutcome AlarmClock::answer(ReminderAnswer answer) {
    const Batch batch(*this);
    const int index = openReminder_;
    // The answer counts from here: the save and the notice below may run the
    // event loop, and a tick in there must not remind this alarm again.
    table_.at(index).triggered = false;
    touch();
    setWaiting(countTriggered());
    ChangeOutcome outcome = ChangeOutcome::done(index);
    if (answer.snooze) {
        AlarmRecord moved = table_.at(index);
        moveTrigger(moved.trigger, 5, 0, now());
        outcome = storeMoved(index, std::move(moved), KeepOnFailure::Yes);
    } else if (table_.at(index).repeat != Repeat::None && !answer.remove) {
        outcome = advanceRepeat(index);
    } else {
        AlarmTable before = table_;
        table_.remove(index);
        outcome = commit(std::move(before), KeepOnFailure::Yes, 0, {});
        emit alarmRemoved(index);
    }
    emit reminderAnswered(index);
    return outcome;
}

ChangeOutcome AlarmClock::accept() {
    return answerFromOutside({});
}

ChangeOutcome AlarmClock::snooze() {
    return answerFromOutside({.snooze = true});
}

ChangeOutcome AlarmClock::deleteFromReminder() {
    if (openReminderAnswerable_ && contains(openReminder_) &&
        table_.at(openReminder_).repeat == Repeat::None) {
        return ChangeOutcome::refused(QCoreApplication::translate(
            "AlarmClock", "Only a repeating alarm's reminder can be deleted."));
    }
    return answerFromOutside({.remove = true});
}

ChangeOutcome AlarmClock::answerFromOutside(ReminderAnswer reply) {
    if (!openReminderAnswerable_ || reminderAnswered_ || !contains(openReminder_)) {
        return ChangeOutcome::refused(
            QCoreApplication::translate("AlarmClock", "No reminder is waiting for an answer."));
    }
    reminderAnswered_ = true;
    // Quiet before the save, which may wait on the disk.
    if (presenter_ != nullptr) {
        presenter_->silence();
    }
    ChangeOutcome outcome = answer(reply);
    if (presenter_ != nullptr) {
        presenter_->withdraw();
    }
    return outcome;
}

// --- the heartbeat

void AlarmClock::tick() {
    if (waiting_ > 0) {
        showReminder();
    }
    {
        const Batch batch(*this);
        // Read after the reminder: it may have waited minutes for the user.
        const LocalTime clockNow = now();
        const qint64 minute = clockNow.minuteNumber();
        const bool skipped = lastTickMinute_ >= 0 && minute > lastTickMinute_ + 1;
        lastTickMinute_ = minute;
        if (clockNow.second == 0) {
            setWaiting(checkDue());
        }
        // The catch-up: after a second 0 that had no check, and at once for
        // minutes the clock jumped over, which never get a second 0 at all.
        if (skipped || (clockNow.second > 10 && !dueCheckDone(clockNow))) {
            static_cast<void>(markOverdue());
        } else if (markTimersDue(clockNow)) {
            setWaiting(countTriggered());
        }
    }
}

bool AlarmClock::tickHasWork() const {
    return waiting_ > 0 || !dueCheckDone(now());
}

bool AlarmClock::dueCheckDone(const LocalTime& clockNow) const {
    return clockNow.minute == lastCheckMinute_ && clockNow.hour == lastCheckHour_;
}

int AlarmClock::checkDue() {
    emit minuteStarted();
    retryUnsavedChanges();
    const LocalTime clockNow = now();
    lastCheckMinute_ = clockNow.minute;
    lastCheckHour_ = clockNow.hour;
    // Timers of this minute come due at their own second, not here.
    const AlarmTime thisMinute = AlarmTime::fromClock(clockNow).minuteStart();
    int due = 0;
    for (AlarmRecord& alarm : table_) {
        if (!alarm.triggered && alarm.trigger == thisMinute) {
            alarm.triggered = true;
            touch();
        }
        if (alarm.triggered) {
            ++due;
        }
    }
    return due;
}

// Every tick, at whatever second: a timer rings at its own second, and one
// whose tick was missed (a busy second, a minute's turn) comes at the next.
bool AlarmClock::markTimersDue(const LocalTime& clockNow) {
    const AlarmTime thisSecond = AlarmTime::fromClock(clockNow);
    bool marked = false;
    for (AlarmRecord& alarm : table_) {
        if (alarm.trigger.second != 0 && !alarm.triggered && !alarm.expired &&
            alarm.trigger <= thisSecond) {
            alarm.triggered = true;
            marked = true;
            touch();
        }
    }
    return marked;
}

std::optional<AlarmTime> AlarmClock::nextTimer() const {
    const AlarmTime thisSecond = AlarmTime::fromClock(now());
    std::optional<AlarmTime> next;
    for (const AlarmRecord& alarm : table_) {
        if (alarm.trigger.second != 0 && !alarm.triggered && !alarm.expired &&
            alarm.trigger > thisSecond && (!next || alarm.trigger < *next)) {
            next = alarm.trigger;
        }
    }
    return next;
}

}  // namespace dorvane
