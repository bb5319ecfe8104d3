// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <utility>

#include "alarm/alarmfile.h"
#include "alarm/alarmrecord.h"
#include "alarm/changeoutcome.h"
#include "alarm/reminderpresenter.h"
#include "alarm/timezonetweak.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/shutdown.h"
#include "storage/settingsstore.h"

namespace dorvane {

// What the alarm clock runs on, injected at start-up.
struct AlarmServices {
    Clock& clock;
    SettingsStore& settings;
    Dialogs& dialogs;
    Shutdown& shutdown;
};

// The alarms and everything that happens to them: the table and its file,
// the due check, the reminders, the time-zone tweak and the holds that keep
// reminders back. Every change is one method returning its outcome, and
// every change is announced: alarmsChanged() once per request, however many
// alarms it touched. The windows, the tray picture, the wake-up and the
// D-Bus service listen; none of them changes the table itself.
class AlarmClock final : public QObject {
    Q_OBJECT
public:
    explicit AlarmClock(AlarmServices services, QObject* parent = nullptr);
    ~AlarmClock() override;
    Q_DISABLE_COPY_MOVE(AlarmClock)

    // Something that holds reminders back or marks a box of ours open for as
    // long as it lives. Holds of a kind nest; the last one ending lifts it.
    class Hold {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept
            : clock_(other.clock_), release_(std::exchange(other.release_, nullptr)) {}
        Hold& operator=(Hold&& other) noexcept {
            if (this != &other) {
                end();
                clock_ = other.clock_;
                release_ = std::exchange(other.release_, nullptr);
            }
            return *this;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { end(); }
        // Lifts the hold before the end of its scope.
        void end();
        bool active() const { return release_ != nullptr; }

    private:
        friend class AlarmClock;
        using Release = void (*)(AlarmClock&);
        Hold(AlarmClock& clock, Release release) : clock_(&clock), release_(release) {}
        AlarmClock* clock_ = nullptr;
        Release release_ = nullptr;
    };

    // Groups several changes into one request: alarmsChanged() comes once,
    // when the outermost batch ends, if anything changed.
    class Batch {
    public:
        explicit Batch(AlarmClock& clock) : clock_(clock) { ++clock_.batchDepth_; }
        ~Batch() { clock_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        AlarmClock& clock_;
    };

    // --- reading
    const AlarmTable& alarms() const { return table_; }
    int count() const { return table_.count(); }
    const AlarmRecord& alarm(int index) const { return table_.at(index); }
    bool contains(int index) const { return index >= 1 && index <= count(); }
    LocalTime now() const { return services_.clock.now(); }
    const TimeZoneTweak& tweak() const { return tweak_; }

    // Reminders are held back while the editor is open or a deletion asks
    // for confirmation.
    bool remindersHeld() const { return reminderHolds_ > 0; }
    // One of the program's own modal boxes is open.
    bool boxOpen() const { return boxHolds_ > 0; }
    // A reminder is on screen, waiting for its answer.
    bool reminderOpen() const { return openReminder_ != 0; }
    // Alarms whose reminder has come and waits to be shown.
    int waitingReminders() const { return waiting_; }

    const QString& contactAddress() const { return contactAddress_; }
    void setContactAddress(QString address) { contactAddress_ = std::move(address); }

    // --- holds
    [[nodiscard]] Hold holdReminders();
    [[nodiscard]] Hold holdForBox();
    // Shows one of the program's own modal boxes, marked open meanwhile.
    MessageAnswer messageBox(const MessageBox& box);

    // --- changes
    // Reads the table from the file, repairing (with a box) what it cannot
    // use; repairs stay in memory until the next save.
    void load();
    // Replaces the table in memory without saving: for a table read
    // elsewhere, and the tests' fixtures.
    void adopt(AlarmTable table);
    // Reads "TimeZoneTweak"; with atStartUp a refused setting is reported.
    void readTweak(bool atStartUp = false);

    // A new alarm from the editor's checks; the outcome's index is its number.
    ChangeOutcome add(const AlarmRecord& alarm);
    // Writes over alarm index; without a configured tweak the alarm keeps
    // its former tweak flag.
    ChangeOutcome edit(int index, const AlarmRecord& alarm);
    // Deletes without asking.
    ChangeOutcome remove(int index);
    // Asks "Are you sure...?" first, holding reminders meanwhile.
    ChangeOutcome removeAfterAsking(int index);
    // Moves by minutes or days (days below 0: to the next weekday, -1
    // Monday ... -7 Sunday), with the deferral notice.
    ChangeOutcome defer(int index, int minutes, int days);
    // Moves a repeating alarm to its first time in the future, with one
    // deferral notice.
    ChangeOutcome advanceRepeat(int index);
    // Moves a repeating alarm past its next time without ringing, to the
    // first of its times after that one that is still to come, with the
    // deferral notice. A one-off alarm is refused; a failed save is rolled
    // back.
    ChangeOutcome skipNextTime(int index);

    // The open reminder's answers, from its window or from outside.
    ChangeOutcome accept();
    ChangeOutcome snooze();
    // Deletes a repeating alarm from its reminder.
    ChangeOutcome deleteFromReminder();

    // Marks every past, unexpired alarm triggered; returns how many qualify.
    int markOverdue();
    // Offers the n alarms missed while the program was closed for review.
    void reviewMissed(int n);
    // Forgets the reminders found at start-up once they were reviewed.
    void clearTriggered();

    // --- the heartbeat
    // One tick: a waiting reminder, the due check at second 0, the catch-up.
    void tick();
    // Whether the next second's tick has alarm work to do.
    bool tickHasWork() const;
    // The earliest timer still to ring, for the heartbeat's wake-up; alarms
    // ring at a minute's start, which the heartbeat wakes for anyway.
    std::optional<AlarmTime> nextTimer() const;
    // Shows at most one reminder and acts on the answer.
    void showReminder();

    // The reminder window, or the plain box, is asked of this; until one is
    // given reminders are answered at once with Accept.
    void setReminderPresenter(ReminderPresenter* presenter) { presenter_ = presenter; }

signals:
    // The table changed: once per request, after its save.
    void alarmsChanged();
    // An alarm left the table; later alarms moved down by one.
    void alarmRemoved(int index);
    // The holds, the waiting reminders or the open reminder changed: what
    // the tray picture shows beyond the table.
    void stateChanged();
    // The tweak was read afresh.
    void tweakChanged(bool configured);
    // The two-second notice after a change ("Alarm set for ...").
    void notice(const QString& text);
    // A save failed; the reason is the store's.
    void saveFailed(const QString& reason);
    // A reminder is about to show: the heartbeat must go on ticking
    // underneath it.
    void reminderDue(int index);
    // A reminder was answered, from its window or from outside.
    void reminderAnswered(int index);
    // The first thing of each minute's due check.
    void minuteStarted();

private:
    friend class Hold;
    enum class KeepOnFailure { No, Yes };

    void endBatch();
    void touch() { tableTouched_ = true; }
    void setWaiting(int count);
    void releaseReminderHold();
    void releaseBoxHold();
    // Writes the table. With KeepOnFailure::Yes a failed save keeps the
    // change in memory and is retried at the next change or minute.
    QString save(KeepOnFailure keep);
    ChangeOutcome commit(AlarmTable before, KeepOnFailure keep, int index, QString doneText);
    void retryUnsavedChanges();

    int checkDue();
    // Marks the timers whose second has come; whether any was marked.
    bool markTimersDue(const LocalTime& clockNow);
    // Whether the clock's present minute has had its due check.
    bool dueCheckDone(const LocalTime& clockNow) const;
    void repairLoaded(int index);
    void resetToMidnight(int index);
    ChangeOutcome storeMoved(int index, AlarmRecord moved, KeepOnFailure keep);
    void mustAbort(const QString& firstLine);
    ChangeOutcome answer(ReminderAnswer answer);
    ChangeOutcome answerFromOutside(ReminderAnswer reply);
    int firstTriggered() const;
    int countTriggered() const;

    AlarmServices services_;
    AlarmFile file_;
    AlarmTable table_;
    TimeZoneTweak tweak_;
    ReminderPresenter* presenter_ = nullptr;
    QString contactAddress_;
    int reminderHolds_ = 0;
    int boxHolds_ = 0;
    int waiting_ = 0;
    int openReminder_ = 0;                 // the alarm whose reminder is on screen
    bool openReminderAnswerable_ = false;  // a window, not the plain box
    bool reminderAnswered_ = false;        // ... and it was answered from outside
    int batchDepth_ = 0;
    bool tableTouched_ = false;
    bool unsaved_ = false;  // a kept change waits for a save that worked
    bool saveErrorShown_ = false;
    // The due check: only the minute and hour are compared, and both start
    // at 0, so soon after start-up the catch-up runs once unless a due check
    // came first.
    int lastCheckMinute_ = 0;
    int lastCheckHour_ = 0;
    qint64 lastTickMinute_ = -1;  // -1 before the first tick
};

}  // namespace dorvane
