// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// A fuzz input as a pipe would deliver it: the first byte picks how long
// each piece is (1 to 16 bytes), the rest is the stream, handed to feed
// piece by piece. Returns the whole stream.
template <typename Feed>
std::string_view feedInPieces(const std::uint8_t* data, std::size_t size, Feed&& feed) {
    if (size == 0) {
        return {};
    }
    const std::size_t piece = 1 + data[0] % 16;
    const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
    for (std::size_t i = 0; i < stream.size(); i += piece) {
        feed(stream.substr(i, piece));
    }
    return stream;
}
