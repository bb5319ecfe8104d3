// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace dorvane {

// What acquire() found.
enum class LockState {
    Acquired,           // this process holds the lock now
    HeldByProgram,      // a running tray program holds it
    HeldByCommandLine,  // a command line holds it while it edits the alarms, or
                        // its holder is letting go of it just now
    Unusable,           // no lock can be made: something else is in its place
};

// Whether pid runs as the tray program, which takes no arguments. A command
// line has some; a process that has ended (a zombie's arguments read empty)
// or is gone is no program either.
bool runsWithoutArguments(qint64 pid);

// The previous-instance test: a lock file in the runtime folder. A lock left
// by a crashed copy is taken over; a live copy's lock is not.
class SingleInstance {
public:
    using HolderProbe = bool (*)(qint64 pid);

    // holderIsProgram tells the two kinds of holder apart; tests stand in for
    // the process table.
    explicit SingleInstance(const QString& lockPath = defaultLockPath(),
                            HolderProbe holderIsProgram = runsWithoutArguments);
    ~SingleInstance();

    LockState acquire();
    // What to tell the user when acquire() did not get the lock: that
    // another copy runs, or what stands in the lock's way and where.
    QString refusal() const;

    static QString defaultLockPath();

private:
    QString unusableLock() const;

    LockState heldBy() const;

    QString path_;
    HolderProbe holderIsProgram_;
    std::unique_ptr<QLockFile> lock_;
    QString problem_;
};

}  // namespace dorvane
