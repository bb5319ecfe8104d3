#pragma once

#include "platform/settingsstore.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTimer>
#include <memory>

namespace dorvane {

// The settings store as an INI file written by QSettings. Each commit opens
// the file afresh, applies the batch and syncs: QSettings writes through a
// temporary file and a rename, so a crash leaves the old file or the new one.
class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(QString filePath);
    ~IniSettingsStore() override;

    // $XDG_CONFIG_HOME/Dorvane/Dorvane.ini (default ~/.config/Dorvane/Dorvane.ini).
    static QString defaultFilePath();

    QString get(const QString& section, const QString& key,
                const QString& defaultValue = QString()) const override;
    bool contains(const QString& section, const QString& key) const override;
    QString commit(const SettingsBatch& batch) override;

    const QString& filePath() const { return filePath_; }

private:
    QSettings& reader() const;
    void releaseIdleReader() const;

    QString filePath_;
    // Kept open through a burst of reads, so a load of thousands of keys
    // parses the file once; a read after a pause opens it afresh, so values
    // placed in the file from outside are seen. Between bursts the parsed
    // file (a megabyte for a thousand alarms) is let go.
    mutable std::unique_ptr<QSettings> reader_;
    mutable QElapsedTimer sinceRead_;
    mutable QTimer idleRelease_;
};

}  // namespace dorvane
