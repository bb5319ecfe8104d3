// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's INI settings store over a file held in memory: every step
// between the bytes and the alarms is the program's own, without the disk.

#include <QByteArray>
#include <optional>

#include "storage/inisettingsstore.h"

namespace dorvane::testsupport {

class MemoryIniStore final : public IniSettingsStore {
public:
    explicit MemoryIniStore(QByteArray bytes)
        : IniSettingsStore(QStringLiteral("/memory/Dorvane.ini")), bytes_(std::move(bytes)) {}

    const QByteArray& bytes() const { return bytes_; }
    // What was kept as Dorvane.ini.bad, if anything.
    const std::optional<QByteArray>& damagedCopy() const { return damagedCopy_; }

protected:
    StoredFile readFile() const override { return {bytes_, {}, {}}; }
    QString replaceFile(const QByteArray& bytes) override {
        bytes_ = bytes;
        return {};
    }
    bool keepDamagedCopy(const QByteArray& bytes) override {
        damagedCopy_ = bytes;
        return true;
    }

private:
    QByteArray bytes_;
    std::optional<QByteArray> damagedCopy_;
};

}  // namespace dorvane::testsupport
