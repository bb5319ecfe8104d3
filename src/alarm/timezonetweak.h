#pragma once

#include "alarmworld.h"

namespace dorvane {

// Reads "TimeZoneTweak" ("-5!New York") into the world's tweak state and
// shows or hides the list window's "Actual time" box to match.
void ReadTimeZoneTweak(AlarmWorld& world);

}  // namespace dorvane
