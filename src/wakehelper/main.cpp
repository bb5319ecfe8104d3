// SPDX-License-Identifier: GPL-3.0-or-later
// dorvane-wake: holds one timer that wakes the machine from suspend, for a
// program that may not hold one itself. It runs with the file capability
// CAP_WAKE_ALARM, so it takes nothing from outside but numbers: each line
// on standard input is a moment in seconds since the epoch or "off". It
// keeps no other capability, and ends when the pipe closes or its parent
// dies. It refuses to run set-user-ID or set-group-ID, or with a standard
// descriptor closed, and takes no new privileges from anything.

#include <poll.h>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "wakehelper/privileges.h"
#include "wakehelper/wakeline.h"

namespace {

enum ExitCode { Done = 0, NoTimer = 2, Failed = 3, Refused = 4 };

void complain(const char* what, int error) {
    std::fprintf(stderr, "dorvane-wake: %s: %s\n", what, std::strerror(error));
}

// Written straight to the descriptor: with one of them closed, stdio must
// not be the first to notice.
int refuse(const std::string& why) {
    const std::string line = "dorvane-wake: " + why + "\n";
    (void)::write(STDERR_FILENO, line.data(), line.size());
    return Refused;
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

int makeTimer() {
    return timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
}

// Disarming swaps in a fresh timer: a disarmed alarm-clock timerfd still
// reports its old expiry (in /proc/PID/fdinfo too), a fresh one none.
bool apply(int& timer, const dorvane::WakeRequest& request) {
    if (request.off) {
        const int fresh = makeTimer();
        if (fresh < 0) {
            return false;
        }
        ::close(timer);
        timer = fresh;
        return true;
    }
    itimerspec expiry{};
    expiry.it_value.tv_sec = static_cast<time_t>(request.secondsSinceEpoch);
    return timerfd_settime(timer, TFD_TIMER_ABSTIME, &expiry, nullptr) == 0;
}

// One line's request, applied; false when the helper must end.
bool handle(int& timer, const std::optional<dorvane::WakeRequest>& request) {
    if (!request) {
        std::fputs("dorvane-wake: refused a line that is neither seconds nor off\n", stderr);
        return true;
    }
    if (!apply(timer, *request)) {
        complain("cannot set the timer", errno);
        return false;
    }
    return true;
}

int serve(int timer) {  // NOLINT(readability-function-cognitive-complexity)
    dorvane::WakeLineReader reader;
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {timer, POLLIN, 0}};
    const auto onLine = [&timer, &watched](const std::optional<dorvane::WakeRequest>& request) {
        const bool goOn = handle(timer, request);
        watched[1].fd = timer;
        return goOn;
    };
    char buffer[256];
    for (;;) {
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            complain("poll", errno);
            return Failed;
        }
        if ((watched[1].revents & POLLIN) != 0) {
            std::uint64_t expirations = 0;  // the wake-up happened: nothing else to do
            (void)::read(timer, &expirations, sizeof expirations);
        }
        if (watched[0].revents != 0) {
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0 || !reader.feed({buffer, static_cast<std::size_t>(n)}, onLine)) {
                return n == 0 ? Done : Failed;
            }
        }
    }
}

}  // namespace

int main() {
    // Before anything opens a descriptor, which would take a closed one's
    // number.
    if (const auto closed = dorvane::closedStandardDescriptor()) {
        return refuse(*closed);
    }
    if (const auto mixed = dorvane::mixedIds(dorvane::currentIds())) {
        return refuse(*mixed);
    }
    // The pipe's close ends us as well; this covers a parent that died
    // before we ever read.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() == 1) {
        return Done;
    }
    const int timer = makeTimer();
    if (timer < 0) {
        complain("cannot make a wake-up timer", errno);
        return NoTimer;
    }
    if (const auto refusal = dorvane::keepOnlyWakeAlarm()) {
        return refuse(*refusal);
    }
    if (!writeAll(STDOUT_FILENO, "ready\n")) {
        return Failed;
    }
    return serve(timer);
}
