// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/inifile.h"

#include <QStringDecoder>

namespace dorvane {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Returns -1 for anything but a hex digit, and callers take that as the end of a number.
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

// Only spaces and tabs are removed, from both ends: "  a b\t" gives "a b".
QByteArrayView trimmedBlanks(QByteArrayView bytes) {
    qsizetype start = 0;
    qsizetype end = bytes.size();
    while (start < end && isBlank(bytes[start])) {
        ++start;
    }
    while (end > start && isBlank(bytes[end - 1])) {
        --end;
    }
    return bytes.sliced(start, end - start);
}

// Whether a value leaves a double quote open, the way decodeIniValue reads
// it, without decoding it: the load of a large file looks at every value.
bool hasUnbalancedQuote(QByteArrayView raw) {
    // For example, "a;b is open at the end and gives true, while a ;"x gives false, because the
    // comment begins before the quote.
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

// Up to this many keys a section is searched from end to end; beyond, it
// keeps a hash.
constexpr size_t kLinearSearchKeys = 8;

// The single-letter escapes of the format, both ways.
constexpr struct {
    // A letter maps to its control character, as in n to a line feed. encodeIniValue searches the
    // table by value and decodeIniValue by letter.
    char letter;
    char16_t value;
} kEscapes[] = {{'a', u'\a'}, {'b', u'\b'}, {'f', u'\f'}, {'n', u'\n'},
                {'r', u'\r'}, {'t', u'\t'}, {'v', u'\v'}};

// Writes the unit in lowercase hex with no padding, so 0x1F becomes \x1f. A hex digit right after
// it would lengthen the number, which is why callers set escapeNextIfHex.
void appendHexEscape(QByteArray& out, char16_t unit) {
    out += "\\x";
    out += QByteArray::number(unit, 16);
}

// QString::fromUtf8 drops a byte-order mark at the start of what it is
// given; in a key or value after an escape it is text and is kept.
QString fromUtf8KeepingMark(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // ConvertInitialBom keeps the leading mark as the character U+FEFF instead of skipping it.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return decoder(bytes);
    }
    return QString::fromUtf8(bytes);
}

// A high surrogate with no low one after it, or a low surrogate with no high one before it.
bool loneSurrogateAt(const QString& text, qsizetype i) {
    const QChar c = text[i];
    if (c.isHighSurrogate()) {
        return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    }
    return c.isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate());
}

// Keys that come before any section header are put in this section.
const QString kGeneral = QStringLiteral("General");

}  // namespace

// A slash becomes a backslash, letters, digits, "_", "-" and "." stay as they are, and other
// characters become hex escapes. For example, "a/b c" gives a\b%20c, é gives %E9, and U+4E2D gives
// %U4E2D.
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
    // Plain bytes are collected and decoded together just before an escaped character, so a
    // multibyte UTF-8 sequence is never split.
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
            // %U is taken to need four hex digits and % alone two. If they are missing or not hex,
            // the "%" is kept as a plain byte, so "%G1" decodes to "%G1".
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
    // Stays true across a run of hex digits. After a control character 0x01 comes "ab", and the
    // value is written \x1\x61\x62, so that no digit joins the first escape.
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
        // A run of non-ASCII units is converted to UTF-8 in one go, which keeps each surrogate
        // pair whole. The run stops at a lone surrogate, and that surrogate gets a hex escape.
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
    // ";", "," or "=" anywhere, or a space at either end, puts the value in quotes. For example,
    // "a;b" gives "a;b" wrapped in double quotes, and " x" is quoted so that its space survives.
    if (needsQuotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) {
        out = '"' + out + '"';
    }
    return out;
}

// Reverses encodeIniValue. Leading blanks are skipped, quotes are removed but protect what they
// enclose, escapes are decoded, and text after an unquoted ";" is dropped. unbalancedQuote, when
// given, tells whether a quote was left open.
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
    while (i < n && isBlank(raw[i])) {
        ++i;
    }
    while (i < n) {
        const char c = raw[i];
        if (c == '\\') {
            flush();
            if (++i >= n) {
                break;
            }
            // A backslash at the very end of the value was handled above by stopping. Otherwise
            // the character after it picks the escape.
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
                // Reads as many hex digits as follow, so \x41 gives "A". A \x with no digit adds
                // nothing.
                while (i < n && hexValue(raw[i]) >= 0) {
                    value = static_cast<char16_t>(value * 16 + hexValue(raw[i++]));
                    any = true;
                }
                if (any) {
                    out += QChar(value);
                }
            } else if (!known && e >= '0' && e <= '7') {
                char16_t value = static_cast<char16_t>(e - '0');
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
            // Blanks after a closing quote are skipped, so "a" ; note gives just a.
            if (!inQuotes) {
                while (i < n && isBlank(raw[i])) {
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
    // Only a value without quotes loses trailing blanks, and only those after the last escape. The
    // raw bytes a\t followed by a space decode to "a" and a tab, and the tab stays.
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
    // Undoes the doubling of a leading "@", so "@@x" reads back as "@x".
    if (out.startsWith(u"@@")) {
        out.remove(0, 1);
    }
    return out;
}

// current starts at -1, meaning no section has been seen yet. Lines end at "\n", "\r" or "\r\n",
// and "\r\n" counts as one ending, so the line numbers in damage reports match what an editor
// shows.
IniFile IniFile::parse(const QByteArray& bytes) {
    IniFile file;
    int current = -1;
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;  // a byte-order mark
    const qsizetype n = bytes.size();
    int number = 0;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && bytes[end] != '\n' && bytes[end] != '\r') {
            ++end;
        }
        file.parseLine(QByteArrayView(bytes).sliced(pos, end - pos), ++number, current);
        pos = end;
        if (pos < n && bytes[pos] == '\r') {
            ++pos;
        }
        if (pos < n && bytes[pos] == '\n') {
            ++pos;
        }
    }
    return file;
}

// Blank lines and lines starting with ";" are skipped. Each problem found adds one "line N: ..."
// entry to damage_.
void IniFile::parseLine(QByteArrayView line, int number, int& current) {
    const QByteArrayView text = trimmedBlanks(line);
    if (text.isEmpty() || text.startsWith(';')) {
        return;
    }
    const auto damaged = [&](const char* what) {
        damage_ << QStringLiteral("line %1: %2").arg(number).arg(QLatin1String(what));
    };
    if (text.startsWith('[')) {
        // A header without "]" still opens a section, named by the rest of the line: "[abc" gives
        // "abc". For "[a]", close is 2 and the name is sliced(1, 1), which is "a".
        const qsizetype close = text.indexOf(']');
        if (close < 0) {
            damaged("section header without \"]\"");
        }
        QString name = decodeIniKey(
            trimmedBlanks(text.sliced(1, close < 0 ? text.size() - 1 : close - 1)).toByteArray());
        // Any spelling of general that differs only in case becomes kGeneral, so "[GENERAL]" joins
        // the section that keys before any header use.
        if (name.size() == kGeneral.size() && name.compare(kGeneral, Qt::CaseInsensitive) == 0) {
            name = kGeneral;
        }
        current = sectionAt(name);
        return;
    }
    const qsizetype equals = text.indexOf('=');
    // An "=" at position 0 has an empty key before it, and the line is rejected.
    if (equals <= 0) {
        damaged(equals < 0 ? "no \"=\" in the line" : "a value without a key");
        return;
    }
    // The value is kept as the raw bytes after "=", with its blanks and any comment included. It
    // is decoded only when read.
    Entry entry{decodeIniKey(trimmedBlanks(text.first(equals)).toByteArray()),
                text.sliced(equals + 1).toByteArray()};
    entry.damaged = hasUnbalancedQuote(entry.raw);
    // A value that is not valid UTF-8 is marked here so that latin1Values can count it.
    entry.latin1 = !entry.raw.isValidUtf8();
    if (entry.damaged) {
        damaged("unbalanced double quote");
    }
    if (current < 0) {
        current = sectionAt(kGeneral);
    }
    // A repeated key: the later line wins, as with QSettings.
    sections_[current].put(std::move(entry));
}

// Empty sections are left out, and a blank line separates the sections written. Undamaged values
// are written back byte for byte, so a Latin-1 value stays Latin-1.
QByteArray IniFile::serialize() const {
    QByteArray out;
    for (const Section& section : sections_) {
        if (section.entries().empty()) {
            continue;
        }
        if (!out.isEmpty()) {
            out += '\n';
        }
        out += '[' + encodeIniKey(section.name()) + "]\n";
        for (const Entry& entry : section.entries()) {
            out += encodeIniKey(entry.key) + '=';
            // A damaged line is written back as it was understood, so the
            // file reads cleanly from now on.
            out += entry.damaged ? encodeIniValue(decodeIniValue(entry.raw)) : entry.raw;
            out += '\n';
        }
    }
    return out;
}

int IniFile::latin1Values() const {
    int count = 0;
    for (const Section& section : sections_) {
        for (const Entry& entry : section.entries()) {
            count += entry.latin1 ? 1 : 0;
        }
    }
    return count;
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    const auto it = sectionIndex_.constFind(name);
    return it == sectionIndex_.constEnd() ? nullptr : &sections_[*it];
}

// Returns the index of the named section, appending a new, empty one at the end when there is
// none. New sections therefore follow those from the file, and serialize keeps that order.
int IniFile::sectionAt(const QString& name) {
    const auto it = sectionIndex_.constFind(name);
    if (it != sectionIndex_.constEnd()) {
        return *it;
    }
    const int at = static_cast<int>(sections_.size());
    sectionIndex_.insert(name, at);
    sections_.emplace_back(name);
    return at;
}

// The value is decoded again on every call, and nullopt means the section or the key is absent.
std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    const Entry* entry = s != nullptr ? s->find(key) : nullptr;
    if (entry == nullptr) {
        return std::nullopt;
    }
    return decodeIniValue(entry->raw);
}

QStringList IniFile::keys(const QString& section) const {
    QStringList list;
    if (const Section* s = findSection(section)) {
        list.reserve(static_cast<qsizetype>(s->entries().size()));
        for (const Entry& entry : s->entries()) {
            list << entry.key;
        }
    }
    return list;
}

// The value is encoded at once. A new key goes to the end of its section, and an existing key is
// replaced in place.
void IniFile::set(const QString& section, const QString& key, const QString& value) {
    sections_[sectionAt(section)].put(Entry{key, encodeIniValue(value)});
}

void IniFile::removeKey(const QString& section, const QString& key) {
    const auto it = sectionIndex_.constFind(section);
    if (it != sectionIndex_.constEnd()) {
        sections_[*it].remove(key);
    }
}

void IniFile::removeSection(const QString& section) {
    const auto it = sectionIndex_.constFind(section);
    if (it == sectionIndex_.constEnd()) {
        return;
    }
    // Erasing moves every later section down by one index, so the whole name index is rebuilt.
    sections_.erase(sections_.begin() + *it);
    sectionIndex_.clear();
    for (int i = 0; i < static_cast<int>(sections_.size()); ++i) {
        sectionIndex_.insert(sections_[i].name(), i);
    }
}

const IniFile::Entry* IniFile::Section::find(const QString& key) const {
    const int at = position(key);
    return at < 0 ? nullptr : &entries_[at];
}

// The hash is used when it has been built. Otherwise the entries are searched one by one, and -1
// means the key was not found.
int IniFile::Section::position(const QString& key) const {
    if (!index_.isEmpty()) {
        return index_.value(key, -1);
    }
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        if (entries_[i].key == key) {
            return i;
        }
    }
    return -1;
}

// While index_ is empty, the 9th entry (above kLinearSearchKeys) builds it. Once it exists, each
// new key is added to it directly.
void IniFile::Section::put(Entry entry) {
    if (const int at = position(entry.key); at >= 0) {
        entries_[at] = std::move(entry);
        return;
    }
    entries_.push_back(std::move(entry));
    if (!index_.isEmpty()) {
        index_.insert(entries_.back().key, static_cast<int>(entries_.size()) - 1);
    } else if (entries_.size() > kLinearSearchKeys) {
        reindex();
    }
}

void IniFile::Section::remove(const QString& key) {
    const int at = position(key);
    if (at < 0) {
        return;
    }
    entries_.erase(entries_.begin() + at);
    // Erasing moves the positions of the entries after it, so the hash is rebuilt, or dropped once
    // the section is back to 8 entries or fewer.
    reindex();
}

void IniFile::Section::reindex() {
    index_.clear();
    if (entries_.size() <= kLinearSearchKeys) {
        return;
    }
    index_.reserve(static_cast<qsizetype>(entries_.size()));
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        index_.insert(entries_[i].key, i);
    }
}

}  // namespace dorvane
