// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
    // The keys of section in the order of the file.
    QStringList keys(const QString& section) const;
    void set(const QString& section, const QString& key, const QString& value);
    void removeKey(const QString& section, const QString& key);
    void removeSection(const QString& section);

    // What did not read cleanly, one description per damaged line
    // ("line 12: unbalanced double quote"); empty for a sound file.
    const QStringList& damage() const { return damage_; }
    // How many values are not UTF-8. They read as Latin-1, the encoding of
    // older hand-edited files, and stay as they are in the file until they
    // are changed; then they are written as UTF-8.
    int latin1Values() const;

private:
    struct Entry {
        QString key;
        QByteArray raw;  // the value as it stands in the file
        bool damaged = false;
        bool latin1 = false;
    };
    class Section {
    public:
        explicit Section(QString name) : name_(std::move(name)) {}
        const QString& name() const { return name_; }
        const std::vector<Entry>& entries() const { return entries_; }
        const Entry* find(const QString& key) const;
        void put(Entry entry);
        void remove(const QString& key);

    private:
        int position(const QString& key) const;  // -1 when missing
        void reindex();

        QString name_;
        std::vector<Entry> entries_;
        // key -> position in entries_, kept only for a section of many keys:
        // a file of a hundred thousand one-key sections would spend more on
        // their hashes than on the file itself.
        QHash<QString, int> index_;
    };

    int sectionAt(const QString& name);  // added at the end when missing
    const Section* findSection(const QString& name) const;
    void parseLine(QByteArrayView line, int number, int& current);

    std::vector<Section> sections_;
    QHash<QString, int> sectionIndex_;  // name -> position in sections_
    QStringList damage_;
};

// The value text of one INI value as QSettings writes it, and back.
QByteArray encodeIniValue(const QString& value);
QString decodeIniValue(const QByteArray& raw, bool* unbalancedQuote = nullptr);
QByteArray encodeIniKey(const QString& key);
QString decodeIniKey(const QByteArray& raw);

}  // namespace dorvane
