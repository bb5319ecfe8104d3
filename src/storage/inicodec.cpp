// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/inicodec.h"

#include <QStringDecoder>

namespace dorvane {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The single-letter escapes of the format, both ways.
constexpr struct {
    char letter;
    char16_t value;
} kEscapes[] = {{'a', u'\a'}, {'b', u'\b'}, {'f', u'\f'}, {'n', u'\n'},
                {'r', u'\r'}, {'t', u'\t'}, {'v', u'\v'}};

void appendHexEscape(QByteArray& out, char16_t unit) {
    out += "\\x";
    out += QByteArray::number(unit, 16);
}

// QString::fromUtf8 drops a byte-order mark at the start of what it is
// given; in a key or value after an escape it is text and is kept.
QString fromUtf8KeepingMark(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return decoder(bytes);
    }
    return QString::fromUtf8(bytes);
}

bool loneSurrogateAt(const QString& text, qsizetype i) {
    const QChar c = text[i];
    if (c.isHighSurrogate()) {
        return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    }
    return c.isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate());
}

bool isUpperHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

}  // namespace

QByteArray encodeIniKey(const QString& key) {
    QByteArray out;
    for (const QChar ch : key) {
        const char16_t u = ch.unicode();
        if (u == u'/') {
            out += '\\';
        } else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                   (u >= u'0' && u <= u'9') || u == u'_' || u == u'-' || u == u'.') {
            out += static_cast<char>(u);
        } else if (u <= 0xFF) {
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        } else {
            out += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
        }
    }
    return out;
}

QString decodeIniKey(const QByteArray& raw) {
    // Most keys are plain: one conversion, not one append per byte.
    if (!raw.contains('%') && !raw.contains('\\')) {
        return fromUtf8KeepingMark(raw);
    }
    QString out;
    QByteArray plain;
    const auto flush = [&] {
        out += fromUtf8KeepingMark(plain);
        plain.clear();
    };
    const qsizetype n = raw.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = raw[i];
        if (c == '\\') {
            plain += '/';
            continue;
        }
        if (c == '%') {
            const bool wide = i + 1 < n && raw[i + 1] == 'U';
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype from = i + (wide ? 2 : 1);
            int value = 0;
            bool ok = from + digits <= n;
            for (qsizetype k = 0; ok && k < digits; ++k) {
                const int d = hexValue(raw[from + k]);
                ok = d >= 0;
                value = value * 16 + d;
            }
            if (ok) {
                flush();
                out += QChar(static_cast<char16_t>(value));
                i = from + digits - 1;
                continue;
            }
        }
        plain += c;
    }
    flush();
    return out;
}

QByteArray encodeIniValue(const QString& value) {
    // A leading "@" marks a typed value to QSettings; a plain text doubles it.
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QByteArray out;
    bool needsQuotes = false;
    bool escapeNextIfHex = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u == u';' || u == u',' || u == u'=') {
            needsQuotes = true;
        }
        // After a numeric escape a hex digit would read as part of it.
        if (escapeNextIfHex && u < 0x80 && hexValue(static_cast<char>(u)) >= 0) {
            appendHexEscape(out, u);
            continue;
        }
        escapeNextIfHex = false;
        // Half a surrogate pair has no UTF-8 form; a numeric escape keeps it.
        if (loneSurrogateAt(text, i)) {
            appendHexEscape(out, u);
            escapeNextIfHex = true;
            continue;
        }
        if (u >= 0x80) {
            qsizetype end = i + 1;
            while (end < n && text[end].unicode() >= 0x80 && !loneSurrogateAt(text, end)) {
                ++end;
            }
            out += text.mid(i, end - i).toUtf8();
            i = end - 1;
            continue;
        }
        if (u == u'"' || u == u'\\') {
            out += '\\';
            out += static_cast<char>(u);
            continue;
        }
        if (u == 0) {
            out += "\\0";
            escapeNextIfHex = true;
            continue;
        }
        bool named = false;
        for (const auto& e : kEscapes) {
            if (e.value == u) {
                out += '\\';
                out += e.letter;
                named = true;
                break;
            }
        }
        if (named) {
            continue;
        }
        if (u <= 0x1F) {
            appendHexEscape(out, u);
            escapeNextIfHex = true;
            continue;
        }
        out += static_cast<char>(u);
    }
    if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) {
        out = '"' + out + '"';
    }
    return out;
}

QString decodeIniValue(const QByteArray& raw, bool* unbalancedQuote) {
    QString out;
    QByteArray plain;
    // A value that is not UTF-8 comes from an older editor: read it as
    // Latin-1, which keeps every byte, rather than lose its accents.
    const bool utf8 = raw.isValidUtf8();
    const auto flush = [&] {
        out += utf8 ? fromUtf8KeepingMark(plain) : QString::fromLatin1(plain);
        plain.clear();
    };
    bool inQuotes = false;
    bool quoted = false;
    qsizetype chopLimit = 0;  // blanks before this came from escapes: kept
    const qsizetype n = raw.size();
    qsizetype i = 0;
    while (i < n && isIniBlank(raw[i])) {
        ++i;
    }
    while (i < n) {
        const char c = raw[i];
        if (c == '\\') {
            flush();
            if (++i >= n) {
                break;
            }
            const char e = raw[i++];
            bool known = false;
            for (const auto& esc : kEscapes) {
                if (esc.letter == e) {
                    out += QChar(esc.value);
                    known = true;
                }
            }
            if (!known && (e == '"' || e == '\\' || e == '?' || e == '\'')) {
                out += QChar::fromLatin1(e);
            } else if (!known && e == 'x') {
                char16_t value = 0;
                bool any = false;
                while (i < n && hexValue(raw[i]) >= 0) {
                    value = static_cast<char16_t>(value * 16 + hexValue(raw[i++]));
                    any = true;
                }
                if (any) {
                    out += QChar(value);
                }
            } else if (!known && e >= '0' && e <= '7') {
                auto value = static_cast<char16_t>(e - '0');
                while (i < n && raw[i] >= '0' && raw[i] <= '7') {
                    value = static_cast<char16_t>(value * 8 + (raw[i++] - '0'));
                }
                out += QChar(value);
            }
            // Any other escaped character is dropped, as QSettings does.
            chopLimit = out.size();
        } else if (c == '"') {
            flush();
            ++i;
            inQuotes = !inQuotes;
            quoted = true;
            if (!inQuotes) {
                while (i < n && isIniBlank(raw[i])) {
                    ++i;
                }
            }
            chopLimit = out.size();
        } else if (c == ';' && !inQuotes) {
            break;  // the rest of the line is a comment
        } else {
            plain += c;
            ++i;
        }
    }
    flush();
    if (!quoted) {
        qsizetype end = out.size();
        while (end > chopLimit && (out[end - 1] == u' ' || out[end - 1] == u'\t')) {
            --end;
        }
        out.truncate(end);
    }
    if (unbalancedQuote != nullptr) {
        *unbalancedQuote = inQuotes;
    }
    if (out.startsWith(u"@@")) {
        out.remove(0, 1);
    }
    return out;
}

bool isPlainIniKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Without decoding it: the load of a large file looks at every value.
bool hasUnbalancedIniQuote(QByteArrayView raw) {
    bool inQuotes = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;  // an escaped character never opens or closes a quote
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';' && !inQuotes) {
            break;  // the rest of the line is a comment
        }
    }
    return inQuotes;
}

bool isWrittenIniKey(QByteArrayView raw) {
    const qsizetype n = raw.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = raw[i];
        if (isPlainIniKeyChar(c) || c == '\\') {
            continue;
        }
        if (c != '%') {
            return false;
        }
        const bool wide = i + 1 < n && raw[i + 1] == 'U';
        const qsizetype digits = wide ? 4 : 2;
        const qsizetype from = i + (wide ? 2 : 1);
        if (from + digits > n) {
            return false;
        }
        int value = 0;
        for (qsizetype k = 0; k < digits; ++k) {
            if (!isUpperHex(raw[from + k])) {
                return false;
            }
            value = value * 16 + hexValue(raw[from + k]);
        }
        // Plain characters and "/" are written as themselves, the first
        // 256 code points with two digits.
        const bool plain =
            value < 0x80 && (isPlainIniKeyChar(static_cast<char>(value)) || value == '/');
        if (plain || (wide && value <= 0xFF)) {
            return false;
        }
        i = from + digits - 1;
    }
    return true;
}

}  // namespace dorvane
