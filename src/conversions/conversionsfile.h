// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "conversions/conversiontable.h"
#include "platform/dialogs.h"

namespace dorvane {

// The header's first item in every file we can read.
inline constexpr QStringView kConversionsSpecifier = u"conv-1a";

// What the file's bytes hold: the table, or the message that says why they
// cannot be used (one of the three the user is shown).
struct ConversionsReading {
    ConversionTable table;
    QString failure;  // empty when the table was read
    QString problem;  // the fault alone, in a few words, for other messages
};

// Larger than any table the format can hold (at most 32767 records, rarely
// 100 bytes each): a file over it is refused unread.
inline constexpr qint64 kMaxConversionsFileBytes = qint64{8} * 1024 * 1024;

// Text as a user's editor may have saved it: valid UTF-8 that holds non-ASCII
// bytes is UTF-8 (a byte order mark is dropped); anything else is Latin-1.
QString decodeConversionsBytes(const QByteArray& bytes);

// Reads the header and as many records as its count calls for; whatever
// follows them is never looked at.
ConversionsReading readConversionsBytes(const QByteArray& bytes);

// The file for a table: CR LF lines, one byte per character (Latin-1), so
// the defaults come out byte for byte as files from elsewhere have them.
QByteArray writeConversionsBytes(const ConversionTable& table);

// Start-up's load of "conv.dat" in folder. A missing file is replaced by the
// defaults silently; a damaged one after a message, its old bytes kept as
// "conv.dat.bad" first. Anything but a regular file (a named pipe, a device)
// and a file over kMaxConversionsFileBytes count as damaged and are moved
// aside as "conv.dat.bad" unread. A file that cannot be written leaves the
// defaults in memory and says so once. Always returns a table of at least
// one record.
ConversionTable loadConversions(const QString& folder, Dialogs& dialogs);

}  // namespace dorvane
