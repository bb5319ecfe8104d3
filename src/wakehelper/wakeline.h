// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dorvane {

// One request to the wake helper: arm its timer for an absolute moment, or
// disarm it.
struct WakeRequest {
    bool off = false;
    std::int64_t secondsSinceEpoch = 0;
};

// The largest moment accepted: the last second of the year 9999, far past
// any alarm the program can hold, and well inside time_t.
inline constexpr std::int64_t kLatestWakeSeconds = 253'402'300'799;

// A line without its line feed: "off", or decimal digits alone (no sign, no
// blanks) from 1 to kLatestWakeSeconds. Anything else is refused.
std::optional<WakeRequest> parseWakeLine(std::string_view line);

// Splits what arrives on the pipe into lines, however it is cut, and parses
// each one. A line longer than kMaxWakeLine is refused whole.
class WakeLineReader {
public:
    static constexpr std::size_t kMaxWakeLine = 64;
    // Told each finished line's request, or nothing for a refused line;
    // answers false to stop reading.
    using LineHandler = std::function<bool(const std::optional<WakeRequest>&)>;

    // False as soon as the handler answers false.
    bool feed(std::string_view bytes, const LineHandler& onLine);

private:
    std::string line_;
    bool overlong_ = false;
};

}  // namespace dorvane
