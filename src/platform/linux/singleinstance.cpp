// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/singleinstance.h"

#include <unistd.h>
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <csignal>

#include "platform/dialogs.h"
#include "storage/regularfile.h"

namespace dorvane {

namespace {

// A copy that is creating its lock has it open but still empty for an
// instant; an unreadable lock is looked at again after this before it is
// taken over.
constexpr unsigned long kSettleMs = 200;

QByteArray commandOf(qint64 pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

}  // namespace

bool runsWithoutArguments(qint64 pid) {
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The program's name and its arguments, each ended by a NUL.
    constexpr qint64 kEnoughBytes = qint64{64} * 1024;
    return cmdline.read(kEnoughBytes).count('\0') == 1;
}

namespace {

// The lock names a process that is alive and runs the same program as we do.
bool ownedByLiveCopy(const QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    QString app;
    if (!lock.getLockInfo(&pid, &host, &app) || pid <= 0) {
        return false;
    }
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) {
        return false;
    }
    const QByteArray owner = commandOf(pid);
    return !owner.isEmpty() && owner == commandOf(::getpid());
}

}  // namespace

SingleInstance::SingleInstance(const QString& lockPath, HolderProbe holderIsProgram)
    : path_(lockPath),
      holderIsProgram_(holderIsProgram),
      lock_(std::make_unique<QLockFile>(lockPath)) {
    // Stale time 0: only a dead owner's lock counts as stale, whatever its age.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

// QLockFile alone never takes over a lock it cannot read (a copy killed
// between creating and filling it, a full runtime folder) or one whose
// owner it cannot judge: every later start would be refused for ever. Such a
// lock, or one naming a process that is not a live copy, is stale.
LockState SingleInstance::acquire() {
    problem_.clear();
    // Qt reads a lock it cannot take, and reading a named pipe would block for
    // ever: anything but a lock file in its place is reported first.
    if (probeRegularFile(path_).problem == FileProblem::NotRegular) {
        problem_ = unusableLock();
        return LockState::Unusable;
    }
    if (lock_->tryLock(0)) {
        return LockState::Acquired;
    }
    if (lock_->error() != QLockFile::LockFailedError) {
        problem_ = unusableLock();
        return LockState::Unusable;
    }
    if (ownedByLiveCopy(*lock_)) {
        return heldBy();
    }
    QThread::msleep(kSettleMs);
    if (ownedByLiveCopy(*lock_)) {
        return heldBy();
    }
    // This removal fails while a live process holds the lock file open and
    // locked, so a copy that is just starting keeps its lock.
    if (lock_->removeStaleLockFile() && lock_->tryLock(0)) {
        return LockState::Acquired;
    }
    return heldBy();
}

LockState SingleInstance::heldBy() const {
    qint64 pid = 0;
    QString host;
    QString app;
    // Only a holder seen running as the program refuses a start: a lock whose
    // owner has just removed it, or ended, is free in a moment.
    const bool named = lock_->getLockInfo(&pid, &host, &app) && pid > 0;
    return named && holderIsProgram_(pid) ? LockState::HeldByProgram : LockState::HeldByCommandLine;
}

QString SingleInstance::refusal() const {
    return problem_.isEmpty()
               ? QCoreApplication::translate("SingleInstance", "Dorvane is already running...")
               : problem_;
}

// Why no lock can be made, worded for the user who has to put it right.
QString SingleInstance::unusableLock() const {
    const QString where = QDir::toNativeSeparators(path_);
    const FileContents found = probeRegularFile(path_);
    if (found.problem == FileProblem::NotRegular) {
        return QCoreApplication::translate("SingleInstance",
                                           "Dorvane cannot start: its lock file") +
               kCrLf + u'\t' + where + kCrLf +
               QCoreApplication::translate(
                   "SingleInstance",
                   "is %1, not a file. Remove or rename it, then start Dorvane again.")
                   .arg(found.detail);
    }
    const QString reason =
        lock_->error() == QLockFile::PermissionError
            ? QCoreApplication::translate("SingleInstance", "permission denied")
            : QCoreApplication::translate("SingleInstance", "the system refused it");
    return QCoreApplication::translate("SingleInstance", "Dorvane cannot start: its lock file") +
           kCrLf + u'\t' + where + kCrLf +
           QCoreApplication::translate("SingleInstance",
                                       "cannot be created (%1), so Dorvane cannot tell whether "
                                       "another copy is running.")
               .arg(reason);
}

QString SingleInstance::defaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder + QStringLiteral("/Dorvane.lock");
}

}  // namespace dorvane
