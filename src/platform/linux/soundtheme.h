// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dorvane {

// What a sound theme's index.theme says: the themes it takes missing sounds
// from, and its folders of sounds.
struct SoundThemeIndex {
    QStringList inherits;
    QStringList directories;  // stereo ones first
};

SoundThemeIndex parseSoundThemeIndex(const QByteArray& text);

// The installed sound themes, in the folders of the desktop's sounds
// ($XDG_DATA_HOME/sounds, then each of $XDG_DATA_DIRS/sounds), as the
// desktop's sound-theme rules find them: the theme's own sounds first, then
// those of each theme it inherits, then the "freedesktop" theme's.
class SoundTheme {
public:
    static constexpr char kFallbackTheme[] = "freedesktop";

    explicit SoundTheme(QString name = QString::fromLatin1(kFallbackTheme),
                        QStringList soundFolders = defaultSoundFolders());

    static QStringList defaultSoundFolders();

    // Whether name can be a sound's name at all: no folders, no dot files.
    static bool isSoundName(const QString& name);

    // The file of the named sound; empty when no theme of the chain has it.
    [[nodiscard]] QString find(const QString& sound) const;
    // Every sound the chain has, by name, sorted.
    [[nodiscard]] QStringList soundNames() const;

private:
    // The folders holding sound files, the theme's first.
    [[nodiscard]] QStringList soundFileFolders() const;

    QString name_;
    QStringList soundFolders_;
};

}  // namespace dorvane
