// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace dorvane {

// The checks and the narrowing the wake helper does before anything else.
// Each answers the reason to stop, or nothing when the helper may go on.

// A closed standard descriptor would be taken by the next descriptor the
// helper opens (its timer in place of its pipe, so it would wait for ever):
// which one is closed, if any.
std::optional<std::string> closedStandardDescriptor();

// The user and group ids of a process: real, effective and saved.
struct ProcessIds {
    uid_t realUser = 0;
    uid_t effectiveUser = 0;
    uid_t savedUser = 0;
    gid_t realGroup = 0;
    gid_t effectiveGroup = 0;
    gid_t savedGroup = 0;
};

ProcessIds currentIds();

// The helper is given a file capability, never set-user-ID or set-group-ID:
// ids that differ mean it was made so, and it would act as another user.
std::optional<std::string> mixedIds(const ProcessIds& ids);

// No new privileges from any later exec, the bounding set emptied where the
// helper may do that (as root), the ambient set cleared, and CAP_WAKE_ALARM
// alone left in the permitted and effective sets, the inheritable set empty.
std::optional<std::string> keepOnlyWakeAlarm();

}  // namespace dorvane
