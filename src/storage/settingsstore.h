// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace dorvane {

// The section of the program's own settings; each utility keeps its keys
// there too.
inline const QString kSettingsSection = QStringLiteral("Settings");

// A group of writes applied to the store as one unit: either all of it
// reaches the disk or none of it does.
class SettingsBatch {
public:
    struct Set {
        QString section, key, value;
    };
    struct RemoveKey {
        QString section, key;
    };
    struct RemoveSection {
        QString section;
    };
    using Step = std::variant<Set, RemoveKey, RemoveSection>;

    void set(const QString& section, const QString& key, const QString& value) {
        steps_.emplace_back(Set{section, key, value});
    }
    void removeKey(const QString& section, const QString& key) {
        steps_.emplace_back(RemoveKey{section, key});
    }
    void removeSection(const QString& section) { steps_.emplace_back(RemoveSection{section}); }
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

// The per-user settings store: sections of string keys and string values.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString get(const QString& section, const QString& key,
                        const QString& defaultValue = QString()) const = 0;
    virtual bool contains(const QString& section, const QString& key) const = 0;
    // Every key stored in section, in no particular order.
    virtual QStringList keys(const QString& section) const = 0;
    // Returns an empty string on success, else a readable description of the failure.
    virtual QString commit(const SettingsBatch& batch) = 0;
    // Looks at the stored settings as a whole before the alarms are loaded:
    // empty when they read cleanly, else what was wrong, what was done about
    // it and where a copy of the damaged original was kept, for the user.
    virtual QString inspect() { return {}; }
    // Why the stored settings cannot be read at all (their file is a folder,
    // a named pipe, a loop of links, unreadable or too large), for the user;
    // empty when they can be read, and when there are none yet.
    virtual QString readFailure() const { return {}; }

    QString save(const QString& section, const QString& key, const QString& value);
    // Deletes never fail as far as callers are concerned: a missing key is no error.
    void deleteKey(const QString& section, const QString& key);
    void deleteSection(const QString& section);

    bool getBool(const QString& section, const QString& key) const;
};

// Booleans are stored as "True"/"False"; reading is lenient the way a
// hand-edited file needs: "True"/"-1"/any non-zero number are true.
bool settingToBool(const QString& text);

// The number that stands at the start of text (after leading blanks), rounded
// to an integer; 0 when none does.
int leadingNumber(const QString& text);
// The same, or nothing when no number stands at the start of text.
std::optional<int> leadingNumberIfAny(const QString& text);

}  // namespace dorvane
