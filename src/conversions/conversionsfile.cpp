// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversions/conversionsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/dialogs.h"
#include "storage/regularfile.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

const QString kFileName = u"conv.dat"_s;
const QString kBackupSuffix = u".bad"_s;

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The file's items in order: quoted texts (commas inside belong to the
// text) and bare items that end at a comma or a line end. Line ends are
// separators like commas, so an item never spans two lines.
class ItemReader {
public:
    explicit ItemReader(QStringView text) : text_(text) {}

    // The next item, or nothing when the file has ended.
    std::optional<QString> next() {
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t')) {
            ++pos_;
        }
        if (pos_ >= text_.size()) {
            return std::nullopt;
        }
        QString item;
        if (text_[pos_] == u'"') {
            const qsizetype start = ++pos_;
            while (pos_ < text_.size() && text_[pos_] != u'"' && !isLineEnd(text_[pos_])) {
                ++pos_;
            }
            item = text_.mid(start, pos_ - start).toString();
            if (pos_ < text_.size() && text_[pos_] == u'"') {
                ++pos_;
            }
            skipToDelimiter();
        } else {
            const qsizetype start = pos_;
            skipToDelimiter();
            item = text_.mid(start, pos_ - start).toString();
            while (!item.isEmpty() && (item.back() == u' ' || item.back() == u'\t')) {
                item.chop(1);
            }
        }
        consumeDelimiter();
        return item;
    }

private:
    void skipToDelimiter() {
        while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_])) {
            ++pos_;
        }
    }
    // One comma, or one line end of any kind (CR LF, LF or CR).
    void consumeDelimiter() {
        if (pos_ >= text_.size()) {
            return;
        }
        if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') {
            ++pos_;
        }
        ++pos_;
    }

    QStringView text_;
    qsizetype pos_ = 0;
};

std::optional<qint16> toInt16(const QString& item) {
    qsizetype i = (item.startsWith(u'-') || item.startsWith(u'+')) ? 1 : 0;
    if (i == item.size()) {
        return std::nullopt;
    }
    for (; i < item.size(); ++i) {
        if (item[i] < u'0' || item[i] > u'9') {
            return std::nullopt;
        }
    }
    bool ok = false;
    const qlonglong value = item.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min() ||
        value > std::numeric_limits<qint16>::max()) {
        return std::nullopt;
    }
    return static_cast<qint16>(value);
}

QString loadErrorMessage(const QString& description) {
    return QCoreApplication::translate(
               "ConversionsFile",
               "Encountered the following error while loading conversions file:") +
           kCrLf + u'\t' + description + kCrLf + kCrLf +
           QCoreApplication::translate("ConversionsFile",
                                       "The conversions file will be regenerated.");
}

QString specifierMessage() {
    return QCoreApplication::translate(
        "ConversionsFile",
        "Conversion specifier check value is invalid, regenerating conversions file.");
}

QString sequenceMessage(int expected, int got) {
    return QCoreApplication::translate(
               "ConversionsFile",
               "Sequence mismatch (exp=%1, got=%2), regenerating conversions file.")
        .arg(expected)
        .arg(got);
}

QString notANumber(const QString& item, const QString& what) {
    return QCoreApplication::translate("ConversionsFile",
                                       "\"%1\" is not a whole number from -32768 to 32767 (%2).")
        .arg(item, what);
}

// The reading proper; a failure is the user's message.
class Reader {
public:
    explicit Reader(const QString& text) : items_(text) {}

    ConversionsReading read() {
        try {
            return readAll();
        } catch (const QString& description) {
            return {{}, loadErrorMessage(description), description};
        }
    }

private:
    ConversionsReading readAll() {
        const QString specifier =
            item(QCoreApplication::translate("ConversionsFile", "the header's specifier"));
        const qint16 count = number(QCoreApplication::translate(
            "ConversionsFile", "the count of conversions in the header"));
        number(QCoreApplication::translate("ConversionsFile", "the check number in the header"));
        if (specifier != kConversionsSpecifier) {
            return {{},
                    specifierMessage(),
                    QCoreApplication::translate("ConversionsFile",
                                                R"(The header's specifier is "%1", not "%2".)")
                        .arg(specifier, kConversionsSpecifier)};
        }
        if (count < 1) {
            throw QCoreApplication::translate(
                "ConversionsFile",
                "The count of conversions in the header is %1; there must be at least one.")
                .arg(count);
        }
        ConversionTable table;
        table.reserve(count);
        for (int i = 1; i <= count; ++i) {
            const QString where =
                QCoreApplication::translate("ConversionsFile", "record %1 of %2").arg(i).arg(count);
            const qint16 sequence =
                number(QCoreApplication::translate("ConversionsFile", "the sequence number of %1")
                           .arg(where));
            ConversionRecord record;
            record.name = item(where);
            record.unit = item(where);
            record.formula = item(where);
            if (sequence != i) {
                return {{},
                        sequenceMessage(i, sequence),
                        QCoreApplication::translate("ConversionsFile",
                                                    "Record %1 carries the sequence number %2.")
                            .arg(i)
                            .arg(sequence)};
            }
            table.append(std::move(record));
        }
        return {std::move(table), {}, {}};
    }

    QString item(const QString& what) {
        std::optional<QString> next = items_.next();
        if (!next) {
            throw QCoreApplication::translate("ConversionsFile", "The file ends early, before %1.")
                .arg(what);
        }
        return *next;
    }

    qint16 number(const QString& what) {
        const QString text = item(what);
        const std::optional<qint16> value = toInt16(text);
        if (!value) {
            throw notANumber(text, what);
        }
        return *value;
    }

    ItemReader items_;
};

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Why a file that was not read cannot be a conversions file.
QString unusableFile(const QString& folder, const QString& path, const FileContents& file) {
    switch (file.problem) {
        case FileProblem::Outside:
            return QCoreApplication::translate("ConversionsFile",
                                               "%1 leads outside Dorvane's data folder (%2).")
                .arg(nativePath(path), nativePath(folder));
        case FileProblem::NotRegular:
            return QCoreApplication::translate("ConversionsFile", "%1 is %2, not a regular file.")
                .arg(nativePath(path), file.detail);
        case FileProblem::TooLarge:
            return QCoreApplication::translate(
                       "ConversionsFile",
                       "%1 is larger than %2 bytes, more than any conversions file holds.")
                .arg(nativePath(path), QString::number(kMaxConversionsFileBytes));
        default:
            return QCoreApplication::translate("ConversionsFile", "Cannot open %1: %2")
                .arg(nativePath(path), file.detail);
    }
}

// Writes the whole file through a temporary one renamed over it, so a crash
// leaves either the old file or the new; returns the failure, if any.
QString writeAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    return {};
}

// Where the file at path is read and written: path itself or the end of its
// links, only inside the folder.
FileContents readInside(const QString& folder, const QString& path) {
    const WriteTarget target = writeTargetInside(folder, path);
    if (target.problem != FileProblem::None) {
        return {.bytes = {}, .problem = target.problem, .detail = target.detail};
    }
    return readRegularFile(target.path, kMaxConversionsFileBytes);
}

// Writes a file of the folder, never through a link that leads out of it.
QString writeInside(const QString& folder, const QString& path, const QByteArray& bytes) {
    const WriteTarget target = writeTargetInside(folder, path);
    if (target.problem == FileProblem::Outside) {
        return QCoreApplication::translate("ConversionsFile",
                                           "it leads outside Dorvane's data folder (%1)")
            .arg(nativePath(folder));
    }
    if (target.problem != FileProblem::None) {
        return target.detail;
    }
    return writeAtomically(target.path, bytes);
}

// Keeps the damaged file beside itself before the defaults replace it;
// returns the failure, if any. Bytes that could not be read are moved aside,
// a link as the link itself. An older copy is replaced, never written
// through: a link in its place that leads out of the folder goes first.
QString keepBeside(const QString& folder, const QString& path,
                   const std::optional<QByteArray>& bytes) {
    const QString backup = path + kBackupSuffix;
    if (bytes) {
        if (writeTargetInside(folder, backup).problem == FileProblem::Outside) {
            QFile::remove(backup);
        }
        return writeInside(folder, backup, *bytes);
    }
    QFile::remove(backup);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(backup).constData()) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return {};
}

void showExclamation(Dialogs& dialogs, const QString& text) {
    dialogs.show({.text = text, .icon = MessageIcon::Exclamation});
}

// The defaults in memory, and on disk when the folder lets us write.
ConversionTable regenerate(const QString& folder, const QString& path, Dialogs& dialogs) {
    QDir().mkpath(folder);
    const QString error = writeInside(folder, path, writeConversionsBytes(defaultConversions()));
    if (!error.isEmpty()) {
        showExclamation(
            dialogs,
            QCoreApplication::translate("ConversionsFile",
                                        "The conversions file could not be written:") +
                kCrLf + u'\t' + nativePath(path) + u": "_s + error + kCrLf + kCrLf +
                QCoreApplication::translate("ConversionsFile",
                                            "The default conversions are used until Dorvane is "
                                            "started again."));
    }
    return defaultConversions();
}

}  // namespace

QString decodeConversionsBytes(const QByteArray& bytes) {
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError()) {
            return text;
        }
    }
    return QString::fromLatin1(bytes);
}

ConversionsReading readConversionsBytes(const QByteArray& bytes) {
    return Reader(decodeConversionsBytes(bytes)).read();
}

QByteArray writeConversionsBytes(const ConversionTable& table) {
    const auto quoted = [](const QString& text) { return u'"' + text + u'"'; };
    const qsizetype count = table.size();
    QString text = quoted(kConversionsSpecifier.toString()) + u',' + QString::number(count) + u',' +
                   QString::number(255 - count) + kCrLf;
    for (qsizetype i = 0; i < count; ++i) {
        const ConversionRecord& record = table[i];
        text += QString::number(i + 1) + u',' + quoted(record.name) + u',' + quoted(record.unit) +
                u',' + quoted(record.formula) + kCrLf;
    }
    // One byte per character, unless that would not read back the same: a
    // text beyond Latin-1, or Latin-1 bytes that happen to form UTF-8 ("Â°").
    const bool latin1 =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (latin1) {
        QByteArray bytes = text.toLatin1();
        if (decodeConversionsBytes(bytes) == text) {
            return bytes;
        }
    }
    return text.toUtf8();
}

ConversionTable loadConversions(const QString& folder, Dialogs& dialogs) {
    const QString path = folder + u'/' + kFileName;
    // Read only inside the folder: a link out of it counts as damaged.
    const FileContents file = readInside(folder, path);
    if (file.problem == FileProblem::Missing) {
        return regenerate(folder, path, dialogs);
    }
    std::optional<QByteArray> bytes;
    ConversionsReading reading;
    if (file.problem == FileProblem::None) {
        bytes = file.bytes;
        reading = readConversionsBytes(*bytes);
    } else {
        reading.problem = unusableFile(folder, path, file);
        reading.failure = loadErrorMessage(reading.problem);
    }
    if (reading.failure.isEmpty()) {
        return reading.table;
    }
    // Nothing the user wrote is thrown away: the old file goes beside the new
    // one, or, when it cannot, stays where it is and is not regenerated.
    const QString backup = path + kBackupSuffix;
    const QString kept = keepBeside(folder, path, bytes);
    if (!kept.isEmpty()) {
        showExclamation(
            dialogs,
            QCoreApplication::translate("ConversionsFile",
                                        "The conversions file %1 cannot be used:")
                    .arg(nativePath(path)) +
                kCrLf + u'\t' + reading.problem + kCrLf + kCrLf +
                QCoreApplication::translate(
                    "ConversionsFile",
                    "It could not be kept as %1 (%2), so it was left as it is. The default "
                    "conversions are used until Dorvane is started again.")
                    .arg(nativePath(backup), kept));
        return defaultConversions();
    }
    showExclamation(
        dialogs, reading.failure + kCrLf +
                     QCoreApplication::translate("ConversionsFile", "The old file was kept as %1.")
                         .arg(nativePath(backup)));
    return regenerate(folder, path, dialogs);
}

}  // namespace dorvane
