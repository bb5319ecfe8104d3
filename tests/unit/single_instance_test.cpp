// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <vector>

#include "platform/linux/singleinstance.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

QByteArray commandOf(pid_t pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

// Whether the holder is the tray program or a command line decides whether a
// starting program refuses at once or waits; the process table is stood in for.
TEST(SingleInstance, TellsWhichKindOfCopyHoldsTheLock) {
    struct Case {
        const char* name;
        SingleInstance::HolderProbe probe;
        LockState expected;
    };
    for (const Case& c :
         {Case{"a command line", [](qint64) { return true; }, LockState::HeldByCommandLine},
          Case{"the program", [](qint64) { return false; }, LockState::HeldByProgram}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.path() + u"/Dorvane.lock"_s;
        SingleInstance first(path);
        SingleInstance second(path, c.probe);
        EXPECT_EQ(first.acquire(), LockState::Acquired);
        EXPECT_EQ(second.acquire(), c.expected);
        EXPECT_EQ(second.refusal(), u"Dorvane is already running..."_s);
    }
}

// The real probe: this test runs with arguments or without, as its parent
// chose; a forked child that execs `sleep 30` runs with one.
TEST(SingleInstance, ArgumentsOfALiveProcessAreRead) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    bool seen = false;
    for (int i = 0; i < 200 && !seen; ++i) {
        seen = commandOf(child) == "sleep";
        QThread::msleep(10);
    }
    EXPECT_TRUE(seen);
    EXPECT_TRUE(startedWithArguments(child));
    EXPECT_FALSE(startedWithArguments(999999999)) << "no such process";
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

// A folder or a named pipe where the lock belongs is not another copy: the
// user is told what stands in the way and where, and it is left alone (a
// pipe read as a lock would block the start for ever).
TEST(SingleInstance, SaysWhatStandsWhereTheLockGoes) {
    const std::vector<std::pair<QString, std::function<bool(const QString&)>>> cases = {
        {u"a folder"_s, [](const QString& path) { return QDir().mkpath(path + u"/inside"_s); }},
        {u"a named pipe"_s,
         [](const QString& path) {
             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         }},
    };
    for (const auto& [kind, make] : cases) {
        SCOPED_TRACE(kind.toStdString());
        QTemporaryDir dir;
        const QString path = dir.path() + u"/Dorvane.lock"_s;
        ASSERT_TRUE(make(path));
        SingleInstance instance(path);
        EXPECT_EQ(instance.acquire(), LockState::Unusable);
        EXPECT_EQ(instance.refusal(), u"Dorvane cannot start: its lock file\r\n\t"_s + path +
                                          u"\r\nis "_s + kind +
                                          u", not a file. Remove or rename it, then start "
                                          u"Dorvane again."_s);
        EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    }
}

// A runtime folder the user may not write to: no lock can be made at all.
TEST(SingleInstance, SaysWhenNoLockCanBeCreated) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write to any folder";
    }
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    SingleInstance instance(dir.path() + u"/Dorvane.lock"_s);
    EXPECT_EQ(instance.acquire(), LockState::Unusable);
    EXPECT_TRUE(instance.refusal().contains(u"cannot be created (permission denied)"_s))
        << instance.refusal().toStdString();
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(SingleInstance, TakesOverTheLockOfACrashedCopy) {
    QTemporaryDir dir;
    const QString path = dir.path() + u"/Dorvane.lock"_s;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance crashing(path);
        if (crashing.acquire() == LockState::Acquired) {
            raise(SIGKILL);
        }
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not take the lock";
    ASSERT_TRUE(QFile::exists(path)) << "a killed copy leaves its lock file behind";

    SingleInstance next(path);
    EXPECT_EQ(next.acquire(), LockState::Acquired);
}

// A lock nobody can be shown to own: empty (a copy killed between creating
// and filling it), garbled, or naming a process that is gone or is not a copy
// of this program. Each is taken over; only a live copy's lock refuses.
TEST(SingleInstance, TakesOverALockWithNoLiveCopyBehindIt) {
    const pid_t other = fork();  // a live process that is not a copy of us
    ASSERT_GE(other, 0);
    if (other == 0) {
        execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 500 && commandOf(other) != "sleep"; ++i) {
        QThread::msleep(10);  // until it runs sleep rather than a copy of us
    }
    const QByteArray contents[] = {
        "",
        "garbled \xff\n\x01",
        "99999999\ndorvane\nhost\n",
        QByteArray::number(other) + "\nsleep\n\n",
    };
    for (const QByteArray& content : contents) {
        QTemporaryDir dir;
        const QString path = dir.path() + u"/Dorvane.lock"_s;
        QFile lock(path);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.close();
        SingleInstance next(path);
        EXPECT_EQ(next.acquire(), LockState::Acquired) << content.toStdString();
        SingleInstance another(path);
        EXPECT_NE(another.acquire(), LockState::Acquired) << "the new owner holds it now";
    }
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
}

}  // namespace
}  // namespace dorvane
