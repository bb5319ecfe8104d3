// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "remote/alarmrequests.h"
#include "remote/commandline.h"

namespace dorvane {

// A command carried out on the settings file while no copy runs; the caller
// holds the single-copy lock. Messages the windows would have shown in boxes
// go to standard error.
RequestReply runWithoutProgram(const CommandLine& line);

}  // namespace dorvane
