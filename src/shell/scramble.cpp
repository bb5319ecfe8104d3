// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/scramble.h"

namespace dorvane {

namespace {

constexpr char16_t kScrambleKey = 0x1D;

}  // namespace

QString unscramble(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        result.append(QChar(static_cast<char16_t>(c.unicode() ^ kScrambleKey)));
    }
    return result;
}

// The maintainer's address and the support page, as stored.
QString scrambledContactAddress() {
    // Scrambled bytes, not text to read: no raw literal.
    // NOLINTBEGIN(modernize-raw-string-literal)
    return QString::fromLatin1(
        "\x79\x72\x6f\x6b\x7c\x73\x78\x5d\x6e\x68\x6d\x6d\x72\x6f\x69\x33\x78\x65\x7c\x70\x6d\x71"
        "\x78\x33\x72\x6f\x7a");
    // NOLINTEND(modernize-raw-string-literal)
}

QString scrambledSupportUrl() {
    // Scrambled bytes, not text to read: no raw literal.
    // NOLINTBEGIN(modernize-raw-string-literal)
    return QString::fromLatin1(
        "\x75\x69\x69\x6d\x6e\x27\x32\x32\x79\x72\x6f\x6b\x7c\x73\x78\x33\x78\x65\x7c\x70\x6d\x71"
        "\x78\x33\x72\x6f\x7a\x32\x6e\x68\x6d\x6d\x72\x6f\x69");
    // NOLINTEND(modernize-raw-string-literal)
}

}  // namespace dorvane
