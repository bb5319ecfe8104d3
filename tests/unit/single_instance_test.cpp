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
         {Case{"a command line", [](qint64) { return false; }, LockState::HeldByCommandLine},
          Case{"the program", [](qint64) { return true; }, LockState::HeldByProgram}}) {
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

// The real probe over forked children: `cat` reading a pipe runs without
// arguments as the program does; `sleep 30` has one; a child that has ended
// but is not yet reaped (its lock not yet gone) is no program.
TEST(SingleInstance, OnlyALiveProcessWithoutArgumentsCountsAsTheProgram) {
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    const auto spawn = [&](std::function<void()> body) {
        const pid_t child = ::fork();
        if (child == 0) {
            body();
            ::_exit(127);
        }
        return child;
    };
    const pid_t program = spawn([&] {
        ::dup2(input[0], STDIN_FILENO);
        ::execlp("cat", "cat", static_cast<char*>(nullptr));
    });
    const pid_t command =
        spawn([] { ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr)); });
    const pid_t ended = spawn([] { ::_exit(0); });
    ASSERT_GT(program, 0);
    ASSERT_GT(command, 0);
    ASSERT_GT(ended, 0);
    const auto waitFor = [](pid_t pid, const QByteArray& name) {
        for (int i = 0; i < 200 && commandOf(pid) != name; ++i) {
            QThread::msleep(10);
        }
        return commandOf(pid) == name;
    };
    ASSERT_TRUE(waitFor(program, "cat"));
    ASSERT_TRUE(waitFor(command, "sleep"));
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(ended), &info, WEXITED | WNOWAIT), 0);

    EXPECT_TRUE(runsWithoutArguments(program));
    EXPECT_FALSE(runsWithoutArguments(command));
    EXPECT_FALSE(runsWithoutArguments(ended)) << "an ended process";
    EXPECT_FALSE(runsWithoutArguments(999999999)) << "no such process";
    ::close(input[1]);
    ::close(input[0]);
    for (const pid_t child : {program, command}) {
        ::kill(child, SIGKILL);
    }
    for (const pid_t child : {program, command, ended}) {
        ::waitpid(child, nullptr, 0);
    }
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
