// SPDX-License-Identifier: GPL-3.0-or-later
// The pipe between the program and its player process, read on both sides:
// any bytes, cut into pieces at the places the first byte picks, each line
// read as a command (the player's side) and as an event (the program's).
// Whatever is accepted must write back as a line that reads the same.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pipepieces.h"
#include "platform/linux/playerline.h"

using namespace dorvane::player;

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The line a message writes, without its line feed, and one of a kind only.
std::string_view body(const std::string& line) {
    require(!line.empty() && line.back() == '\n' && line.find('\n') == line.size() - 1);
    return std::string_view(line).substr(0, line.size() - 1);
}

// An accepted line writes back as itself, and holds what the other side
// relies on.
template <typename Parse, typename Format, typename Holds>
void checkLine(std::string_view line, Parse parse, Format format, Holds holds) {
    const auto message = parse(line);
    if (message) {
        require(body(format(*message)) == line);
        holds(*message);
    }
}

void checkCommand(std::string_view line) {
    checkLine(line, parseCommand, formatCommand, [](const Command& command) {
        if (const auto* play = std::get_if<PlayCommand>(&command)) {
            require(play->track.volume >= 0.0 && play->track.volume <= 1.0);
            require(play->track.fadeMilliseconds >= 0 &&
                    play->track.fadeMilliseconds <= kMaxFadeMilliseconds);
            require(play->track.uri.starts_with("file://"));
        }
    });
}

void checkEvent(std::string_view line) {
    checkLine(line, parseEvent, formatEvent, [](const Event& event) {
        if (const auto* failed = std::get_if<FailedEvent>(&event)) {
            require(failed->why.size() <= kMaxReasonBytes);
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LineReader reader;
    const std::string_view stream = feedInPieces(data, size, [&reader](std::string_view piece) {
        reader.feed(piece, [](std::optional<std::string_view> line) {
            if (line) {
                require(line->size() <= LineReader::kMaxLine);
                checkCommand(*line);
                checkEvent(*line);
            }
        });
    });
    // Whatever a reason holds, its event is one line that reads back.
    const std::string written = formatEvent(
        FailedEvent{.serial = 9, .failure = Failure::Output, .why = std::string(stream)});
    const auto again = parseEvent(body(written));
    require(again && std::get<FailedEvent>(*again).why.size() <= kMaxReasonBytes);
    return 0;
}
