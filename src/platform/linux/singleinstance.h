// SPDX-License-Identifier: GPL-3.0-or-later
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

    // True when this process now holds the lock; false when another copy
    // runs, or when no lock can be made at all.
    bool acquire();
    // What to tell the user when acquire() failed: that another copy runs,
    // or what stands in the lock's way and where.
    QString refusal() const;

    static QString defaultLockPath();

private:
    QString unusableLock() const;

    QString path_;
    std::unique_ptr<QLockFile> lock_;
    QString problem_;
};

}  // namespace dorvane
