// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamma/rampimage.h"

#include <QtEndian>
#include <bit>

namespace dorvane {

namespace {

// Each 32-bit slot carries two 16-bit ramp entries, so the ramp covers half as many slots as it
// has entries, counted from slot 0 straight across the array boundaries.
constexpr std::size_t kRampSlots = std::tuple_size_v<DisplayRamp::Ramp> / 2;

std::int32_t readInt32(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<std::int32_t>(bytes.data() + at);
}

float readFloat(QByteArrayView bytes, qsizetype at) {
    // Read as an unsigned integer first so the byte order is settled before the 32 bits are
    // reinterpreted as a float; appendFloat reverses this.
    return std::bit_cast<float>(qFromLittleEndian<std::uint32_t>(bytes.data() + at));
}

void appendInt32(QByteArray& out, std::int32_t value) {
    char buffer[4];
    qToLittleEndian(value, buffer);
    out.append(buffer, 4);
}

void appendFloat(QByteArray& out, float value) {
    appendInt32(out, std::bit_cast<std::int32_t>(value));
}

}  // namespace

// Record i lives at the same index in each of the three arrays: record 3 goes to slots 3, 260 and
// 517.
void RampImage::setRecord(int i, std::int32_t first, std::int32_t second, std::int32_t third) {
    slots_.at(i) = first;
    slots_.at(kArraySlots + i) = second;
    slots_.at(2 * kArraySlots + i) = third;
}

DisplayRamp::Ramp RampImage::toRamp() const {
    DisplayRamp::Ramp ramp{};
    for (std::size_t s = 0; s < kRampSlots; ++s) {
        // The low half comes first, matching the little-endian byte order of the image: a slot
        // holding 0x00020001 yields entries 1 then 2.
        const auto bits = static_cast<std::uint32_t>(slots_.at(s));
        ramp.at(2 * s) = static_cast<std::uint16_t>(bits & 0xFFFFu);
        ramp.at(2 * s + 1) = static_cast<std::uint16_t>(bits >> 16);
    }
    return ramp;
}

void RampImage::fromRamp(const DisplayRamp::Ramp& ramp) {
    for (std::size_t s = 0; s < kRampSlots; ++s) {
        const std::uint32_t bits = ramp.at(2 * s) | (std::uint32_t{ramp.at(2 * s + 1)} << 16);
        slots_.at(s) = static_cast<std::int32_t>(bits);
    }
}

std::optional<ProfileHeader> readProfileHeader(QByteArrayView bytes) {
    if (bytes.size() < kProfileHeaderSize) {
        return std::nullopt;
    }
    ProfileHeader header;
    header.redGamma = readFloat(bytes, 0);
    header.greenGamma = readFloat(bytes, 4);
    header.blueGamma = readFloat(bytes, 8);
    // Bytes 12 to 43, ending exactly at the 44-byte header size; trailing pad spaces are left for
    // trimSpaces to strip.
    header.name = QString::fromLatin1(bytes.sliced(12, kProfileNameSize));
    return header;
}

bool readProfileRecords(QByteArrayView bytes, RampImage& image) {
    if (bytes.size() < kProfileFileSize) {
        return false;
    }
    for (int i = 0; i < RampImage::kRecords; ++i) {
        // Record i starts at 44 + 12i: record 255 starts at 3104 and its third value ends at 3116,
        // the whole file size checked above.
        const qsizetype at = kProfileHeaderSize + qsizetype{i} * 12;
        image.setRecord(i, readInt32(bytes, at), readInt32(bytes, at + 4),
                        readInt32(bytes, at + 8));
    }
    return true;
}

QByteArray profileFileBytes(const ProfileHeader& header, const RampImage& image) {
    QByteArray out;
    out.reserve(kProfileFileSize);
    appendFloat(out, header.redGamma);
    appendFloat(out, header.greenGamma);
    appendFloat(out, header.blueGamma);
    // Characters beyond Latin-1 become '?', so the name stays 32 bytes.
    out.append(header.name.leftJustified(kProfileNameSize, u' ', true).toLatin1());
    for (int i = 0; i < RampImage::kRecords; ++i) {
        appendInt32(out, image.first(i));
        appendInt32(out, image.second(i));
        appendInt32(out, image.third(i));
    }
    return out;
}

// Only the space character is trimmed; a name of all spaces comes back empty because begin meets
// end.
QString trimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ') {
        ++begin;
    }
    while (end > begin && text.at(end - 1) == u' ') {
        --end;
    }
    return text.sliced(begin, end - begin);
}

}  // namespace dorvane
