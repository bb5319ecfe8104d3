// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace dorvane {

// Keys and values of an INI file as QSettings writes them: keys
// percent-encoded, values quoted when they hold ";", "," or "=" or edge
// blanks, with C-style escapes, in UTF-8.

// The value text of one INI value as QSettings writes it, and back.
QByteArray encodeIniValue(const QString& value);
QString decodeIniValue(const QByteArray& raw, bool* unbalancedQuote = nullptr);
QByteArray encodeIniKey(const QString& key);
QString decodeIniKey(const QByteArray& raw);

// What a reader of whole lines asks of the same rules without decoding:

// The blanks trimmed around keys and values.
inline bool isIniBlank(char c) {
    return c == ' ' || c == '\t';
}
// Whether c stands for itself in a key.
bool isPlainIniKeyChar(char c);
// Whether a value leaves a double quote open, the way decodeIniValue reads it.
bool hasUnbalancedIniQuote(QByteArrayView raw);
// Whether raw is exactly what encodeIniKey writes for the key it reads as,
// so that a line can be written back without decoding it.
bool isWrittenIniKey(QByteArrayView raw);

}  // namespace dorvane
