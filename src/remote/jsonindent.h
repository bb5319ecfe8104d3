// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

namespace dorvane {

// Appends the JSON object or array in `json` (any white space between its
// tokens) to `out` in the indented form QJsonDocument writes: four spaces a
// level, "key": value, a line feed after the last brace. Strings and numbers
// are copied as they come, so the result is QJsonDocument's to the byte when
// the input is written as its compact form writes it. One pass and no
// document in between: the running copy's list of a thousand alarms goes
// straight to the terminal.
//
// False when the text is not one well-formed object or array, or nests
// deeper than any answer of ours; `out` then holds whatever came before.
bool indentJson(QByteArrayView json, QByteArray& out);

// The same handed to `write` a piece of at most some tens of kilobytes at a
// time, so a big list is never held whole; on false, what was handed over
// stands (check the text first where that matters).
using JsonPieceWriter = std::function<void(QByteArrayView piece)>;
bool indentJson(QByteArrayView json, const JsonPieceWriter& write);

}  // namespace dorvane
