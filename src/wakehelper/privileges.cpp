// SPDX-License-Identifier: GPL-3.0-or-later
#include "wakehelper/privileges.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace dorvane {

namespace {

// Capabilities are numbered below 64 in the kernel's two 32-bit words.
constexpr int kCapabilityWords = _LINUX_CAPABILITY_U32S_3;
// Two words of 32 bits, so capability numbers 0 to 63 are tried when dropping.
constexpr int kMostCapabilities = 32 * kCapabilityWords;

// Reads errno when called, so it must come straight after the failing call.
std::string failed(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Asks the kernel for this thread's own sets; a failed query counts as not holding the capability.
// CAP_SETPCAP, number 8, is bit 8 of word 0.
bool hasEffective(int capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[kCapabilityWords] = {};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    const auto word = static_cast<unsigned>(capability) / 32;
    return (data[word].effective & (1U << (static_cast<unsigned>(capability) % 32))) != 0;
}

// Only with CAP_SETPCAP; the kernel answers EINVAL past its last capability.
std::optional<std::string> emptyBoundingSet() {
    // Without CAP_SETPCAP the drop would fail, so the set is left as it is and no refusal follows.
    if (!hasEffective(CAP_SETPCAP)) {
        return std::nullopt;
    }
    for (int capability = 0; capability < kMostCapabilities; ++capability) {
        if (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) {
            // Every number below the kernel's last capability is dropped; any error other than
            // EINVAL refuses the helper.
            if (errno == EINVAL) {
                break;
            }
            return failed("cannot empty the bounding set");
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> closedStandardDescriptor() {
    static const char* const kNames[] = {"standard input", "standard output", "standard error"};
    for (int fd = 0; fd < 3; ++fd) {
        // EBADF here means the descriptor number is not open at all.
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            return std::string(kNames[fd]) + " is closed";
        }
    }
    return std::nullopt;
}

ProcessIds currentIds() {
    ProcessIds ids;
    // Each call fills the real, effective and saved ids in that order.
    getresuid(&ids.realUser, &ids.effectiveUser, &ids.savedUser);
    getresgid(&ids.realGroup, &ids.effectiveGroup, &ids.savedGroup);
    return ids;
}

std::optional<std::string> mixedIds(const ProcessIds& ids) {
    // Example: a set-user-ID root file run by user 1000 gives 1000, 0, 0, so the user ids are
    // reported; when both differ, the user's are the ones shown.
    const bool oneUser = ids.realUser == ids.effectiveUser && ids.realUser == ids.savedUser;
    const bool oneGroup = ids.realGroup == ids.effectiveGroup && ids.realGroup == ids.savedGroup;
    if (oneUser && oneGroup) {
        return std::nullopt;
    }
    return std::string(oneUser ? "group" : "user") + " ids differ (real, effective, saved: " +
           std::to_string(oneUser ? ids.realGroup : ids.realUser) + ", " +
           std::to_string(oneUser ? ids.effectiveGroup : ids.effectiveUser) + ", " +
           std::to_string(oneUser ? ids.savedGroup : ids.savedUser) +
           "); the helper must not be set-user-ID or set-group-ID, only given the file "
           "capability cap_wake_alarm+ep";
}

std::optional<std::string> keepOnlyWakeAlarm() {
    // First, so nothing done from here on can gain privileges through exec.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
        return failed("cannot set no-new-privileges");
    }
    // Before the capability set: emptying the bounding set needs CAP_SETPCAP.
    if (auto refusal = emptyBoundingSet()) {
        return refusal;
    }
    // Kernels before 4.3 have no ambient set, and answer EINVAL.
    if (prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0 && errno != EINVAL) {
        return failed("cannot clear the ambient set");
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[kCapabilityWords] = {};
    const unsigned word = CAP_WAKE_ALARM / 32;
    // CAP_WAKE_ALARM is 35: word 1, bit 3. Only it is put in effective and permitted, and
    // inheritable stays empty.
    const std::uint32_t bit = 1U << (CAP_WAKE_ALARM % 32);
    data[word].effective = bit;
    data[word].permitted = bit;
    // capset cannot add to the permitted set, so this fails when the file capability did not grant
    // CAP_WAKE_ALARM.
    if (syscall(SYS_capset, &header, data) != 0) {
        return failed("cannot keep CAP_WAKE_ALARM alone");
    }
    return std::nullopt;
}

}  // namespace dorvane
