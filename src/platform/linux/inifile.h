#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace dorvane {

// An INI file in the layout QSettings writes (percent-encoded keys, values
// quoted when they hold ";", "," or "=" or edge blanks, C-style escapes,
// UTF-8), read line by line so that one damaged line costs that line alone:
// an unbalanced double quote ends with its line instead of swallowing the
// rest of the file. Every value is text; nothing is turned into lists or
// typed values. Entries nobody changes are written back as they were read.
class IniFile {
public:
    static IniFile parse(const QByteArray& bytes);
    QByteArray serialize() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    void set(const QString& section, const QString& key, const QString& value);
    void removeKey(const QString& section, const QString& key);
    void removeSection(const QString& section);

    // What did not read cleanly, one description per damaged line
    // ("line 12: unbalanced double quote"); empty for a sound file.
    const QStringList& damage() const { return damage_; }

private:
    struct Entry {
        QString key;
        QByteArray raw;  // the value as it stands in the file
        bool damaged = false;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
        QHash<QString, int> index;  // key -> position in entries
    };

    Section& sectionNamed(const QString& name);
    int findSection(const QString& name) const;  // -1 when missing
    void parseLine(const QByteArray& line, int number, Section*& current);

    std::vector<Section> sections_;
    QStringList damage_;
};

// The value text of one INI value as QSettings writes it, and back.
QByteArray encodeIniValue(const QString& value);
QString decodeIniValue(const QByteArray& raw, bool* unbalancedQuote = nullptr);
QByteArray encodeIniKey(const QString& key);
QString decodeIniKey(const QByteArray& raw);

}  // namespace dorvane
