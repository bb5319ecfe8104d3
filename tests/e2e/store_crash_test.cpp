// SPDX-License-Identifier: GPL-3.0-or-later
// Crash safety of the alarm store: a saver process writes two different
// full tables in turn, forever, and is killed with SIGKILL at random moments.
// After every kill the file must load as one of the two tables in full (no
// mixture, no empty table, no repair box), and the next save must not be
// blocked by a lock the dead saver left behind.
//
//   store_crash_test [--kills N] [--budget-s S] [--seed S]
//   store_crash_test --save-loop INI_PATH FD FIRST   (the saver; run by the test)

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <thread>

#include "support/alarmtables.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::testsupport {
namespace {

constexpr int kDefaultKills = 300;
// On a loaded machine the test stops early, once it has this many kills, to
// stay within its time budget.
constexpr int kMinimumKills = 100;
constexpr qint64 kDefaultBudgetMs = 75000;
constexpr int kReadyTimeoutMs = 20000;
constexpr unsigned kStuckSaveSeconds = 10;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    std::exit(1);
}

void writeByte(int fd, char byte) {
    while (::write(fd, &byte, 1) < 0 && errno == EINTR) {
    }
}

// The saver: tells the test it is about to start, then saves the table
// first, the other one, first again, ... and reports each completed save.
int saveLoop(const QString& iniPath, int fd, char first) {
    const char second = first == 'A' ? 'B' : 'A';
    const AlarmTable tables[] = {makeTable(first), makeTable(second)};
    IniWorld w(iniPath);
    writeByte(fd, 'r');
    for (unsigned n = 0;; ++n) {
        w.alarms.adopt(tables[n % 2]);
        if (!w.save().isEmpty()) {
            writeByte(fd, 'x');
            return 1;
        }
        writeByte(fd, 's');
    }
}

// Which of the two tables the loaded one is: 'A', 'B', or 0 for neither.
char whichTable(const AlarmTable& loaded, const AlarmTable& a, const AlarmTable& b) {
    const auto equal = [](const AlarmTable& x, const AlarmTable& y) {
        return x.count() == y.count() && std::equal(x.begin(), x.end(), y.begin());
    };
    return equal(loaded, a) ? 'A' : equal(loaded, b) ? 'B' : 0;
}

std::string describeMismatch(const AlarmTable& loaded, const AlarmTable& a, const AlarmTable& b) {
    std::string text = "the file holds " + std::to_string(loaded.count()) + " alarms";
    for (int i = 1; i <= std::min(loaded.count(), a.count()); ++i) {
        if (loaded.at(i) != a.at(i) && loaded.at(i) != b.at(i)) {
            text += "; alarm " + std::to_string(i) + " is in neither table (message \"" +
                    loaded.at(i).message.left(40).toStdString() + "\")";
            break;
        }
    }
    return text;
}

// What the dead saver left as the lock, for the report of a stuck save.
char lockReport[512];

void describeLock(const QString& iniPath) {
    QFile lock(iniPath + u".lock"_s);
    QByteArray text = "no lock file";
    if (lock.open(QIODevice::ReadOnly)) {
        const QByteArray content = lock.read(200).replace('\n', ' ');
        text = "lock file of " + QByteArray::number(lock.size()) + " bytes: \"" + content + '"';
    }
    std::snprintf(lockReport, sizeof lockReport,
                  "FAIL: a save after the kill did not finish within %u s (%s)\n",
                  kStuckSaveSeconds, text.constData());
}

void onStuckSave(int) {
    [[maybe_unused]] auto n = ::write(2, lockReport, std::strlen(lockReport));
    std::_Exit(1);
}

// What a fresh start of the program sees, then its next save.
char loadAndResave(const QString& iniPath, const AlarmTable& a, const AlarmTable& b) {
    IniWorld w(iniPath);
    w.alarms.load();
    if (!w.dialogs.shown.empty()) {
        fail("loading after a kill showed a box: " +
             w.dialogs.shown.front().box.text.left(200).toStdString());
    }
    const char found = whichTable(w.alarms.alarms(), a, b);
    if (found == 0) {
        fail(describeMismatch(w.alarms.alarms(), a, b));
    }
    describeLock(iniPath);
    ::alarm(kStuckSaveSeconds);
    const QString error = w.save();
    ::alarm(0);
    if (!error.isEmpty()) {
        fail("the save after a kill failed: " + error.toStdString());
    }
    return found;
}

struct Saver {
    pid_t pid = -1;
    int fd = -1;
};

Saver startSaver(const QString& iniPath, char first) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        fail("pipe");
    }
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string path = iniPath.toStdString();
    const char firstArg[] = {first, '\0'};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 3);  // dup2 clears close-on-exec on the copy
        ::execl(self.c_str(), self.c_str(), "--save-loop", path.c_str(), "3", firstArg, nullptr);
        std::_Exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        fail("fork");
    }
    return {pid, fds[0]};
}

void waitReady(const Saver& saver) {
    pollfd p{saver.fd, POLLIN, 0};
    char byte = 0;
    if (::poll(&p, 1, kReadyTimeoutMs) != 1 || ::read(saver.fd, &byte, 1) != 1 || byte != 'r') {
        fail("the saver did not start");
    }
}

// Kills the saver and returns how many saves it completed.
int killSaver(Saver& saver) {
    ::kill(saver.pid, SIGKILL);
    int status = 0;
    ::waitpid(saver.pid, &status, 0);
    int completed = 0;
    char buffer[256];
    for (ssize_t n; (n = ::read(saver.fd, buffer, sizeof buffer)) > 0;) {
        if (std::memchr(buffer, 'x', static_cast<size_t>(n)) != nullptr) {
            fail("the saver reported a failed save");
        }
        completed += static_cast<int>(n);
    }
    ::close(saver.fd);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        fail("the saver ended before it was killed (status " + std::to_string(status) + ")");
    }
    return completed;
}

// One save's duration sets the kill window, so kills land before, inside
// and between saves on a fast machine and a loaded one alike. The fastest
// of three leaves out the first save's cold start.
std::chrono::microseconds seedAndTimeSave(const QString& iniPath, const AlarmTable& a) {
    IniWorld w(iniPath);
    w.alarms.adopt(a);
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!w.save().isEmpty()) {
            fail("saving table A failed");
        }
        fastest = std::min(fastest, timer.nsecsElapsed());
    }
    return std::chrono::microseconds(fastest / 1000);
}

struct Options {
    int kills = kDefaultKills;
    qint64 budgetMs = kDefaultBudgetMs;
    unsigned seed = std::random_device{}();
};

Options parseOptions(const QStringList& args) {
    Options options;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--kills") {
            options.kills = args[i + 1].toInt();
        } else if (args[i] == u"--budget-s") {
            options.budgetMs = args[i + 1].toLongLong() * 1000;
        } else if (args[i] == u"--seed") {
            options.seed = args[i + 1].toUInt();
        }
    }
    return options;
}

struct Tally {
    int kills = 0;
    int found[2] = {0, 0};
    int killsAfterASave = 0;
};

// One round: a saver whose first save changes the file (so a kill inside it
// is a real interrupted change), the kill, and what a fresh start then finds.
char killOnce(const QString& iniPath, char onDisk, std::chrono::microseconds delay,
              const AlarmTable& a, const AlarmTable& b, Tally& tally) {
    Saver saver = startSaver(iniPath, onDisk == 'A' ? 'B' : 'A');
    waitReady(saver);
    std::this_thread::sleep_for(delay);
    tally.killsAfterASave += killSaver(saver) > 0 ? 1 : 0;
    const char found = loadAndResave(iniPath, a, b);
    ++tally.found[found - 'A'];
    ++tally.kills;
    return found;
}

int runTest(const Options& options) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        fail("no temporary folder");
    }
    const QString iniPath = dir.filePath(u"Dorvane/Dorvane.ini"_s);
    const AlarmTable a = makeTable('A');
    const AlarmTable b = makeTable('B');
    const auto saveTime = seedAndTimeSave(iniPath, a);
    // Up to two saves: the first save is cut at every stage, and some kills
    // fall in the second one even when the saver's saves run slower than ours.
    const auto window = std::max(std::chrono::microseconds(30000), saveTime * 2);
    std::printf("seed %u, one save %lld us, kills at random 0-%lld us after the saver starts\n",
                options.seed, static_cast<long long>(saveTime.count()),
                static_cast<long long>(window.count()));
    std::fflush(stdout);
    ::signal(SIGALRM, onStuckSave);

    std::mt19937 random(options.seed);
    std::uniform_int_distribution<long long> delay(0, window.count());
    QElapsedTimer elapsed;
    elapsed.start();
    Tally tally;
    for (char onDisk = 'A'; tally.kills < options.kills;) {
        if (tally.kills >= kMinimumKills && elapsed.elapsed() > options.budgetMs) {
            break;
        }
        onDisk = killOnce(iniPath, onDisk, std::chrono::microseconds(delay(random)), a, b, tally);
    }
    std::printf(
        "%d kills in %.1f s: table A found %d times, table B %d times; %d kills came "
        "after a completed save\n",
        tally.kills, static_cast<double>(elapsed.elapsed()) / 1000.0, tally.found[0],
        tally.found[1], tally.killsAfterASave);
    // Without both outcomes the kills never fell between saves, and the
    // test would have proved nothing about a save being interrupted.
    if (tally.kills >= 50 &&
        (tally.found[0] == 0 || tally.found[1] == 0 || tally.killsAfterASave == 0)) {
        fail("the kills never landed between two saves; nothing was tested");
    }
    std::printf("PASS\n");
    return 0;
}

}  // namespace
}  // namespace dorvane::testsupport

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 5 && args[1] == u"--save-loop" && (args[4] == u"A" || args[4] == u"B")) {
        return dorvane::testsupport::saveLoop(args[2], args[3].toInt(), args[4][0].toLatin1());
    }
    return dorvane::testsupport::runTest(dorvane::testsupport::parseOptions(args));
}
