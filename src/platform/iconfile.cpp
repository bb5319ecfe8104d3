/*
 * Builds a QIcon from an .ico file whose images are all PNG, decoding each one directly; any other
 * file, or one that fails to open, is handed to QIcon by path. pngImages checks the header, walks
 * the 16-byte directory entries, bounds-checks each image's size and offset, and gives up on the
 * first image that is not a PNG.
 */
#include "iconfile.h"

#include <QFile>
#include <QPixmap>
#include <optional>

namespace dorvane {

namespace {

constexpr qsizetype kHeaderSize = 6;  // reserved, type (1 = icon), count
constexpr qsizetype kEntrySize = 16;  // width, height, ..., size, offset
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// The lowest byte comes last into value: bytes 0x01 0x00 give 1. The caller keeps at + bytes
// within data.
quint32 littleEndian(const QByteArray& data, qsizetype at, int bytes) {
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | static_cast<uchar>(data.at(at + i));
    }
    return value;
}

// Every image of the file when all are PNG; nothing when any is not.
std::optional<QIcon> pngImages(const QByteArray& data) {
    if (data.size() < kHeaderSize || littleEndian(data, 0, 2) != 0 ||
        littleEndian(data, 2, 2) != 1) {
        return std::nullopt;
    }
    const qsizetype count = littleEndian(data, 4, 2);
    // Two entries need at least 6 + 2 × 16 = 38 bytes.
    if (count == 0 || data.size() < kHeaderSize + count * kEntrySize) {
        return std::nullopt;
    }
    QIcon icon;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = kHeaderSize + i * kEntrySize;
        const qsizetype size = littleEndian(data, entry + 8, 4);
        const qsizetype offset = littleEndian(data, entry + 12, 4);
        // Compared by subtraction so that offset + size cannot overflow.
        if (offset > data.size() || size > data.size() - offset) {
            return std::nullopt;
        }
        const QByteArray image = data.mid(offset, size);
        QPixmap pixmap;
        if (!image.startsWith(kPngSignature) || !pixmap.loadFromData(image, "PNG")) {
            return std::nullopt;
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QIcon LoadIconFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        if (std::optional<QIcon> icon = pngImages(file.readAll())) {
            return *icon;
        }
    }
    return QIcon(path);
}

}  // namespace dorvane
