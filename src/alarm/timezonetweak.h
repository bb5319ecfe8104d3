// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "alarm/alarmrecord.h"

namespace dorvane {

// The shift moves a date by at most one day, so the tweak must lie in this range;
// a setting outside it is refused and treated as not configured.
inline constexpr int kMaxTweakHours = 23;

// The time-zone tweak: alarms entered in the time of another place, a fixed
// number of hours from the local clock. Not configured unless built with its
// hours and caption.
class TimeZoneTweak {
public:
    TimeZoneTweak() = default;
    TimeZoneTweak(int hours, QString caption);

    bool enabled() const { return enabled_; }
    int hours() const { return hours_; }
    // The place's name, the caption of the editor's tweak box.
    const QString& caption() const { return caption_; }

    // True when the alarm's on-screen time differs from its trigger time:
    // the tweak is configured and the alarm carries the tweak flag.
    bool appliesTo(const AlarmRecord& alarm) const { return enabled_ && alarm.tweak; }
    // The on-screen time for the alarm's trigger time: shifted by the hours
    // when the tweak applies, else the same.
    AlarmTime displayTimeOf(const AlarmRecord& alarm) const;
    // The inverse, for the editor: the trigger time for the on-screen time
    // the user entered.
    AlarmTime triggerTimeOf(const AlarmRecord& alarm) const;

private:
    bool enabled_ = false;
    int hours_ = 0;
    QString caption_ = QStringLiteral("<timezone>");
};

// The tweak that "TimeZoneTweak" ("-5!New York") describes; not configured
// when the setting is empty or its hours lie outside -23..23, and then
// refusal holds what to tell the user when the hours were refused.
struct TweakSetting {
    TimeZoneTweak tweak;
    QString refusal;
};
TweakSetting parseTweakSetting(const QString& setting);
inline const QString kTweakKey = QStringLiteral("TimeZoneTweak");

// Adds hours (-23..23) to a time, moving the date by at most one day. The
// minute is never changed.
AlarmTime shiftByHours(AlarmTime time, int hours);

}  // namespace dorvane
