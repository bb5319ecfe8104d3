// SPDX-License-Identifier: GPL-3.0-or-later
// The wake helper's checks before it starts: a closed standard descriptor,
// and ids that show it was made set-user-ID or set-group-ID.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "wakehelper/privileges.h"

namespace dorvane {
namespace {

// The check's answer in a child that closed `fd` (or none, for -1): 0 when
// it found nothing, else 10 + the descriptor its answer names.
int answerWithClosed(int fd) {
    const pid_t child = fork();
    if (child == 0) {
        if (fd >= 0) {
            close(fd);
        }
        const std::optional<std::string> closed = closedStandardDescriptor();
        if (!closed) {
            _exit(0);
        }
        const char* const names[] = {"standard input is closed", "standard output is closed",
                                     "standard error is closed"};
        for (int named = 0; named < 3; ++named) {
            if (*closed == names[named]) {
                _exit(10 + named);
            }
        }
        _exit(99);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WakePrivileges, ClosedStandardDescriptorIsNamed) {
    EXPECT_EQ(answerWithClosed(-1), 0);
    for (int fd = 0; fd < 3; ++fd) {
        EXPECT_EQ(answerWithClosed(fd), 10 + fd) << "descriptor " << fd;
    }
    EXPECT_EQ(answerWithClosed(3), 0) << "only the standard three count";
}

struct IdsCase {
    const char* name;
    ProcessIds ids;
    bool refused;
};

class MixedIds : public ::testing::TestWithParam<IdsCase> {};

TEST_P(MixedIds, OnlyOneUserAndOneGroupRun) {
    const IdsCase& c = GetParam();
    const std::optional<std::string> refusal = mixedIds(c.ids);
    EXPECT_EQ(refusal.has_value(), c.refused) << refusal.value_or("");
}

constexpr uid_t kUser = 1000;
constexpr gid_t kGroup = 100;

INSTANTIATE_TEST_SUITE_P(
    Ids, MixedIds,
    ::testing::Values(IdsCase{"OneUser", {kUser, kUser, kUser, kGroup, kGroup, kGroup}, false},
                      IdsCase{"Root", {0, 0, 0, 0, 0, 0}, false},
                      IdsCase{"SetUserIdRoot", {kUser, 0, 0, kGroup, kGroup, kGroup}, true},
                      IdsCase{"SetGroupIdRoot", {kUser, kUser, kUser, kGroup, 0, 0}, true},
                      IdsCase{"SavedUserLeft", {kUser, kUser, 0, kGroup, kGroup, kGroup}, true},
                      IdsCase{"SavedGroupLeft", {kUser, kUser, kUser, kGroup, kGroup, 0}, true}),
    [](const ::testing::TestParamInfo<IdsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace dorvane
