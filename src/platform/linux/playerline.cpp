// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/playerline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dorvane::player {

namespace {

constexpr std::string_view kFileScheme = "file://";

// Bytes below a blank, and DEL. Bytes from 0x80 up pass, so UTF-8 in a path or a reason is kept.
bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// The next word up to a single blank (which is taken too); the rest stays.
std::string_view takeWord(std::string_view& rest) {
    const std::size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    return word;
}

// Decimal digits alone, no sign, no leading zero but for 0 itself.
std::optional<std::uint64_t> number(std::string_view word, std::uint64_t largest) {
    // At most 10 digits keeps the value below 10^10, so the 64-bit sum cannot overflow; largest is
    // checked only afterwards. E.g. "4294967296" passes the loop, then fails against UINT32_MAX.
    if (word.empty() || word.size() > 10 || (word.size() > 1 && word.front() == '0')) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > largest) {
        return std::nullopt;
    }
    return value;
}

std::optional<unsigned> serialFrom(std::string_view word) {
    const auto value = number(word, UINT32_MAX);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<unsigned>(*value);
}

bool isUri(std::string_view uri) {
    return uri.size() > kFileScheme.size() && uri.starts_with(kFileScheme) &&
           std::none_of(uri.begin(), uri.end(), [](char c) { return c == ' ' || isControl(c); });
}

// Cuts to kMaxReasonBytes and blanks out control bytes, a newline among them, which would end the
// line early. A reason written this way passes the checks in parseFailed.
std::string reasonText(std::string_view why) {
    std::string text(why.substr(0, kMaxReasonBytes));
    std::replace_if(text.begin(), text.end(), isControl, ' ');
    return text;
}

std::optional<Command> parsePlay(std::string_view rest) {
    const auto serial = serialFrom(takeWord(rest));
    const std::string_view repeat = takeWord(rest);
    const auto perMille = number(takeWord(rest), 1000);
    const auto fade = number(takeWord(rest), kMaxFadeMilliseconds);
    if (!serial || (repeat != "0" && repeat != "1") || !perMille || !fade || !isUri(rest)) {
        return std::nullopt;
    }
    PlayCommand play;
    play.serial = *serial;
    play.track.uri = std::string(rest);
    play.track.repeat = repeat == "1";
    play.track.volume = double(*perMille) / 1000.0;
    play.track.fadeMilliseconds = static_cast<int>(*fade);
    return play;
}

// The kind must be followed by a blank even when the reason is empty: "3 output " is accepted, "3
// output" is not.
std::optional<Event> parseFailed(std::string_view rest) {
    const auto serial = serialFrom(takeWord(rest));
    const std::size_t blank = rest.find(' ');  // the reason follows it, empty or not
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view kind = rest.substr(0, blank);
    rest.remove_prefix(blank + 1);
    if (!serial || (kind != "track" && kind != "output") || rest.size() > kMaxReasonBytes ||
        std::any_of(rest.begin(), rest.end(), isControl)) {
        return std::nullopt;
    }
    return FailedEvent{.serial = *serial,
                       .failure = kind == "output" ? Failure::Output : Failure::Track,
                       .why = std::string(rest)};
}

}  // namespace

std::string formatCommand(const Command& command) {
    if (const auto* play = std::get_if<PlayCommand>(&command)) {
        const Track& track = play->track;
        // Volume is clamped to 0..1 and sent in rounded thousandths: 0.4567 becomes 457 and reads
        // back as 0.457. Fade is clamped to the range parsePlay accepts.
        const long perMille = std::lround(std::clamp(track.volume, 0.0, 1.0) * 1000.0);
        const int fade = std::clamp(track.fadeMilliseconds, 0, kMaxFadeMilliseconds);
        return "play " + std::to_string(play->serial) + (track.repeat ? " 1 " : " 0 ") +
               std::to_string(perMille) + ' ' + std::to_string(fade) + ' ' + track.uri + '\n';
    }
    // Any command other than play or warm-up is written as stop.
    return std::holds_alternative<WarmUpCommand>(command) ? "warm\n" : "stop\n";
}

std::string formatEvent(const Event& event) {
    if (const auto* ready = std::get_if<ReadyEvent>(&event)) {
        return "ready " + std::to_string(ready->version) + '\n';
    }
    if (const auto* failed = std::get_if<FailedEvent>(&event)) {
        return "failed " + std::to_string(failed->serial) +
               (failed->failure == Failure::Output ? " output " : " track ") +
               reasonText(failed->why) + '\n';
    }
    if (const auto* ended = std::get_if<EndedEvent>(&event)) {
        return "ended " + std::to_string(ended->serial) + '\n';
    }
    // Any event other than ready, failed or ended is written as stopped.
    return "stopped\n";
}

// Exact matches only: "warm " with a trailing blank, or "stop\r", is refused.
std::optional<Command> parseCommand(std::string_view line) {
    if (line == "warm") {
        return WarmUpCommand{};
    }
    if (line == "stop") {
        return StopCommand{};
    }
    std::string_view rest = line;
    if (takeWord(rest) == "play") {
        return parsePlay(rest);
    }
    return std::nullopt;
}

std::optional<Event> parseEvent(std::string_view line) {
    if (line == "stopped") {
        return StoppedEvent{};
    }
    std::string_view rest = line;
    const std::string_view word = takeWord(rest);
    if (word == "failed") {
        return parseFailed(rest);
    }
    if (word == "ready" || word == "ended") {
        // number() is given all of rest, so a trailing blank or a second word makes it fail.
        // Versions above 1000000 are refused, which keeps the cast to int in range.
        const auto value = number(rest, word == "ready" ? 1'000'000 : UINT32_MAX);
        if (!value) {
            return std::nullopt;
        }
        if (word == "ready") {
            return ReadyEvent{.version = static_cast<int>(*value)};
        }
        return EndedEvent{.serial = static_cast<unsigned>(*value)};
    }
    return std::nullopt;
}

// Bytes past kMaxLine are dropped, but the line still ends at its newline and is handed on as
// nullopt. An overlong line costs only itself, and the next line starts clean. Bytes after the
// last newline wait for the next feed.
void LineReader::feed(std::string_view bytes, const LineHandler& onLine) {
    for (const char c : bytes) {
        if (c != '\n') {
            if (line_.size() < kMaxLine) {
                line_.push_back(c);
            } else {
                overlong_ = true;
            }
            continue;
        }
        // The line moves into a local before the handler runs, so its view stays valid during the
        // call. clear() is needed because a moved-from string is left valid but unspecified.
        const std::string line = std::move(line_);
        const bool overlong = overlong_;
        line_.clear();
        overlong_ = false;
        onLine(overlong ? std::nullopt : std::optional<std::string_view>(line));
    }
}

}  // namespace dorvane::player
