// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/inifile.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace dorvane {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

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

const QString kGeneral = QStringLiteral("General");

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

namespace {

// Calls visit(line, begin, next, carriageReturn) for every line of bytes
// from pos on: the line without its end, where it begins, where the next
// one begins, and whether it ended in "\r" (alone or before "\n").
template <typename Visit>
void forEachLine(QByteArrayView bytes, qsizetype pos, Visit&& visit) {
    const qsizetype n = bytes.size();
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && bytes[end] != '\n' && bytes[end] != '\r') {
            ++end;
        }
        qsizetype next = end;
        const bool carriageReturn = next < n && bytes[next] == '\r';
        if (carriageReturn) {
            ++next;
        }
        if (next < n && bytes[next] == '\n') {
            ++next;
        }
        visit(bytes.sliced(pos, end - pos), pos, next, carriageReturn);
        pos = next;
    }
}

bool isPlainKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

bool isUpperHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Whether raw is exactly what encodeIniKey writes for the key it reads as,
// so that the line can be written back without decoding it.
bool isWrittenSpelling(QByteArrayView raw) {
    const qsizetype n = raw.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = raw[i];
        if (isPlainKeyChar(c) || c == '\\') {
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
            value < 0x80 && (isPlainKeyChar(static_cast<char>(value)) || value == '/');
        if (plain || (wide && value <= 0xFF)) {
            return false;
        }
        i = from + digits - 1;
    }
    return true;
}

bool isGeneral(const QString& name) {
    return name.size() == kGeneral.size() && name.compare(kGeneral, Qt::CaseInsensitive) == 0;
}

constexpr QByteArrayView kGeneralSpelling("General");

// About how many section headers bytes holds (lines that start with "[",
// blanks before it not counted): an estimate for reserving room.
qsizetype headerLinesIn(QByteArrayView bytes) {
    qsizetype count = bytes.startsWith('[') ? 1 : 0;
    for (qsizetype at = bytes.indexOf('\n'); at >= 0 && at + 1 < bytes.size();
         at = bytes.indexOf('\n', at + 1)) {
        count += bytes[at + 1] == '[' ? 1 : 0;
    }
    return count;
}

}  // namespace

// What the pass over the file knows of where it stands.
struct IniFile::Scan {
    int line = 0;
    int section = -1;
    int block = -1;    // the block of section the current key lines extend; -1 before the first
    bool gap = false;  // a blank or comment line since the last key line
    // The keys of the current block so far, for finding a repeated one
    // without a hash; a block of more keys is read before it is written.
    static constexpr int kKeysCompared = 8;
    std::array<QByteArrayView, kKeysCompared> keys;
    int keyCount = 0;
};

IniFile IniFile::parse(const QByteArray& bytes) {
    IniFile file;
    file.source_ = bytes;
    // Room for every section at once: growing a table of a million of them
    // step by step moves it in memory a score of times.
    const qsizetype headers = headerLinesIn(bytes);
    file.sections_.reserve(static_cast<size_t>(headers) + 1);
    file.sectionIndex_.reserve(headers + 1);
    Scan scan;
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;  // a byte-order mark
    forEachLine(file.source_, start,
                [&](QByteArrayView line, qsizetype begin, qsizetype next, bool carriageReturn) {
                    ++scan.line;
                    file.scanLine(line, begin, next, carriageReturn, scan);
                });
    return file;
}

void IniFile::scanLine(QByteArrayView line, qsizetype begin, qsizetype next, bool carriageReturn,
                       Scan& scan) {
    const QByteArrayView text = trimmedBlanks(line);
    if (text.isEmpty() || text.startsWith(';')) {
        scan.gap = true;
        return;
    }
    const auto damaged = [&](const char* what) {
        damage_ << QStringLiteral("line %1: %2").arg(scan.line).arg(QLatin1String(what));
        if (scan.section >= 0) {
            sections_[scan.section].verbatim = false;
        }
    };
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        scan.section = -1;
        scan.block = -1;
        scan.gap = false;
        scan.keyCount = 0;
        if (close < 0) {
            damaged("section header without \"]\"");
        }
        const QByteArrayView raw =
            trimmedBlanks(text.sliced(1, close < 0 ? text.size() - 1 : close - 1));
        scan.section = sectionAt(headerSpelling(raw));
        return;
    }
    const qsizetype equals = text.indexOf('=');
    if (equals <= 0) {
        damaged(equals < 0 ? "no \"=\" in the line" : "a value without a key");
        return;
    }
    if (scan.section < 0) {
        scan.section = sectionAt(kGeneralSpelling);
    }
    if (hasUnbalancedQuote(text.sliced(equals + 1))) {
        damaged("unbalanced double quote");
    }
    scanKeyLine(line, text, equals, begin, next, carriageReturn, scan);
}

void IniFile::scanKeyLine(QByteArrayView line, QByteArrayView text, qsizetype equals,
                          qsizetype begin, qsizetype next, bool carriageReturn, Scan& scan) {
    Section& section = sections_[scan.section];
    const bool gapAmongKeys = scan.block >= 0 && scan.gap;
    if (scan.block < 0) {
        if (section.lines.begin < 0) {
            section.lines.begin = begin;
            scan.block = 0;
        } else {
            if (!section.moreLines) {
                section.moreLines = std::make_unique<std::vector<Block>>();
            }
            section.moreLines->push_back({begin, begin});
            section.verbatim = false;
            scan.block = static_cast<int>(section.moreLines->size());
        }
    }
    (scan.block == 0 ? section.lines : section.moreLines->back()).end = next;
    ++section.keyLines;
    const QByteArrayView raw = text.sliced(equals + 1);
    section.latin1Lines += raw.isValidUtf8() ? 0 : 1;
    const QByteArrayView key = text.first(equals);
    bool asWritten = !gapAmongKeys && !carriageReturn && line.size() == text.size() &&
                     !isBlank(key.back()) && isWrittenSpelling(key);
    for (int i = 0; asWritten && i < scan.keyCount; ++i) {
        asWritten = scan.keys[i] != key;
    }
    if (asWritten && scan.keyCount < Scan::kKeysCompared) {
        scan.keys[scan.keyCount++] = key;
    } else {
        section.verbatim = false;
    }
    scan.gap = false;
}

QByteArrayView IniFile::headerSpelling(QByteArrayView raw) {
    if (std::all_of(raw.begin(), raw.end(), isPlainKeyChar)) {
        return raw.compare(kGeneralSpelling, Qt::CaseInsensitive) == 0 ? kGeneralSpelling : raw;
    }
    const QString name = decodeIniKey(raw.toByteArray());
    if (isGeneral(name)) {
        return kGeneralSpelling;
    }
    spellings_.push_back(encodeIniKey(name));
    return spellings_.back();
}

int IniFile::sectionAt(QByteArrayView spelling) {
    if (const int at = sectionIndex_.find(spelling, sections_); at >= 0) {
        return at;
    }
    const int at = static_cast<int>(sections_.size());
    sections_.emplace_back().name = spelling;
    sectionIndex_.insert(spelling, at, sections_);
    return at;
}

int IniFile::sectionAt(const QString& name) {
    QByteArray spelling = encodeIniKey(name);
    if (const int at = sectionIndex_.find(spelling, sections_); at >= 0) {
        return at;
    }
    spellings_.push_back(std::move(spelling));
    return sectionAt(QByteArrayView(spellings_.back()));
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    const int at = sectionIndex_.find(encodeIniKey(name), sections_);
    return at < 0 ? nullptr : &sections_[at];
}

IniFile::Entries IniFile::readEntries(const Section& section) const {
    Entries entries;
    const auto read = [&](Block block) {
        const QByteArrayView lines = QByteArrayView(source_).first(block.end);
        forEachLine(lines, block.begin, [&](QByteArrayView line, qsizetype, qsizetype, bool) {
            const QByteArrayView text = trimmedBlanks(line);
            const qsizetype equals = text.indexOf('=');
            if (text.startsWith(';') || equals <= 0) {
                return;  // blank, a comment or damage, counted by the scan
            }
            Entry entry{decodeIniKey(trimmedBlanks(text.first(equals)).toByteArray()),
                        text.sliced(equals + 1).toByteArray()};
            entry.damaged = hasUnbalancedQuote(entry.raw);
            entry.latin1 = !entry.raw.isValidUtf8();
            // A repeated key: the later line wins, as with QSettings.
            entries.put(std::move(entry));
        });
    };
    if (section.lines.begin >= 0) {
        read(section.lines);
    }
    if (section.moreLines) {
        std::for_each(section.moreLines->begin(), section.moreLines->end(), read);
    }
    return entries;
}

IniFile::Entries& IniFile::entriesOf(const Section& section) const {
    if (!section.entries) {
        section.entries = std::make_unique<Entries>(readEntries(section));
    }
    return *section.entries;
}

namespace {

// Sections are set apart by a blank line.
void appendHeader(QByteArray& out, QByteArrayView name) {
    if (!out.isEmpty()) {
        out += '\n';
    }
    out += '[';
    out += name;
    out += "]\n";
}

void writeSection(QByteArray& out, QByteArrayView name, const auto& entries) {
    if (entries.empty()) {
        return;
    }
    appendHeader(out, name);
    for (const auto& entry : entries) {
        out += encodeIniKey(entry.key) + '=';
        // A damaged line is written back as it was understood, so the
        // file reads cleanly from now on.
        out += entry.damaged ? encodeIniValue(decodeIniValue(entry.raw)) : entry.raw;
        out += '\n';
    }
}

}  // namespace

QByteArray IniFile::serialize() const {
    QByteArray out;
    for (const Section& section : sections_) {
        if (section.entries) {
            writeSection(out, section.name, section.entries->list());
        } else if (section.keyLines > 0 && section.verbatim) {
            appendHeader(out, section.name);
            out += QByteArrayView(source_).sliced(section.lines.begin,
                                                  section.lines.end - section.lines.begin);
            if (!out.endsWith('\n')) {
                out += '\n';  // the file's last line had no end
            }
        } else if (section.keyLines > 0) {
            writeSection(out, section.name, readEntries(section).list());
        }
    }
    return out;
}

int IniFile::latin1Values() const {
    int count = 0;
    for (const Section& section : sections_) {
        if (!section.entries && section.verbatim) {
            count += section.latin1Lines;  // no key repeats: one line, one value
            continue;
        }
        const auto countIn = [](const std::vector<Entry>& entries) {
            return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                                  [](const Entry& e) { return e.latin1; }));
        };
        count += section.entries ? countIn(section.entries->list())
                                 : countIn(readEntries(section).list());
    }
    return count;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    const Entry* entry = s != nullptr ? entriesOf(*s).find(key) : nullptr;
    if (entry == nullptr) {
        return std::nullopt;
    }
    return decodeIniValue(entry->raw);
}

QStringList IniFile::keys(const QString& section) const {
    QStringList list;
    if (const Section* s = findSection(section)) {
        const std::vector<Entry>& entries = entriesOf(*s).list();
        list.reserve(static_cast<qsizetype>(entries.size()));
        for (const Entry& entry : entries) {
            list << entry.key;
        }
    }
    return list;
}

void IniFile::set(const QString& section, const QString& key, const QString& value) {
    entriesOf(sections_[sectionAt(section)]).put(Entry{key, encodeIniValue(value)});
}

void IniFile::removeKey(const QString& section, const QString& key) {
    if (const Section* s = findSection(section)) {
        entriesOf(*s).remove(key);
    }
}

void IniFile::removeSection(const QString& section) {
    const int at = sectionIndex_.find(encodeIniKey(section), sections_);
    if (at < 0) {
        return;
    }
    sections_.erase(sections_.begin() + at);
    sectionIndex_.rebuild(sections_, static_cast<int>(sections_.size()));
}

namespace {

constexpr quint64 kPositionBits = 0xFFFFFFFFU;

quint64 hashTag(size_t hash) {
    return (static_cast<quint64>(hash) >> 32) << 32;
}

// Room for that many sections at most half full, for short probes: a
// power of two, so a slot is the hash's low bits.
size_t slotsFor(size_t sections) {
    size_t size = 16;
    while (size < sections * 2) {
        size *= 2;
    }
    return size;
}

}  // namespace

void IniFile::SectionIndex::reserve(qsizetype sections) {
    if (used_ == 0) {
        slots_.assign(slotsFor(static_cast<size_t>(sections)), 0);
    }
}

int IniFile::SectionIndex::find(QByteArrayView spelling,
                                const std::vector<Section>& sections) const {
    if (slots_.empty()) {
        return -1;
    }
    const size_t hash = qHash(spelling);
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const quint64 slot = slots_[i];
        if (slot == 0) {
            return -1;
        }
        const auto at = static_cast<int>((slot & kPositionBits) - 1);
        if ((slot & ~kPositionBits) == hashTag(hash) && sections[at].name == spelling) {
            return at;
        }
    }
}

void IniFile::SectionIndex::insert(QByteArrayView spelling, int at,
                                   const std::vector<Section>& sections) {
    if (static_cast<size_t>(used_ + 1) * 2 > slots_.size()) {
        rebuild(sections, at);
    }
    place(qHash(spelling), at);
}

void IniFile::SectionIndex::rebuild(const std::vector<Section>& sections, int count) {
    slots_.assign(slotsFor(static_cast<size_t>(count) + 1), 0);
    used_ = 0;
    for (int i = 0; i < count; ++i) {
        place(qHash(sections[i].name), i);
    }
}

void IniFile::SectionIndex::place(size_t hash, int at) {
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    while (slots_[i] != 0) {
        i = (i + 1) & mask;
    }
    slots_[i] = hashTag(hash) | (static_cast<quint64>(at) + 1);
    ++used_;
}

const IniFile::Entry* IniFile::Entries::find(const QString& key) const {
    const int at = position(key);
    return at < 0 ? nullptr : &entries_[at];
}

int IniFile::Entries::position(const QString& key) const {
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

void IniFile::Entries::put(Entry entry) {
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

void IniFile::Entries::remove(const QString& key) {
    const int at = position(key);
    if (at < 0) {
        return;
    }
    entries_.erase(entries_.begin() + at);
    reindex();
}

void IniFile::Entries::reindex() {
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
