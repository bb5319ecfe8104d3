// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/inisettingsstore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "storage/regularfile.h"

#ifdef __GLIBC__
#include <malloc.h>

using namespace Qt::Literals::StringLiterals;
#endif

namespace dorvane {

namespace {

// Reads closer together than this belong to one burst (a load) and share
// one look at the file.
constexpr int kBurstGapMs = 200;

// Below this a file parses in a few milliseconds and is let go between
// bursts, which keeps an idle program small.
constexpr qsizetype kKeptParsedBytes = qsizetype{1024} * 1024;

// Far above a full table of alarms (about a megabyte); anything larger is
// not our file, and reading it whole would only eat memory.
constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

// The parsed file was freed in many small pieces between the ones the
// program keeps; hand the whole free pages back to the system.
void returnFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notRegular() {
    return QCoreApplication::translate("IniSettingsStore", "is not a regular file");
}

// Reads to the end, or to one byte past limit: a file that grew since it
// was measured is not read without end either.
bool readAll(int fd, QByteArray& bytes, qint64 limit) {
    char buffer[65536];
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            return true;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.append(buffer, got);
    }
    return true;
}

// What changes whenever the file does: which file it is, its size and its
// times. Empty, so not trusted, for a file changed within the last second:
// a time stamp is coarser than that on some file systems, and a change in
// the same tick as a read would look like none.
QByteArray stampOf(const struct stat& info) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec - info.st_mtim.tv_sec < 2 || now.tv_sec - info.st_ctim.tv_sec < 2) {
        return {};
    }
    const qint64 fields[] = {static_cast<qint64>(info.st_dev),
                             static_cast<qint64>(info.st_ino),
                             static_cast<qint64>(info.st_size),
                             info.st_mtim.tv_sec,
                             info.st_mtim.tv_nsec,
                             info.st_ctim.tv_sec,
                             info.st_ctim.tv_nsec};
    return {reinterpret_cast<const char*>(fields), sizeof fields};
}

QString tooLarge(qint64 size) {
    return QCoreApplication::translate(
               "IniSettingsStore",
               "is larger than %1 MB (%2 bytes), far more than any settings file holds")
        .arg(kMaxFileBytes / (qint64{1024} * 1024))
        .arg(size);
}

// Only a regular file (or a symlink to one) is read: a named pipe in its
// place would block the program for ever and a device might never end. The
// file is opened without blocking and checked again on the open descriptor,
// so nothing swapped in between can hang us either.
IniSettingsStore::StoredFile readStoredFile(const QString& path) {
    IniSettingsStore::StoredFile file;
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        if (errno != ENOENT) {
            file.problem = QCoreApplication::translate("IniSettingsStore", "cannot be read (%1)")
                               .arg(errnoText(errno));
        }
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.problem = notRegular();
        return file;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            file.problem = QCoreApplication::translate("IniSettingsStore", "cannot be read (%1)")
                               .arg(errnoText(errno));
        }
        return file;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        file.problem = notRegular();
    } else if (info.st_size > kMaxFileBytes) {
        file.problem = tooLarge(info.st_size);
    } else if (!readAll(fd, file.bytes, kMaxFileBytes)) {
        file.problem = QCoreApplication::translate("IniSettingsStore", "cannot be read (%1)")
                           .arg(errnoText(errno));
        file.bytes.clear();
    } else if (file.bytes.size() > kMaxFileBytes) {
        file.problem = tooLarge(file.bytes.size());
        file.bytes.clear();
    } else {
        file.stamp = stampOf(info);
    }
    ::close(fd);
    return file;
}

// Writes through a temporary file in the same folder that replaces the
// target only after every byte was written and flushed to the disk. Each
// write's count is checked and the flushed size compared: a short write on a
// full disk fails the commit and leaves the old file as it was (QSaveFile
// was seen to put a short file in place there).
QString writeWhole(const QString& path, const QByteArray& bytes) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray temp = target + ".XXXXXX";
    const auto failure = [&](int error) {
        return QCoreApplication::translate("IniSettingsStore", "cannot write %1 (%2)")
            .arg(native(path), errnoText(error));
    };
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return failure(errno);
    }
    int error = 0;
    struct stat info {};
    // Keep the old file's permissions; a new settings file is private.
    ::fchmod(fd, ::stat(target.constData(), &info) == 0 ? info.st_mode & 07777 : 0600);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += n;
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (error == 0 && (::fstat(fd, &info) != 0 || info.st_size != bytes.size())) {
        error = EIO;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temp.constData(), target.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temp.constData());
        return failure(error);
    }
    // The rename itself reaches the disk with the folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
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

const IniFile& IniSettingsStore::reader() const {
    if (!reader_ || (sinceRead_.elapsed() >= kBurstGapMs &&
                     (readerStamp_.isEmpty() || fileStamp() != readerStamp_))) {
        StoredFile stored = readFile();
        readerStamp_ = stored.stamp;
        readerProblem_ = stored.problem;
        reader_ = std::make_unique<IniFile>(IniFile::parse(stored.bytes));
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
    // A large file that has not changed is kept parsed: parsing it again
    // at the next reminder would hold the reminder up for seconds.
    if (reader_ && reader_->size() > kKeptParsedBytes && !readerStamp_.isEmpty()) {
        return;
    }
    reader_.reset();
    readerStamp_.clear();
    readerProblem_.clear();
    returnFreedPages();
}

bool IniSettingsStore::contains(const QString& section, const QString& key) const {
    return reader().value(section, key).has_value();
}

QStringList IniSettingsStore::keys(const QString& section) const {
    return reader().keys(section);
}

QString IniSettingsStore::get(const QString& section, const QString& key,
                              const QString& defaultValue) const {
    return reader().value(section, key).value_or(defaultValue);
}

// The reads that follow share this look at the file.
QString IniSettingsStore::readFailure() const {
    reader();
    if (readerProblem_.isEmpty()) {
        return {};
    }
    return QCoreApplication::translate("IniSettingsStore",
                                       "The settings file %1 %2, so nothing could be read from it.")
        .arg(native(filePath_), readerProblem_);
}

IniSettingsStore::StoredFile IniSettingsStore::readFile() const {
    return readStoredFile(filePath_);
}

QByteArray IniSettingsStore::fileStamp() const {
    struct stat info {};
    return ::stat(QFile::encodeName(filePath_).constData(), &info) == 0 ? stampOf(info)
                                                                        : QByteArray();
}

QString IniSettingsStore::replaceFile(const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    // A link to the settings file, or a chain of them, stays in place: the
    // file at its end is the one replaced.
    const WriteTarget target = followLinks(filePath_);
    if (target.problem != FileProblem::None) {
        return QCoreApplication::translate("IniSettingsStore", "cannot write %1 (%2)")
            .arg(native(filePath_), target.detail);
    }
    return writeWhole(target.path, bytes);
}

bool IniSettingsStore::keepDamagedCopy(const QByteArray& bytes) {
    return writeWhole(damagedCopyPath(), bytes).isEmpty();
}

QString IniSettingsStore::inspect() {
    const StoredFile stored = readFile();
    const QString path = native(filePath_);
    if (!stored.problem.isEmpty()) {
        return QStringList{
            QCoreApplication::translate("IniSettingsStore", "The settings file %1 %2,")
                .arg(path, stored.problem),
            QCoreApplication::translate(
                "IniSettingsStore",
                "so no alarms or settings were read from it, and nothing will be "
                "saved over it."),
            QCoreApplication::translate("IniSettingsStore",
                                        "Please move it out of the way and start Dorvane again.")}
            .join(u"\r\n"_s);
    }
    // The reads just before (the start-up switches) may have parsed this
    // very file; a large one is not parsed twice.
    if (!reader_ || stored.stamp.isEmpty() || stored.stamp != readerStamp_) {
        reader_ = std::make_unique<IniFile>(IniFile::parse(stored.bytes));
        readerStamp_ = stored.stamp;
        readerProblem_.clear();
    }
    sinceRead_.start();
    const QStringList& damage = reader_->damage();
    if (damage.isEmpty()) {
        return {};
    }
    QString where = damage.first();
    if (damage.size() > 1) {
        where +=
            QCoreApplication::translate("IniSettingsStore", ", and %1 more").arg(damage.size() - 1);
    }
    const QString copy =
        keepDamagedCopy(stored.bytes)
            ? QCoreApplication::translate("IniSettingsStore",
                                          "A copy of the damaged file was kept as %1.")
                  .arg(native(damagedCopyPath()))
            : QCoreApplication::translate("IniSettingsStore",
                                          "No copy of the damaged file could be kept.");
    return QStringList{
        QCoreApplication::translate("IniSettingsStore", "The settings file %1 is damaged (%2),")
            .arg(path, where),
        QCoreApplication::translate(
            "IniSettingsStore",
            "so it was read line by line and everything that could be read was "
            "kept."),
        copy, QCoreApplication::translate("IniSettingsStore", "Please check your alarms...")}
        .join(u"\r\n"_s);
}

QString IniSettingsStore::commit(const SettingsBatch& batch) {
    // Always the file as it is now, so values placed there from outside survive.
    const StoredFile stored = readFile();
    if (!stored.problem.isEmpty()) {
        return QCoreApplication::translate("IniSettingsStore",
                                           "%1 %2, so nothing was saved over it")
            .arg(native(filePath_), stored.problem);
    }
    IniFile file = IniFile::parse(stored.bytes);
    const int latin1Before = file.latin1Values();
    for (const SettingsBatch::Step& step : batch.steps()) {
        if (const auto* set = std::get_if<SettingsBatch::Set>(&step)) {
            file.set(set->section, set->key, set->value);
        } else if (const auto* key = std::get_if<SettingsBatch::RemoveKey>(&step)) {
            file.removeKey(key->section, key->key);
        } else if (const auto* section = std::get_if<SettingsBatch::RemoveSection>(&step)) {
            file.removeSection(section->section);
        }
    }
    // What could not be read is lost from the rewritten file, and text read
    // as Latin-1 is written as UTF-8 from now on: keep the original beside
    // it first, in case the reading was wrong.
    const bool damaged = !file.damage().isEmpty();
    if ((damaged || file.latin1Values() < latin1Before) && !keepDamagedCopy(stored.bytes)) {
        return (damaged ? QCoreApplication::translate(
                              "IniSettingsStore",
                              "cannot keep a copy of the damaged %1, so nothing was saved over it")
                        : QCoreApplication::translate(
                              "IniSettingsStore",
                              "cannot keep a copy of %1, so nothing was saved over it"))
            .arg(native(filePath_));
    }
    reader_.reset();
    readerStamp_.clear();
    return replaceFile(file.serialize());
}

}  // namespace dorvane
