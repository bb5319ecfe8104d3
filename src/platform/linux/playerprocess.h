// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QObject>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/playerengine.h"
#include "platform/linux/playerline.h"

namespace dorvane {

// The program's side of the player: the player process (dorvane-player),
// started at the first warmUp() or play() and again after it ended, told
// what to do over a socket that is its standard input and output. Every
// call returns at once, the start included: a plain fork, as a vfork (or
// QProcess, or posix_spawn) would hold the GUI thread until the player's
// exec. The listener is told on this object's (the GUI) thread. A player
// that does not answer a stop in time is killed, which silences it as
// surely; one that dies while it plays is a failure of that track.
class PlayerProcess final : public QObject, public player::Engine {
public:
    // How long a stop may go unanswered before the player is killed: the
    // sound must be off within 100 ms of the user's answer, and a kill
    // leaves the sound server a few milliseconds to notice.
    static constexpr int kStopAnswerMilliseconds = 80;

    PlayerProcess(QString program, player::EngineListener& listener,
                  const player::EngineIdentity& identity);
    ~PlayerProcess() override;  // closes the pipe; kills a player slow to end
    PlayerProcess(const PlayerProcess&) = delete;
    PlayerProcess& operator=(const PlayerProcess&) = delete;
    PlayerProcess(PlayerProcess&&) = delete;
    PlayerProcess& operator=(PlayerProcess&&) = delete;

    void warmUp() override;
    void play(unsigned serial, const player::Track& track) override;
    void stop() override;

    // The player process of the program's own install.
    static QString installedProgram();

private:
    void startPlayer();
    void send(const player::Command& command);
    void flush();
    void readEvents();
    void handle(const player::Event& event);
    void playerEnded();
    void stopUnanswered();
    void abandonPlayer();
    void reapAbandoned();
    void failPlaying(player::Failure failure, const QString& why);

    QString program_;
    player::EngineListener& listener_;
    QStringList arguments_;
    // The running player: its pid, our end of its socket, and the pipe its
    // exec closes (or writes errno to when the exec fails).
    pid_t pid_ = -1;
    int socket_ = -1;
    int execResult_ = -1;
    std::unique_ptr<QSocketNotifier> readable_;
    std::unique_ptr<QSocketNotifier> writable_;
    std::string unsent_;
    player::LineReader reader_;
    bool warm_ = false;  // the running player was asked to warm up
    int unansweredStops_ = 0;
    QTimer stopDeadline_;
    // What plays, or is asked to: told of it when the player dies.
    std::optional<player::PlayCommand> playing_;
    // Killed players not yet reaped: looked at again until they are.
    std::vector<pid_t> abandoned_;
    QTimer reapTimer_;
};

}  // namespace dorvane
