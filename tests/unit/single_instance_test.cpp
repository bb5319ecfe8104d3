#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/linux/singleinstance.h"

namespace dorvane {
namespace {

TEST(SingleInstance, RefusesWhileAnotherCopyHoldsTheLock) {
    QTemporaryDir dir;
    const QString path = dir.path() + u"/Dorvane.lock"_qs;
    SingleInstance first(path);
    SingleInstance second(path);
    EXPECT_TRUE(first.acquire());
    EXPECT_FALSE(second.acquire());
}

TEST(SingleInstance, TakesOverTheLockOfACrashedCopy) {
    QTemporaryDir dir;
    const QString path = dir.path() + u"/Dorvane.lock"_qs;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance crashing(path);
        if (crashing.acquire()) {
            raise(SIGKILL);
        }
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not take the lock";
    ASSERT_TRUE(QFile::exists(path)) << "a killed copy leaves its lock file behind";

    SingleInstance next(path);
    EXPECT_TRUE(next.acquire());
}

}  // namespace
}  // namespace dorvane
