#pragma once

#include "alarmworld.h"

namespace dorvane {

// Offers the n alarms missed while the program was closed for review.
void ReviewMissed(AlarmWorld& world, int n);

}  // namespace dorvane
