// SPDX-License-Identifier: GPL-3.0-or-later
// The wake helper's pipe: any bytes, cut into pieces at the places the first
// byte picks. Every accepted line must be "off" or a moment inside the
// accepted range that reads back the same from its own digits.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pipepieces.h"
#include "wakehelper/wakeline.h"

using namespace dorvane;

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool check(const std::optional<WakeRequest>& request) {
    if (request && !request->off) {
        require(request->secondsSinceEpoch >= 1 &&
                request->secondsSinceEpoch <= kLatestWakeSeconds);
        const auto again = parseWakeLine(std::to_string(request->secondsSinceEpoch));
        require(again && !again->off && again->secondsSinceEpoch == request->secondsSinceEpoch);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WakeLineReader reader;
    feedInPieces(data, size, [&reader](std::string_view piece) { reader.feed(piece, check); });
    return 0;
}
