#include "platform/linux/inisettingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dorvane {

namespace {

QString keyPath(const QString& section, const QString& key) {
    return section + u'/' + key;
}

// QSettings turns hand-edited values with commas into lists; the program
// wants the text as it stands.
QString asText(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QStringLiteral(", "));
    }
    return value.toString();
}

QString describe(QSettings::Status status, const QString& path) {
    const QFileInfo info(path);
    QString reason;
    switch (status) {
        case QSettings::AccessError:
            reason = QStringLiteral("cannot write %1 (permission denied or disk full)");
            break;
        case QSettings::FormatError:
            reason = QStringLiteral("%1 is not a valid settings file");
            break;
        default:
            reason = QStringLiteral("unknown error writing %1");
            break;
    }
    return reason.arg(QDir::toNativeSeparators(info.absoluteFilePath()));
}

// QSettings guards each write with "<file>.lock". A writer killed between
// creating that file and writing its owner into it leaves it empty, and
// QSettings then waits half a minute before it calls the lock stale, with the
// program frozen. Only one copy of Dorvane runs (the previous-instance lock),
// so an empty lock can only be such a leftover.
void removeEmptyLock(const QString& filePath) {
    const QFileInfo lock(filePath + u".lock"_qs);
    if (lock.exists() && lock.size() == 0) {
        QFile::remove(lock.filePath());
    }
}

// Reads closer together than this belong to one burst (a load) and share
// one look at the file.
constexpr int kBurstGapMs = 200;

// The parsed file was freed in many small pieces between the ones the
// program keeps; hand the whole free pages back to the system.
void returnFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

IniSettingsStore::IniSettingsStore(QString filePath) : filePath_(std::move(filePath)) {
    idleRelease_.setSingleShot(true);
    idleRelease_.callOnTimeout([this] { releaseIdleReader(); });
}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::defaultFilePath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config + QStringLiteral("/Dorvane/Dorvane.ini");
}

QSettings& IniSettingsStore::reader() const {
    if (!reader_ || sinceRead_.elapsed() >= kBurstGapMs) {
        reader_ = std::make_unique<QSettings>(filePath_, QSettings::IniFormat);
        // Without an application there is no event loop to let go from.
        if (QCoreApplication::instance() != nullptr) {
            idleRelease_.start(kBurstGapMs);
        }
    }
    sinceRead_.start();
    return *reader_;
}

// Runs when the event loop is free again; reads since the timer started
// put the release off until the file has gone unread for a whole gap.
void IniSettingsStore::releaseIdleReader() const {
    const qint64 idle = sinceRead_.elapsed();
    if (idle < kBurstGapMs) {
        idleRelease_.start(static_cast<int>(kBurstGapMs - idle));
        return;
    }
    reader_.reset();
    returnFreedPages();
}

bool IniSettingsStore::contains(const QString& section, const QString& key) const {
    return reader().contains(keyPath(section, key));
}

QString IniSettingsStore::get(const QString& section, const QString& key,
                              const QString& defaultValue) const {
    const QVariant value = reader().value(keyPath(section, key));
    if (!value.isValid()) {
        return defaultValue;
    }
    // A copy of its own: a value the program keeps (an alarm's message)
    // would otherwise hold on to the page of the parsed file it sits in.
    const QString text = asText(value);
    return QString(text.constData(), text.size());
}

QString IniSettingsStore::commit(const SettingsBatch& batch) {
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    removeEmptyLock(filePath_);
    // A fresh instance per commit: status() remembers the first error it ever saw.
    QSettings settings(filePath_, QSettings::IniFormat);
    for (const SettingsBatch::Step& step : batch.steps()) {
        if (const auto* set = std::get_if<SettingsBatch::Set>(&step)) {
            settings.setValue(keyPath(set->section, set->key), set->value);
        } else if (const auto* key = std::get_if<SettingsBatch::RemoveKey>(&step)) {
            settings.remove(keyPath(key->section, key->key));
        } else if (const auto* section = std::get_if<SettingsBatch::RemoveSection>(&step)) {
            settings.remove(section->section);
        }
    }
    settings.sync();
    reader_.reset();
    const QSettings::Status status = settings.status();
    return status == QSettings::NoError ? QString() : describe(status, filePath_);
}

}  // namespace dorvane
