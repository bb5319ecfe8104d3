#pragma once

#include "alarm/alarmworld.h"

namespace dorvane {

// The shift moves a date by at most one day, so the tweak must lie in this range;
// a setting outside it is refused and treated as not configured.
inline constexpr int kMaxTweakHours = 23;

// Reads "TimeZoneTweak" ("-5!New York") into the world's tweak state and
// shows or hides the list window's "Actual time" box to match. A number of
// hours outside -23..23 is refused: the tweak then counts as not configured.
// With atStartUp (start-up only, not the editor's re-reads) a refused setting
// is reported once in a message box.
void readTimeZoneTweak(AlarmWorld& world, bool atStartUp = false);

// The date and time fields the tweak shift works on.
struct TimeFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    bool operator==(const TimeFields&) const = default;
};

// Adds hours (-23..23) to a time, moving the date by at most one day. The
// minute is never changed.
TimeFields shiftByHours(TimeFields time, int hours);

// True when the alarm's on-screen time differs from its trigger time: the
// tweak is configured and the alarm carries the tweak flag.
bool tweakApplies(const AlarmWorld& world, const AlarmRecord& alarm);

// Derives the on-screen (display) fields of the alarm from its trigger fields:
// the trigger time shifted by hours when TweakApplies, else a copy.
void applyTweakShift(const AlarmWorld& world, AlarmRecord& alarm);

// The inverse, for the editor: derives the trigger fields from the on-screen
// fields the user entered (shifted back by hours when TweakApplies).
void applyInverseTweakShift(const AlarmWorld& world, AlarmRecord& alarm);

}  // namespace dorvane
