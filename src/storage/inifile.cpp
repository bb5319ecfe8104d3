// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/inifile.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "storage/inicodec.h"

namespace dorvane {

namespace {

// Only spaces and tabs are blanks; an all-blank view gives an empty one.
QByteArrayView trimmedBlanks(QByteArrayView bytes) {
    qsizetype start = 0;
    qsizetype end = bytes.size();
    while (start < end && isIniBlank(bytes[start])) {
        ++start;
    }
    while (end > start && isIniBlank(bytes[end - 1])) {
        --end;
    }
    return bytes.sliced(start, end - start);
}

// Up to this many keys a section is searched from end to end; beyond, it
// keeps a hash.
constexpr size_t kLinearSearchKeys = 8;

const QString kGeneral = QStringLiteral("General");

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
        // A "\r\n" pair is one line end, as is a lone "\r" or "\n": "a\r\nb" gives "a" (next 3,
        // carriageReturn true) then "b" (next 4).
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

bool isGeneral(const QString& name) {
    return name.size() == kGeneral.size() && name.compare(kGeneral, Qt::CaseInsensitive) == 0;
}

constexpr QByteArrayView kGeneralSpelling("General");

// About how many section headers bytes holds (lines that start with "[",
// blanks before it not counted): an estimate for reserving room.
qsizetype headerLinesIn(QByteArrayView bytes) {
    // Only "\n" is looked for, so headers after a lone "\r" are missed; the count only sizes a
    // reservation.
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
    // -1 until a header or the first key line; key lines before any header go to General.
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
    // Lines are scanned from source_ rather than bytes, so every view and byte range kept in the
    // sections refers to the file's own copy.
    file.source_ = bytes;
    // Room for every section at once: growing a table of a million of them
    // step by step moves it in memory a score of times.
    const qsizetype headers = headerLinesIn(bytes);
    file.sections_.reserve(static_cast<size_t>(headers) + 1);
    file.sectionIndex_.reserve(headers + 1);
    Scan scan;
    // The mark is skipped but not cut off, so block offsets still index source_ from its first
    // byte.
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
        // Blank and comment lines join no block; they only mark a gap for the next key line.
        scan.gap = true;
        return;
    }
    // what: one of the reasons below, marked for the catalogues.
    const auto damaged = [&](const char* what) {
        damage_ << QCoreApplication::translate("IniFile", "line %1: %2")
                       .arg(scan.line)
                       .arg(QCoreApplication::translate("IniFile", what));
        // Damage rules out copying the section's lines as they stand; damage before any section
        // marks none.
        if (scan.section >= 0) {
            sections_[scan.section].verbatim = false;
        }
    };
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        // Reset before the check, so a header without "]" marks no section; its name is the rest
        // of the line, so "[Alarms" opens Alarms.
        scan.section = -1;
        scan.block = -1;
        scan.gap = false;
        scan.keyCount = 0;
        if (close < 0) {
            damaged(QT_TRANSLATE_NOOP("IniFile", "section header without \"]\""));
        }
        // close - 1 leaves out both brackets: "[ A ]x" gives " A ", trimmed to "A", and the text
        // after "]" is ignored.
        const QByteArrayView raw =
            trimmedBlanks(text.sliced(1, close < 0 ? text.size() - 1 : close - 1));
        scan.section = sectionAt(headerSpelling(raw));
        return;
    }
    const qsizetype equals = text.indexOf('=');
    // 0 is a line like "=v"; such lines and lines without "=" join no entry, and readEntries skips
    // them the same way.
    if (equals <= 0) {
        damaged(equals < 0 ? QT_TRANSLATE_NOOP("IniFile", "no \"=\" in the line")
                           : QT_TRANSLATE_NOOP("IniFile", "a value without a key"));
        return;
    }
    if (scan.section < 0) {
        scan.section = sectionAt(kGeneralSpelling);
    }
    if (hasUnbalancedIniQuote(text.sliced(equals + 1))) {
        damaged(QT_TRANSLATE_NOOP("IniFile", "unbalanced double quote"));
    }
    scanKeyLine(line, text, equals, begin, next, carriageReturn, scan);
}

void IniFile::scanKeyLine(QByteArrayView line, QByteArrayView text, qsizetype equals,
                          qsizetype begin, qsizetype next, bool carriageReturn, Scan& scan) {
    Section& section = sections_[scan.section];
    // Taken before block is set: a gap counts only inside a block already begun.
    const bool gapAmongKeys = scan.block >= 0 && scan.gap;
    if (scan.block < 0) {
        // A section's first run of key lines is its lines range; a later run, after its header
        // appears again, goes to moreLines and rules out copying one range.
        if (section.lines.begin < 0) {
            section.lines.begin = begin;
            scan.block = 0;
        } else {
            if (!section.moreLines) {
                section.moreLines = std::make_unique<std::vector<Block>>();
            }
            section.moreLines->push_back({begin, begin});
            section.verbatim = false;
            // Block 0 is lines, block k the k-th of moreLines and always its last; a block runs to
            // the next line's start, taking in blank or damaged lines between its key lines.
            scan.block = static_cast<int>(section.moreLines->size());
        }
    }
    (scan.block == 0 ? section.lines : section.moreLines->back()).end = next;
    ++section.keyLines;
    const QByteArrayView raw = text.sliced(equals + 1);
    // Counted per line, not per key; latin1Values trusts it only when no key repeats.
    section.latin1Lines += raw.isValidUtf8() ? 0 : 1;
    const QByteArrayView key = text.first(equals);
    // The line is exactly as serialize would write it: no blank or comment line since the block's
    // previous key line, a "\n" end, no blanks around the line or before "=", and a key in
    // encodeIniKey's form.
    bool asWritten = !gapAmongKeys && !carriageReturn && line.size() == text.size() &&
                     !isIniBlank(key.back()) && isWrittenIniKey(key);
    // A key repeated in the block would make the later line win on reading, so the block cannot be
    // copied.
    for (int i = 0; asWritten && i < scan.keyCount; ++i) {
        asWritten = scan.keys[i] != key;
    }
    // Only eight keys are kept for comparing, so a block of nine or more keys is never copied as
    // it stands.
    if (asWritten && scan.keyCount < Scan::kKeysCompared) {
        scan.keys[scan.keyCount++] = key;
    } else {
        section.verbatim = false;
    }
    scan.gap = false;
}

QByteArrayView IniFile::headerSpelling(QByteArrayView raw) {
    // Plain names stay views into the source, any casing of General becoming one spelling; others
    // are decoded and re-encoded, so "[%41]" and "[A]" meet in one section.
    if (std::all_of(raw.begin(), raw.end(), isPlainIniKeyChar)) {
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
    if (const int at = sectionIndex_.find(spelling, sectionName()); at >= 0) {
        return at;
    }
    const int at = static_cast<int>(sections_.size());
    sections_.emplace_back().name = spelling;
    sectionIndex_.insert(spelling, at, sectionName());
    return at;
}

int IniFile::sectionAt(const QString& name) {
    // Encoded the way headers are, so a name set by the program finds the section read from the
    // file; the spelling is kept only when new.
    QByteArray spelling = encodeIniKey(name);
    if (const int at = sectionIndex_.find(spelling, sectionName()); at >= 0) {
        return at;
    }
    spellings_.push_back(std::move(spelling));
    return sectionAt(QByteArrayView(spellings_.back()));
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    const int at = sectionIndex_.find(encodeIniKey(name), sectionName());
    return at < 0 ? nullptr : &sections_[at];
}

IniFile::Entries IniFile::readEntries(const Section& section) const {
    Entries entries;
    const auto read = [&](Block block) {
        // Cut at the block's end, so forEachLine reads from begin through this block's lines only.
        const QByteArrayView lines = QByteArrayView(source_).first(block.end);
        forEachLine(lines, block.begin, [&](QByteArrayView line, qsizetype, qsizetype, bool) {
            const QByteArrayView text = trimmedBlanks(line);
            const qsizetype equals = text.indexOf('=');
            if (text.startsWith(';') || equals <= 0) {
                return;  // blank, a comment or damage, counted by the scan
            }
            // Blanks before "=" are trimmed from the key; the value keeps its raw bytes, which
            // decodeIniValue trims when asked.
            Entry entry{decodeIniKey(trimmedBlanks(text.first(equals)).toByteArray()),
                        text.sliced(equals + 1).toByteArray()};
            entry.damaged = hasUnbalancedIniQuote(entry.raw);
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
        // Read once, on first use, and kept on the section; from then on serialize writes it from
        // these entries, not from its lines.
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
    // A section with no entries writes nothing, not even its header, so removing its last key
    // drops the section from the file.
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
            // An untouched section is copied byte for byte; only the first block is, which
            // suffices since a second block sets verbatim to false.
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
        // Other sections are counted per entry, so a repeated key counts once, by its last line.
        count += section.entries ? countIn(section.entries->list())
                                 : countIn(readEntries(section).list());
    }
    return count;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    // Even a lookup reads and caches the section's entries, so that section will then be written
    // from them.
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
    // The section is created if missing; a key already present is replaced where it stands,
    // keeping its place in the file.
    entriesOf(sections_[sectionAt(section)]).put(Entry{key, encodeIniValue(value)});
}

void IniFile::removeKey(const QString& section, const QString& key) {
    if (const Section* s = findSection(section)) {
        entriesOf(*s).remove(key);
    }
}

void IniFile::removeSection(const QString& section) {
    const int at = sectionIndex_.find(encodeIniKey(section), sectionName());
    if (at < 0) {
        return;
    }
    sections_.erase(sections_.begin() + at);
    sectionIndex_.rebuild(static_cast<int>(sections_.size()), sectionName());
}

const IniFile::Entry* IniFile::Entries::find(const QString& key) const {
    const int at = position(key);
    return at < 0 ? nullptr : &entries_[at];
}

int IniFile::Entries::position(const QString& key) const {
    // The hash exists only above kLinearSearchKeys entries; up to then a scan is used.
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
        // The ninth entry builds the hash; later ones are added to it one by one.
        reindex();
    }
}

void IniFile::Entries::remove(const QString& key) {
    const int at = position(key);
    if (at < 0) {
        return;
    }
    entries_.erase(entries_.begin() + at);
    // Positions after the erased entry move down by one, so the index is rebuilt, or dropped at
    // eight entries or fewer.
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
