// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/settingsstore.h"

#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "storage/inifile.h"

namespace dorvane {

// The settings store as an INI file in QSettings' layout, read and written by
// our own code: the reader recovers line by line from a damaged file, and
// each commit writes the whole file through a temporary file that replaces
// the old one only when every byte reached the disk, so a crash or a full
// disk leaves the old file or the new one, never a short one.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(QString filePath);
    ~IniSettingsStore() override;

    // $XDG_CONFIG_HOME/Dorvane/Dorvane.ini (default ~/.config/Dorvane/Dorvane.ini).
    static QString defaultFilePath();

    QString get(const QString& section, const QString& key,
                const QString& defaultValue = QString()) const override;
    bool contains(const QString& section, const QString& key) const override;
    QStringList keys(const QString& section) const override;
    QString commit(const SettingsBatch& batch) override;
    QString inspect() override;
    QString readFailure() const override;

    const QString& filePath() const { return filePath_; }
    // Where a damaged settings file is copied before anything is saved over it.
    QString damagedCopyPath() const { return filePath_ + QStringLiteral(".bad"); }

    struct StoredFile {
        QByteArray bytes;
        QString problem;  // why the file cannot be used; empty when it can or is missing
        // Changes whenever the file does; empty when that cannot be told.
        QByteArray stamp;
    };

protected:
    // The file itself: the disk here, memory in the fuzz target, so that
    // everything between the bytes and the alarms is the program's own.
    virtual StoredFile readFile() const;
    // Puts bytes in the file's place whole; empty on success, else why not.
    virtual QString replaceFile(const QByteArray& bytes);
    // Writes bytes to damagedCopyPath(); false when it could not be kept.
    virtual bool keepDamagedCopy(const QByteArray& bytes);
    // The file's stamp as it is now, to compare with StoredFile::stamp.
    virtual QByteArray fileStamp() const;

private:
    const IniFile& reader() const;
    void releaseIdleReader() const;

    QString filePath_;
    // Kept through a burst of reads, so a load of thousands of keys parses
    // the file once; a read after a pause looks at the file afresh when its
    // stamp changed (or cannot be trusted), so values placed in it from
    // outside are seen and a large file is not parsed again for nothing.
    // Once the event loop is idle the parsed file is let go.
    mutable std::unique_ptr<IniFile> reader_;
    mutable QByteArray readerStamp_;
    mutable QString readerProblem_;  // why the file read for reader_ could not be used
    mutable QElapsedTimer sinceRead_;
    mutable QTimer idleRelease_;
};

}  // namespace dorvane
