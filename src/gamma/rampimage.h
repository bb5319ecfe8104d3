// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/displayramp.h"

namespace dorvane {

// The in-memory ramp: three arrays of 257 signed 32-bit slots, one after the
// other. The display's 768 ramp entries are exchanged as the image's first
// 1536 bytes, little-endian, so they straddle the arrays: red fills
// first-array slots 0-127, green 128-255, blue slot 256 and second-array
// slots 0-126. Files written elsewhere depend on that layout.
class RampImage {
public:
    static constexpr int kArraySlots = 257;
    static constexpr int kSlots = 3 * kArraySlots;
    static constexpr int kRecords = 256;

    std::int32_t first(int i) const { return slots_.at(i); }
    std::int32_t second(int i) const { return slots_.at(kArraySlots + i); }
    std::int32_t third(int i) const { return slots_.at(2 * kArraySlots + i); }
    void setRecord(int i, std::int32_t first, std::int32_t second, std::int32_t third);

    DisplayRamp::Ramp toRamp() const;
    // Overwrites the slots the ramp occupies and nothing else.
    void fromRamp(const DisplayRamp::Ramp& ramp);

    bool operator==(const RampImage&) const = default;

private:
    std::array<std::int32_t, kSlots> slots_{};
};

// The header of a profile file: three gamma numbers and the name.
struct ProfileHeader {
    float redGamma = 0;
    float greenGamma = 0;
    float blueGamma = 0;
    QString name;  // as stored: 32 Latin-1 characters, padding included
};

// A profile file: a 44-byte header, then 256 records of three slots.
inline constexpr int kProfileHeaderSize = 44;
inline constexpr int kProfileNameSize = 32;
inline constexpr int kProfileFileSize = kProfileHeaderSize + RampImage::kRecords * 3 * 4;

// The header, or nothing when the bytes are too few to hold one.
std::optional<ProfileHeader> readProfileHeader(QByteArrayView bytes);
// Loads the 256 records into image; false, leaving image alone, when the
// bytes are not a whole profile.
bool readProfileRecords(QByteArrayView bytes, RampImage& image);
// A whole profile file; the name is cut or padded with spaces to 32 bytes.
QByteArray profileFileBytes(const ProfileHeader& header, const RampImage& image);

// The name without leading and trailing spaces (other blanks are kept).
QString trimSpaces(const QString& text);

}  // namespace dorvane
