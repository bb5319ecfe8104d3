// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/iconfile.h"

#include <png.h>

#include <QFile>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <optional>

namespace dorvane {

namespace {

constexpr qsizetype kHeaderSize = 6;  // reserved, type (1 = icon), count
constexpr qsizetype kEntrySize = 16;  // width, height, ..., size, offset
constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Builds the value from the last byte down, so the bytes 0x34 0x12 give 0x1234. The caller keeps
// at + bytes within data.
quint32 littleEndian(const QByteArray& data, qsizetype at, int bytes) {
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | static_cast<uchar>(data.at(at + i));
    }
    return value;
}

// Decoded with libpng itself: Qt's image reader, asked for a PNG, first
// loads every image plugin installed (and libjpeg behind one of them).
QImage decodePng(const QByteArray& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, filling in width and height. A zero result means libpng cannot read
    // the data as a PNG.
    if (png_image_begin_read_from_memory(&image, png.constData(), png.size()) == 0) {
        return {};
    }
    // Asking for RGBA makes libpng write pixels laid out as Format_RGBA8888. The row stride passed
    // is the QImage's own, which may include padding.
    image.format = PNG_FORMAT_RGBA;
    QImage decoded(static_cast<int>(image.width), static_cast<int>(image.height),
                   QImage::Format_RGBA8888);
    // A null QImage, as when its size cannot be allocated, counts as a failed read.
    if (decoded.isNull() ||
        png_image_finish_read(&image, nullptr, decoded.bits(),
                              static_cast<png_int_32>(decoded.bytesPerLine()), nullptr) == 0) {
        png_image_free(&image);
        return {};
    }
    return decoded;
}

// Every image of the file when all are PNG; nothing when any is not.
std::optional<QList<QImage>> pngImages(const QByteArray& data) {
    // The header must hold reserved 0 and type 1, and the directory of count 16-byte entries must
    // fit. For example, 3 images need at least 6 + 3 × 16 = 54 bytes.
    if (data.size() < kHeaderSize || littleEndian(data, 0, 2) != 0 ||
        littleEndian(data, 2, 2) != 1) {
        return std::nullopt;
    }
    const qsizetype count = littleEndian(data, 4, 2);
    if (count == 0 || data.size() < kHeaderSize + count * kEntrySize) {
        return std::nullopt;
    }
    QList<QImage> images;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = kHeaderSize + i * kEntrySize;
        const qsizetype size = littleEndian(data, entry + 8, 4);
        const qsizetype offset = littleEndian(data, entry + 12, 4);
        // The check is written as a subtraction so that offset + size is never formed. Any image
        // running past the end of the data rejects the whole file.
        if (offset > data.size() || size > data.size() - offset) {
            return std::nullopt;
        }
        const QByteArray png = data.mid(offset, size);
        // An entry without the PNG signature is an older bitmap image, and it sends the whole file
        // to Qt instead.
        const QImage image = png.startsWith(kPngSignature) ? decodePng(png) : QImage();
        if (image.isNull()) {
            return std::nullopt;
        }
        images.append(image);
    }
    return images;
}

std::optional<QList<QImage>> pngImagesOfFile(const QString& path) {
    QFile file(path);
    // An unreadable file gives nullopt as well, which leaves the path to QIcon.
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return pngImages(file.readAll());
}

// Our decoding when it had the images, Qt's plugin otherwise.
QIcon iconOf(const std::optional<QList<QImage>>& images, const QString& path) {
    if (!images) {
        return QIcon(path);
    }
    QIcon icon;
    for (const QImage& image : *images) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

QIcon loadIconFile(const QString& path) {
    return iconOf(pngImagesOfFile(path), path);
}

QPixmap loadIconPicture(const QString& path, int size) {
    const std::optional<QList<QImage>> images = pngImagesOfFile(path);
    // An image of exactly the asked size is used as it is. Otherwise QIcon picks and scales one,
    // through the cache.
    if (images) {
        for (const QImage& image : *images) {
            if (image.width() == size && image.height() == size) {
                return QPixmap::fromImage(image);
            }
        }
    }
    return iconOf(images, path).pixmap(size, size);
}

}  // namespace dorvane
