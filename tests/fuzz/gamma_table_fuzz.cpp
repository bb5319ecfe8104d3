// SPDX-License-Identifier: GPL-3.0-or-later
// The gamma size a Wayland compositor announces, and the ramp fitted to it:
// the first four bytes are the size, the rest the ramp. Whatever the size,
// the table is refused whole or has three colours of exactly that size,
// each starting and ending on its colour's ends.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/wayland/gammatable.h"

using namespace dorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t gammaSize = 0;
    if (size < sizeof gammaSize) {
        return 0;
    }
    std::memcpy(&gammaSize, data, sizeof gammaSize);
    DisplayRamp::Ramp ramp{};
    std::memcpy(ramp.data(), data + sizeof gammaSize,
                std::min(size - sizeof gammaSize, sizeof ramp));
    const std::vector<std::uint16_t> table = gammaTable(ramp, gammaSize);
    if (table.empty()) {
        if (gammaSize != 0 && gammaSize <= kMaxGammaSize) {
            std::abort();
        }
        return 0;
    }
    if (table.size() != std::size_t{gammaSize} * 3) {
        std::abort();
    }
    constexpr std::size_t kColour = DisplayRamp::kEntriesPerColour;
    for (std::size_t c = 0; c < 3; ++c) {
        if (table[c * gammaSize] != ramp[c * kColour] ||
            (gammaSize > 1 && table[(c + 1) * gammaSize - 1] != ramp[(c + 1) * kColour - 1])) {
            std::abort();
        }
    }
    return 0;
}
