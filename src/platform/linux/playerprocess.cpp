// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/playerprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// At quit the player is given this long to end by itself before it is killed.
constexpr int kQuitMilliseconds = 100;
// How often a killed player is looked for until it is reaped.
constexpr int kReapMilliseconds = 20;

void closeDescriptor(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// In the child between fork and exec: async-signal-safe calls only. Its
// end of the socket becomes its standard input and output; it dies with
// the thread that forked it (the GUI thread, which lives as long as the
// program).
[[noreturn]] void becomePlayer(int socket, int execResult, pid_t parent, char** argv) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) {
        _exit(127);  // the program died before that was set
    }
    if (dup2(socket, STDIN_FILENO) < 0 || dup2(socket, STDOUT_FILENO) < 0) {
        const int error = errno;
        (void)::write(execResult, &error, sizeof error);
        _exit(127);
    }
    execv(argv[0], argv);
    const int error = errno;
    (void)::write(execResult, &error, sizeof error);
    _exit(127);
}

}  // namespace

PlayerProcess::PlayerProcess(QString program, player::EngineListener& listener,
                             const player::EngineIdentity& identity)
    : program_(std::move(program)),
      listener_(listener),
      arguments_{QString::fromUtf8(identity.applicationName),
                 QString::fromUtf8(identity.applicationId), QString::fromUtf8(identity.iconName)} {
    stopDeadline_.setSingleShot(true);
    stopDeadline_.setInterval(kStopAnswerMilliseconds);
    connect(&stopDeadline_, &QTimer::timeout, this, &PlayerProcess::stopUnanswered);
    reapTimer_.setInterval(kReapMilliseconds);
    connect(&reapTimer_, &QTimer::timeout, this, &PlayerProcess::reapAbandoned);
}

// The player silences itself and ends when its input closes; one that is
// slow to is killed. Waited for here: the program is ending.
PlayerProcess::~PlayerProcess() {
    if (pid_ > 0) {
        readable_.reset();
        writable_.reset();
        ::shutdown(socket_, SHUT_WR);
        QElapsedTimer waited;
        waited.start();
        bool ended = false;
        while (!ended && waited.elapsed() < kQuitMilliseconds) {
            pollfd socket{socket_, POLLIN, 0};
            if (poll(&socket, 1, int(kQuitMilliseconds - waited.elapsed())) <= 0) {
                continue;
            }
            char buffer[512];
            const ssize_t n = ::read(socket_, buffer, sizeof buffer);
            ended = n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN);
        }
        if (!ended) {
            ::kill(pid_, SIGKILL);
        }
        waitpid(pid_, nullptr, 0);
        closeDescriptor(socket_);
        closeDescriptor(execResult_);
    }
    for (const pid_t pid : abandoned_) {
        waitpid(pid, nullptr, 0);  // killed already
    }
}

QString PlayerProcess::installedProgram() {
    const QDir bin(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(bin.absoluteFilePath(u"../libexec/dorvane/dorvane-player"_s));
}

void PlayerProcess::warmUp() {
    startPlayer();
    if (!warm_) {
        warm_ = true;
        send(player::WarmUpCommand{});
    }
}

void PlayerProcess::play(unsigned serial, const player::Track& track) {
    playing_ = player::PlayCommand{.serial = serial, .track = track};
    startPlayer();
    send(*playing_);
}

// Only a sound that may be heard is stopped: a player told nothing needless
// is not killed for being slow to answer it.
void PlayerProcess::stop() {
    if (!playing_ || pid_ <= 0) {
        playing_.reset();
        return;
    }
    playing_.reset();
    send(player::StopCommand{});
    ++unansweredStops_;
    if (!stopDeadline_.isActive()) {
        stopDeadline_.start();
    }
}

// A start that fails is told once the child has tried its exec, after
// this returns.
void PlayerProcess::startPlayer() {
    if (pid_ > 0) {
        return;
    }
    reader_ = player::LineReader();
    unsent_.clear();
    warm_ = false;
    unansweredStops_ = 0;
    stopDeadline_.stop();

    // Everything the child needs, made before the fork.
    const QByteArray program = QFile::encodeName(program_);
    std::vector<QByteArray> words{program};
    for (const QString& argument : arguments_) {
        words.push_back(argument.toUtf8());
    }
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (QByteArray& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    int ends[2] = {-1, -1};
    int result[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 ||
        pipe2(result, O_CLOEXEC) != 0) {
        const int error = errno;
        for (int fd : {ends[0], ends[1], result[0], result[1]}) {
            closeDescriptor(fd);
        }
        failPlaying(player::Failure::Output,
                    QCoreApplication::translate("GStreamerAlarmSound",
                                                "the sound player could not be started (%1)")
                        .arg(QString::fromLocal8Bit(std::strerror(error))));
        return;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        becomePlayer(ends[1], result[1], parent, argv.data());
    }
    const int error = errno;
    ::close(ends[1]);
    ::close(result[1]);
    if (pid < 0) {
        ::close(ends[0]);
        ::close(result[0]);
        failPlaying(player::Failure::Output,
                    QCoreApplication::translate("GStreamerAlarmSound",
                                                "the sound player could not be started (%1)")
                        .arg(QString::fromLocal8Bit(std::strerror(error))));
        return;
    }
    pid_ = pid;
    socket_ = ends[0];
    execResult_ = result[0];
    fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK);
    fcntl(execResult_, F_SETFL, fcntl(execResult_, F_GETFL) | O_NONBLOCK);
    readable_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    connect(readable_.get(), &QSocketNotifier::activated, this, &PlayerProcess::readEvents);
    writable_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Write);
    writable_->setEnabled(false);
    connect(writable_.get(), &QSocketNotifier::activated, this, &PlayerProcess::flush);
}

void PlayerProcess::send(const player::Command& command) {
    if (pid_ <= 0) {
        return;  // could not be started: told already
    }
    unsent_ += player::formatCommand(command);
    flush();
}

// Never blocks: what the socket does not take now waits for it to drain.
void PlayerProcess::flush() {
    while (!unsent_.empty()) {
        const ssize_t n =
            ::send(socket_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            if (errno != EAGAIN) {
                unsent_.clear();  // the player is gone: its end of file tells
            }
            break;
        }
        unsent_.erase(0, std::size_t(n));
    }
    writable_->setEnabled(!unsent_.empty());
}

void PlayerProcess::readEvents() {
    const pid_t from = pid_;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(socket_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno == EAGAIN) {
            return;
        }
        if (n <= 0) {
            playerEnded();
            return;
        }
        reader_.feed({buffer, std::size_t(n)}, [this, from](std::optional<std::string_view> line) {
            if (from != pid_) {
                return;  // the rest of a player given up on
            }
            const auto event = line ? player::parseEvent(*line) : std::nullopt;
            if (!event) {
                qWarning("dorvane-player said something that is no event");
                return;
            }
            handle(*event);
        });
        if (from != pid_) {
            return;
        }
    }
}

void PlayerProcess::handle(const player::Event& event) {
    if (const auto* ready = std::get_if<player::ReadyEvent>(&event)) {
        if (ready->version != player::kProtocolVersion) {
            abandonPlayer();
            failPlaying(
                player::Failure::Output,
                QCoreApplication::translate("GStreamerAlarmSound",
                                            "the sound player installed is of another version"));
        }
    } else if (const auto* failed = std::get_if<player::FailedEvent>(&event)) {
        if (playing_ && playing_->serial == failed->serial) {
            playing_.reset();
        }
        listener_.failed(failed->serial, failed->failure, failed->why);
    } else if (const auto* ended = std::get_if<player::EndedEvent>(&event)) {
        if (playing_ && playing_->serial == ended->serial) {
            playing_.reset();
        }
        listener_.ended(ended->serial);
    } else {
        if (unansweredStops_ > 0 && --unansweredStops_ == 0) {
            stopDeadline_.stop();
        }
        listener_.stopped();
    }
}

// Its socket closed: it died by itself (crashed, was killed by someone
// else) or its exec failed. What it played is a failure of that track, or
// of the output when it never ran; the next play starts a new one.
void PlayerProcess::playerEnded() {
    int execError = 0;
    const bool execFailed = ::read(execResult_, &execError, sizeof execError) == sizeof execError;
    abandonPlayer();
    if (execFailed) {
        failPlaying(player::Failure::Output,
                    QCoreApplication::translate("GStreamerAlarmSound",
                                                "the sound player could not be started (%1)")
                        .arg(QString::fromLocal8Bit(std::strerror(execError))));
        return;
    }
    failPlaying(player::Failure::Track,
                QCoreApplication::translate("GStreamerAlarmSound",
                                            "the sound player stopped unexpectedly"));
}

// Hung, or too slow to be trusted with the next sound: killed, which stops
// its sound. A new one is readied at once as the old one was, so the next
// sound does not wait for GStreamer's start; what was asked after the stop
// goes to it.
void PlayerProcess::stopUnanswered() {
    qWarning("dorvane-player did not answer a stop in %d ms; killed", kStopAnswerMilliseconds);
    const bool wasWarm = warm_;
    abandonPlayer();
    if (wasWarm) {
        warmUp();
    }
    if (playing_) {
        startPlayer();
        send(*playing_);
    }
}

// Killed (its sound stops with it) and no longer listened to; reaped once
// it has died.
void PlayerProcess::abandonPlayer() {
    if (pid_ <= 0) {
        return;
    }
    readable_.reset();
    writable_.reset();
    closeDescriptor(socket_);
    closeDescriptor(execResult_);
    ::kill(pid_, SIGKILL);
    abandoned_.push_back(pid_);
    pid_ = -1;
    unsent_.clear();
    stopDeadline_.stop();
    unansweredStops_ = 0;
    reapAbandoned();
}

void PlayerProcess::reapAbandoned() {
    std::erase_if(abandoned_, [](pid_t pid) {
        const pid_t reaped = waitpid(pid, nullptr, WNOHANG);
        return reaped == pid || (reaped < 0 && errno == ECHILD);
    });
    if (abandoned_.empty()) {
        reapTimer_.stop();
    } else if (!reapTimer_.isActive()) {
        reapTimer_.start();
    }
}

void PlayerProcess::failPlaying(player::Failure failure, const QString& why) {
    if (!playing_) {
        return;
    }
    const unsigned serial = playing_->serial;
    playing_.reset();
    listener_.failed(serial, failure, why.toStdString());
}

}  // namespace dorvane
