// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/linux/playerengine.h"

// The line protocol between the program and its player process
// (dorvane-player), one message a line. Plain C++: the player side has no Qt.
//
// To the player:   warm
//                  play SERIAL REPEAT(0|1) VOLUME(per mille) FADE(ms) URI
//                  stop
// From the player: ready VERSION
//                  failed SERIAL track|output WHY
//                  ended SERIAL
//                  stopped            (the sound of every earlier play is off)
namespace dorvane::player {

// Raised whenever the lines change; the program refuses a player of another
// version (one left from an older install).
inline constexpr int kProtocolVersion = 1;

inline constexpr int kMaxFadeMilliseconds = 120'000;
// A reason is cut to this many bytes: one line under a reminder's message.
inline constexpr std::size_t kMaxReasonBytes = 512;

struct WarmUpCommand {};
struct PlayCommand {
    unsigned serial = 0;
    Track track;
};
struct StopCommand {};
using Command = std::variant<WarmUpCommand, PlayCommand, StopCommand>;

struct ReadyEvent {
    int version = 0;
};
struct FailedEvent {
    unsigned serial = 0;
    Failure failure = Failure::Track;
    std::string why;
};
struct EndedEvent {
    unsigned serial = 0;
};
struct StoppedEvent {};
using Event = std::variant<ReadyEvent, FailedEvent, EndedEvent, StoppedEvent>;

// Each with its line feed. A track's volume is rounded to per mille and
// its fade bounded; a reason's control characters become spaces and it is
// cut to kMaxReasonBytes.
std::string formatCommand(const Command& command);
std::string formatEvent(const Event& event);

// A line without its line feed; anything malformed is refused whole. A play
// takes only a file:// URI without blanks or control characters.
std::optional<Command> parseCommand(std::string_view line);
std::optional<Event> parseEvent(std::string_view line);

// Cuts what arrives on a pipe into lines, however it is split; a line
// longer than kMaxLine is handed on as refused (nullopt) whole.
class LineReader {
public:
    // A percent-encoded file name of the longest path Linux takes, and more.
    static constexpr std::size_t kMaxLine = 16384;
    using LineHandler = std::function<void(std::optional<std::string_view>)>;

    void feed(std::string_view bytes, const LineHandler& onLine);

private:
    std::string line_;
    bool overlong_ = false;
};

}  // namespace dorvane::player
