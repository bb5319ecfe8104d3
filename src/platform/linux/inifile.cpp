#include "platform/linux/inifile.h"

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

QByteArray trimmedBlanks(const QByteArray& bytes) {
    qsizetype start = 0;
    qsizetype end = bytes.size();
    while (start < end && isBlank(bytes[start])) {
        ++start;
    }
    while (end > start && isBlank(bytes[end - 1])) {
        --end;
    }
    return bytes.mid(start, end - start);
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
    QString out;
    QByteArray plain;
    const auto flush = [&] {
        out += QString::fromUtf8(plain);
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
        if (u >= 0x80) {
            qsizetype end = i + 1;
            while (end < n && text[end].unicode() >= 0x80) {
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
    const auto flush = [&] {
        out += QString::fromUtf8(plain);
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

IniFile IniFile::parse(const QByteArray& bytes) {
    IniFile file;
    Section* current = nullptr;
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;  // a byte-order mark
    const qsizetype n = bytes.size();
    int number = 0;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && bytes[end] != '\n' && bytes[end] != '\r') {
            ++end;
        }
        file.parseLine(bytes.mid(pos, end - pos), ++number, current);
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

void IniFile::parseLine(const QByteArray& line, int number, Section*& current) {
    const QByteArray text = trimmedBlanks(line);
    if (text.isEmpty() || text.startsWith(';')) {
        return;
    }
    const auto damaged = [&](const char* what) {
        damage_ << QStringLiteral("line %1: %2").arg(number).arg(QLatin1String(what));
    };
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        if (close < 0) {
            damaged("section header without \"]\"");
        }
        QString name = decodeIniKey(trimmedBlanks(text.mid(1, close < 0 ? -1 : close - 1)));
        if (name.compare(kGeneral, Qt::CaseInsensitive) == 0) {
            name = kGeneral;
        }
        current = &sectionNamed(name);
        return;
    }
    const qsizetype equals = text.indexOf('=');
    if (equals <= 0) {
        damaged(equals < 0 ? "no \"=\" in the line" : "a value without a key");
        return;
    }
    Entry entry{decodeIniKey(trimmedBlanks(text.left(equals))), text.mid(equals + 1)};
    decodeIniValue(entry.raw, &entry.damaged);
    if (entry.damaged) {
        damaged("unbalanced double quote");
    }
    if (current == nullptr) {
        current = &sectionNamed(kGeneral);
    }
    // A repeated key: the later line wins, as with QSettings.
    const auto known = current->index.constFind(entry.key);
    if (known != current->index.constEnd()) {
        current->entries[*known] = std::move(entry);
    } else {
        current->index.insert(entry.key, static_cast<int>(current->entries.size()));
        current->entries.push_back(std::move(entry));
    }
}

QByteArray IniFile::serialize() const {
    QByteArray out;
    for (const Section& section : sections_) {
        if (section.entries.empty()) {
            continue;
        }
        if (!out.isEmpty()) {
            out += '\n';
        }
        out += '[' + encodeIniKey(section.name) + "]\n";
        for (const Entry& entry : section.entries) {
            out += encodeIniKey(entry.key) + '=';
            // A damaged line is written back as it was understood, so the
            // file reads cleanly from now on.
            out += entry.damaged ? encodeIniValue(decodeIniValue(entry.raw)) : entry.raw;
            out += '\n';
        }
    }
    return out;
}

// The sections are few; a linear look-up keeps their order as in the file.
int IniFile::findSection(const QString& name) const {
    for (int i = 0; i < static_cast<int>(sections_.size()); ++i) {
        if (sections_[i].name == name) {
            return i;
        }
    }
    return -1;
}

IniFile::Section& IniFile::sectionNamed(const QString& name) {
    const int found = findSection(name);
    if (found >= 0) {
        return sections_[found];
    }
    sections_.push_back(Section{name, {}, {}});
    return sections_.back();
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const int found = findSection(section);
    if (found < 0) {
        return std::nullopt;
    }
    const Section& s = sections_[found];
    const auto it = s.index.constFind(key);
    if (it == s.index.constEnd()) {
        return std::nullopt;
    }
    return decodeIniValue(s.entries[*it].raw);
}

void IniFile::set(const QString& section, const QString& key, const QString& value) {
    Section& target = sectionNamed(section);
    Entry entry{key, encodeIniValue(value)};
    const auto it = target.index.constFind(key);
    if (it != target.index.constEnd()) {
        target.entries[*it] = std::move(entry);
        return;
    }
    target.index.insert(key, static_cast<int>(target.entries.size()));
    target.entries.push_back(std::move(entry));
}

void IniFile::removeKey(const QString& section, const QString& key) {
    const int found = findSection(section);
    if (found < 0 || !sections_[found].index.contains(key)) {
        return;
    }
    Section& target = sections_[found];
    target.entries.erase(target.entries.begin() + target.index.value(key));
    target.index.clear();
    for (int i = 0; i < static_cast<int>(target.entries.size()); ++i) {
        target.index.insert(target.entries[i].key, i);
    }
}

void IniFile::removeSection(const QString& section) {
    std::erase_if(sections_, [&](const Section& s) { return s.name == section; });
}

}  // namespace dorvane
