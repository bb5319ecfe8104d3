#include "platform/linux/singleinstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace dorvane {

SingleInstance::SingleInstance(const QString& lockPath)
    : lock_(std::make_unique<QLockFile>(lockPath)) {
    // Stale time 0: only a dead owner's lock counts as stale, whatever its age.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire() {
    return lock_->tryLock(0);
}

QString SingleInstance::defaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder + QStringLiteral("/Dorvane.lock");
}

}  // namespace dorvane
