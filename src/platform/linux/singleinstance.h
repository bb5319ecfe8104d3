#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace dorvane {

// The previous-instance test: a lock file in the runtime folder. A lock left
// by a crashed copy is taken over; a live copy's lock is not.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath = defaultLockPath());
    ~SingleInstance();

    // True when this process now holds the lock; false when another copy runs.
    bool acquire();

    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace dorvane
