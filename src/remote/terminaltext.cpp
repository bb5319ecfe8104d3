// SPDX-License-Identifier: GPL-3.0-or-later
#include "remote/terminaltext.h"

namespace dorvane {

namespace {

constexpr char16_t kDelete = 0x7f;
constexpr char16_t kLastC1 = 0x9f;

bool isControl(char16_t c) {
    return c < 0x20 || (c >= kDelete && c <= kLastC1);
}

// The C names where a reader knows them, else the code in hexadecimal: two
// digits for ASCII, the code point for C1 (its UTF-8 is two bytes).
QString escaped(char16_t c) {
    switch (c) {
        case u'\a':
            return QStringLiteral("\\a");
        case u'\b':
            return QStringLiteral("\\b");
        case u'\x1b':
            return QStringLiteral("\\e");
        case u'\f':
            return QStringLiteral("\\f");
        case u'\r':
            return QStringLiteral("\\r");
        case u'\v':
            return QStringLiteral("\\v");
        default:
            break;
    }
    if (c <= kDelete) {
        return QStringLiteral("\\x%1").arg(static_cast<unsigned>(c), 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("\\u%1").arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0'));
}

}  // namespace

QString terminalText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool lineBreak =
            c == u'\n' || (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n');
        if (c == u'\t' || lineBreak || !isControl(c)) {
            shown.append(QChar(c));
        } else {
            shown.append(escaped(c));
        }
    }
    return shown;
}

}  // namespace dorvane
