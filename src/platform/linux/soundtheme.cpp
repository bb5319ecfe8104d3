// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/soundtheme.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>

#include "storage/regularfile.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// The desktop's sound-theme rules, in their order of preference.
constexpr std::array kSoundExtensions = {".oga", ".ogg", ".wav"};
// An index.theme is a few lines; anything far larger is not one.
constexpr qint64 kMaxIndexBytes = qint64{64} * 1024;
// Themes inheriting in a circle, or absurdly deep, end here.
constexpr int kMaxThemes = 16;

// Splits on commas, trims each item and drops the empty ones, so "a, ,b," gives a and b.
QStringList commaList(const QString& value) {
    QStringList items;
    for (const QString& item : value.split(u',', Qt::SkipEmptyParts)) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty()) {
            items.append(trimmed);
        }
    }
    return items;
}

// Theme and folder names meet the same rules as sound names, so none can hold a slash or start
// with a dot before it is joined into a path.
bool isThemeName(const QString& name) {
    return SoundTheme::isSoundName(name);
}

}  // namespace

// Keys count only under [Sound Theme], and a later Inherits or Directories line replaces an
// earlier one. Any other section whose OutputProfile is not stereo is set aside. For example,
// Directories=5.1,stereo with [5.1] OutputProfile=5.1 gives stereo, then 5.1.
SoundThemeIndex parseSoundThemeIndex(const QByteArray& text) {
    SoundThemeIndex index;
    QStringList listed;
    QSet<QString> otherProfiles;  // folders for other than stereo output
    QString section;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines with no '=' and lines whose key would be empty.
        if (equals <= 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (section == u"Sound Theme"_s) {
            if (key == u"Inherits"_s) {
                index.inherits = commaList(value);
            } else if (key == u"Directories"_s) {
                listed = commaList(value);
            }
        } else if (key == u"OutputProfile"_s && value != u"stereo"_s) {
            otherProfiles.insert(section);
        }
    }
    // Folders without a non-stereo profile come first, in the order listed; a listed folder with
    // no section of its own counts as stereo.
    for (const QString& folder : listed) {
        if (isThemeName(folder) && !otherProfiles.contains(folder)) {
            index.directories.append(folder);
        }
    }
    // The other-profile folders follow, so they are used only for sounds the stereo ones lack.
    for (const QString& folder : listed) {
        if (isThemeName(folder) && otherProfiles.contains(folder)) {
            index.directories.append(folder);
        }
    }
    return index;
}

SoundTheme::SoundTheme(QString name, QStringList soundFolders)
    : name_(std::move(name)), soundFolders_(std::move(soundFolders)) {}

// Unset or empty variables fall back to the desktop defaults. Removing duplicates keeps the first
// copy, so a data home also named in XDG_DATA_DIRS still comes first.
QStringList SoundTheme::defaultSoundFolders() {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty()) {
        dataHome = QDir::homePath() + u"/.local/share"_s;
    }
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty()) {
        dataDirs = u"/usr/local/share:/usr/share"_s;
    }
    QStringList folders{dataHome + u"/sounds"_s};
    for (const QString& dir : dataDirs.split(u':', Qt::SkipEmptyParts)) {
        folders.append(dir + u"/sounds"_s);
    }
    folders.removeDuplicates();
    return folders;
}

bool SoundTheme::isSoundName(const QString& name) {
    // Besides the allowed characters, the leading-dot check rules out "." and "..", and no slash
    // can get through.
    if (name.isEmpty() || name.size() > 255 || name.startsWith(u'.')) {
        return false;
    }
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'-' || c == u'_' || c == u'.' || c == u'+';
    });
}

// Walks the chain breadth first, each theme at most once and at most kMaxThemes of them. For each
// theme, every sound folder is taken in turn, and within it every one of the theme's directories.
QStringList SoundTheme::soundFileFolders() const {
    const QString fallback = QString::fromLatin1(kFallbackTheme);
    QStringList chain{name_};
    QStringList folders;
    qsizetype i = 0;
    // i outlives the loop: after it, chain.first(i) is exactly the themes that were visited.
    for (; i < chain.size() && i < kMaxThemes; ++i) {
        const QString theme = chain.at(i);
        // An unusable name is skipped before it can add the fallback, so only the check after the
        // loop supplies it.
        if (!isThemeName(theme)) {
            continue;
        }
        // The first index.theme found speaks for the theme; its folders are
        // looked for under every sound folder, so a user's own files of a
        // theme come before the system's.
        SoundThemeIndex index;
        for (const QString& base : soundFolders_) {
            const FileContents file =
                readRegularFile(base + u'/' + theme + u"/index.theme"_s, kMaxIndexBytes);
            if (file.problem == FileProblem::None) {
                index = parseSoundThemeIndex(file.bytes);
                break;
            }
        }
        // A theme with no readable index.theme, or no usable directories in it, is looked for in
        // its stereo folder.
        if (index.directories.isEmpty()) {
            index.directories = QStringList{u"stereo"_s};
        }
        for (const QString& base : soundFolders_) {
            for (const QString& directory : index.directories) {
                folders.append(base + u'/' + theme + u'/' + directory);
            }
        }
        for (const QString& parent : index.inherits) {
            if (!chain.contains(parent)) {
                chain.append(parent);
            }
        }
        // Every chain ends in the theme all others fill their gaps from.
        if (i + 1 == chain.size() && !chain.contains(fallback)) {
            chain.append(fallback);
        }
    }
    // Covers chains cut short by the limit, or made of unusable names: the fallback's stereo
    // folders are still searched last.
    if (!chain.first(i).contains(fallback)) {
        for (const QString& base : soundFolders_) {
            folders.append(base + u'/' + fallback + u"/stereo"_s);
        }
    }
    return folders;
}

// Folder order beats extension order: bell.wav in the user's folder wins over bell.oga in a system
// folder listed later.
QString SoundTheme::find(const QString& sound) const {
    if (!isSoundName(sound)) {
        return {};
    }
    for (const QString& folder : soundFileFolders()) {
        for (const char* extension : kSoundExtensions) {
            QString path = folder + u'/' + sound + QLatin1StringView(extension);
            if (QFileInfo(path).isFile()) {
                return path;
            }
        }
    }
    return {};
}

// The set merges a name found in several folders or with several extensions; sorting gives a
// steady order.
QStringList SoundTheme::soundNames() const {
    QSet<QString> names;
    for (const QString& folder : soundFileFolders()) {
        const QDir dir(folder);
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Readable)) {
            for (const char* extension : kSoundExtensions) {
                const QString file = entry.fileName();
                if (file.endsWith(QLatin1StringView(extension))) {
                    const QString name = file.chopped(qsizetype(std::strlen(extension)));
                    if (isSoundName(name)) {
                        names.insert(name);
                    }
                }
            }
        }
    }
    QStringList sorted(names.cbegin(), names.cend());
    sorted.sort();
    return sorted;
}

}  // namespace dorvane
