#pragma once

#include <QString>
#include <vector>

namespace dorvane {

// Repeat codes as stored: 0 none, then hourly to yearly.
enum RepeatCode {
    RepeatNone = 0,
    RepeatHourly = 1,
    RepeatDaily = 2,
    RepeatWeekly = 3,
    RepeatFortnightly = 4,
    RepeatMonthly = 5,
    RepeatQuarterly = 6,
    RepeatYearly = 7,
};

inline constexpr int kMessageLimit = 1024;

// One alarm. The trigger time is the local clock time at which it goes off;
// the display ("disp") time is what the user entered and the windows show.
struct AlarmRecord {
    int hour = 0;
    int minute = 0;
    int day = 1;
    int month = 1;
    int year = 2000;
    int displayHour = 0;
    int displayMinute = 0;
    int displayDay = 1;
    int displayMonth = 1;
    int displayYear = 2000;
    QString message;  // every use trims it
    bool important = false;
    bool triggered = false;
    bool expired = false;  // never stored
    bool tweak = false;
    int repeat = RepeatNone;
    int id = 0;

    QString trimmedMessage() const { return message.trimmed(); }
    void setDisplayFromTrigger() {
        displayHour = hour;
        displayMinute = minute;
        displayDay = day;
        displayMonth = month;
        displayYear = year;
    }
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
