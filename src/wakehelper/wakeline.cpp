// SPDX-License-Identifier: GPL-3.0-or-later
#include "wakehelper/wakeline.h"

namespace dorvane {

namespace {

// More digits than the latest moment has can only be refused.
constexpr std::size_t kMaxDigits = 12;

}  // namespace

// Capping the length first keeps the sum below 10^12, so it cannot overflow int64; "0" passes the
// digit loop but fails the lower bound.
std::optional<WakeRequest> parseWakeLine(std::string_view line) {
    if (line == "off") {
        return WakeRequest{.off = true};
    }
    if (line.empty() || line.size() > kMaxDigits) {
        return std::nullopt;
    }
    std::int64_t seconds = 0;
    for (const char c : line) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        seconds = seconds * 10 + (c - '0');
    }
    if (seconds < 1 || seconds > kLatestWakeSeconds) {
        return std::nullopt;
    }
    return WakeRequest{.secondsSinceEpoch = seconds};
}

// line_ and overlong_ persist between calls, so a line split across reads is joined; bytes after
// the last line feed wait for the next feed.
bool WakeLineReader::feed(std::string_view bytes, const LineHandler& onLine) {
    for (const char c : bytes) {
        if (c != '\n') {
            if (line_.size() < kMaxWakeLine) {
                line_.push_back(c);
            } else {
                // The flag refuses the whole line at its line feed instead of parsing its first 64
                // bytes.
                overlong_ = true;
            }
            continue;
        }
        const std::optional<WakeRequest> request = overlong_ ? std::nullopt : parseWakeLine(line_);
        line_.clear();
        overlong_ = false;
        if (!onLine(request)) {
            return false;
        }
    }
    return true;
}

}  // namespace dorvane
