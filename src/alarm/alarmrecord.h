// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "alarm/alarmtime.h"
#include "alarm/weekdays.h"
#include "platform/alarmsound.h"

namespace dorvane {

// How often an alarm comes back. The values are the codes stored in the
// settings file; a code read from a damaged file may lie outside them until
// the load repairs it.
enum class Repeat {
    None = 0,
    Hourly = 1,
    Daily = 2,
    Weekly = 3,
    Fortnightly = 4,
    Monthly = 5,
    Quarterly = 6,
    Yearly = 7,
};

inline int repeatCode(Repeat repeat) {
    return static_cast<int>(repeat);
}
inline bool isKnownRepeat(Repeat repeat) {
    return repeat >= Repeat::None && repeat <= Repeat::Yearly;
}

inline constexpr int kMessageLimit = 1024;

// How an alarm sounds. Left as it is, the alarm beeps once as it always
// has; anything else plays through the alarm sound player.
struct AlarmSoundSettings {
    // Empty: the beep. Else an absolute path of a sound file, or the name
    // of a sound of the desktop's sound theme.
    QString sound{};
    bool ringUntilAnswered = false;
    int volumePercent = AlarmSoundRequest::kMaxVolumePercent;
    int fadeSeconds = 0;

    bool isPlainBeep() const { return *this == AlarmSoundSettings{}; }
    static bool volumeAllowed(int percent) {
        return percent >= AlarmSoundRequest::kMinVolumePercent &&
               percent <= AlarmSoundRequest::kMaxVolumePercent;
    }
    static bool fadeAllowed(int seconds) {
        return seconds >= 0 && seconds <= AlarmSoundRequest::kMaxFadeSeconds;
    }
    bool operator==(const AlarmSoundSettings&) const = default;
};

// One alarm.
struct AlarmRecord {
    AlarmTime trigger{};  // the local clock time at which it goes off
    AlarmTime display{};  // what the user entered and the windows show
    QString message;      // every use trims it
    bool important = false;
    bool triggered = false;
    bool expired = false;  // never stored
    bool tweak = false;
    Repeat repeat = Repeat::None;
    int id = 0;
    AlarmSoundSettings sound{};
    // The days of the week a daily alarm keeps to; none for every day.
    Weekdays days{};

    QString trimmedMessage() const { return message.trimmed(); }
    // A daily alarm that leaves some days out.
    bool keepsToDays() const { return repeat == Repeat::Daily && days.limits(); }
    bool operator==(const AlarmRecord&) const = default;
};

// The alarms, addressed from 1 to count(); an alarm's index is also its id.
class AlarmTable {
public:
    int count() const { return static_cast<int>(records_.size()); }
    bool isEmpty() const { return records_.empty(); }

    AlarmRecord& at(int index) { return records_.at(static_cast<size_t>(index - 1)); }
    const AlarmRecord& at(int index) const { return records_.at(static_cast<size_t>(index - 1)); }

    // Appends a record and returns its index.
    int append(const AlarmRecord& record) {
        records_.push_back(record);
        return count();
    }
    void resize(int count) { records_.resize(static_cast<size_t>(count)); }
    // Removes one alarm; later alarms move down and take their new index as id.
    void remove(int index) {
        records_.erase(records_.begin() + (index - 1));
        for (int j = index; j <= count(); ++j) {
            at(j).id = j;
        }
    }
    void clear() { records_.clear(); }

    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    std::vector<AlarmRecord> records_;
};

}  // namespace dorvane
