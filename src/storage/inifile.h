// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "storage/inisectionindex.h"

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
    // The size of the file as read.
    qsizetype size() const { return source_.size(); }

private:
    struct Entry {
        QString key;
        QByteArray raw;  // the value as it stands in the file
        bool damaged = false;
        bool latin1 = false;
    };
    // The entries of one section, once read or changed, found by key.
    class Entries {
    public:
        const std::vector<Entry>& list() const { return entries_; }
        const Entry* find(const QString& key) const;
        void put(Entry entry);
        void remove(const QString& key);

    private:
        int position(const QString& key) const;  // -1 when missing
        void reindex();

        std::vector<Entry> entries_;
        // key -> position in entries_, kept only for a section of many keys.
        QHash<QString, int> index_;
    };
    // Where a run of a section's key lines stands in the file: [begin, end).
    struct Block {
        qsizetype begin = -1;
        qsizetype end = -1;
    };
    // A section as the file holds it. Its lines become entries only when
    // they are asked for or changed: a file of a million small sections
    // that nobody reads costs one pass over its bytes and a record each,
    // where entries for all of them would take seconds and a dozen times
    // the file's size.
    struct Section {
        QByteArrayView name;  // spelled as a header writes it: one spelling per name
        Block lines;
        // After the same header again further down; rare, so kept apart.
        std::unique_ptr<std::vector<Block>> moreLines;
        int keyLines = 0;
        int latin1Lines = 0;
        // The key lines can be written back byte for byte: keys spelled as
        // they would be written, no blanks, comments, damage, repeated keys
        // or carriage returns among them.
        bool verbatim = true;
        mutable std::unique_ptr<Entries> entries;
    };
    struct Scan;
    void scanLine(QByteArrayView line, qsizetype begin, qsizetype next, bool carriageReturn,
                  Scan& scan);
    void scanKeyLine(QByteArrayView line, QByteArrayView text, qsizetype equals, qsizetype begin,
                     qsizetype next, bool carriageReturn, Scan& scan);
    QByteArrayView headerSpelling(QByteArrayView raw);
    int sectionAt(QByteArrayView spelling);  // added at the end when missing
    int sectionAt(const QString& name);
    const Section* findSection(const QString& name) const;
    Entries readEntries(const Section& section) const;
    Entries& entriesOf(const Section& section) const;
    // Reads the spelling of the section at a position, for the index.
    auto sectionName() const {
        return [this](int at) { return sections_[at].name; };
    }

    QByteArray source_;                 // the file as read; sections point into it
    std::deque<QByteArray> spellings_;  // names not spelled as in the file
    std::vector<Section> sections_;
    IniSectionIndex sectionIndex_;
    QStringList damage_;
};

}  // namespace dorvane
