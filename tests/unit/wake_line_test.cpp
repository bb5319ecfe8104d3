// SPDX-License-Identifier: GPL-3.0-or-later
// The wake helper's requests: what it accepts from its pipe and what it
// refuses, however the bytes arrive.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "wakehelper/wakeline.h"

namespace dorvane {
namespace {

struct LineCase {
    std::string line;
    // nullopt for a line that must be refused.
    std::optional<WakeRequest> expected;
};

// `at` builds a request for a moment in seconds; kOff is the off request; kRefused marks a line
// with no request.
std::optional<WakeRequest> at(std::int64_t seconds) {
    return WakeRequest{.secondsSinceEpoch = seconds};
}
const std::optional<WakeRequest> kOff = WakeRequest{.off = true};
const std::optional<WakeRequest> kRefused = std::nullopt;

// Only plain decimal digits from 1 up to 253402300799, or exactly the lowercase word off, are
// accepted; signs, spaces, a carriage return, exponents, hex, other case and leading zeros are
// refused, and the last row keeps its NUL byte by giving the length.
const std::vector<LineCase> kLines = {
    {"off", kOff},
    {"1", at(1)},
    {"1767225600", at(1767225600)},
    {"0001767225600", kRefused},  // more digits than any accepted moment
    {"253402300799", at(253402300799)},
    {"253402300800", kRefused},
    {"999999999999", kRefused},
    {"0", kRefused},
    {"", kRefused},
    {"-5", kRefused},
    {"+5", kRefused},
    {" 5", kRefused},
    {"5 ", kRefused},
    {"5\r", kRefused},
    {"1e9", kRefused},
    {"0x10", kRefused},
    {"OFF", kRefused},
    {"off ", kRefused},
    {"offx", kRefused},
    {"/bin/sh", kRefused},
    {std::string("12\0"
                 "34",
                 5),
     kRefused},
};

bool same(const std::optional<WakeRequest>& a, const std::optional<WakeRequest>& b) {
    // Two refusals are equal; two requests must match in both fields.
    return a.has_value() == b.has_value() &&
           (!a || (a->off == b->off && a->secondsSinceEpoch == b->secondsSinceEpoch));
}

TEST(WakeLine, AcceptsSecondsOrOffAndNothingElse) {
    for (const LineCase& c : kLines) {
        EXPECT_TRUE(same(parseWakeLine(c.line), c.expected)) << '"' << c.line << '"';
    }
}

// Collects what a reader makes of a stream fed in pieces of a given size.
std::vector<std::optional<WakeRequest>> readInPieces(const std::string& stream, std::size_t piece) {
    WakeLineReader reader;
    std::vector<std::optional<WakeRequest>> got;
    // The last piece may be shorter; substr clamps it to what is left.
    for (std::size_t i = 0; i < stream.size(); i += piece) {
        reader.feed(std::string_view(stream).substr(i, piece), [&got](const auto& request) {
            got.push_back(request);
            return true;
        });
    }
    return got;
}

TEST(WakeLine, ReaderSplitsLinesHoweverTheyArriveAndRefusesOverlongOnes) {
    const std::string overlong(WakeLineReader::kMaxWakeLine + 1, '1');
    const std::string stream = "100\noff\n" + overlong + "\nbad\n200\n300";  // 300: unfinished
    // The overlong line and "bad" each come out as a refusal, while "300" has no newline and is
    // never reported, so six lines give five outcomes whatever the piece size.
    const std::vector<std::optional<WakeRequest>> expected = {at(100), kOff, kRefused, kRefused,
                                                              at(200)};
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, stream.size()}) {
        const auto got = readInPieces(stream, piece);
        ASSERT_EQ(got.size(), expected.size()) << "pieces of " << piece;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(same(got[i], expected[i])) << "line " << i << ", pieces of " << piece;
        }
    }
}

TEST(WakeLine, ReaderStopsWhenTheHandlerSaysSo) {
    WakeLineReader reader;
    int lines = 0;
    EXPECT_FALSE(reader.feed("1\n2\n3\n", [&lines](const auto&) { return ++lines < 2; }));
    EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace dorvane
