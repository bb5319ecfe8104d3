// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace dorvane {

// A text as a terminal may show it: control characters that would move the
// cursor, ring the bell or start an escape sequence written out as escapes
// (`\e`, `\a`, a lone `\r`, `\x01`, `\x7f`, `\u009b`), so a stored message
// cannot rewrite the lines around it. Tab, line feed and carriage return
// before a line feed stay as they are; everything else is unchanged.
QString terminalText(const QString& text);

}  // namespace dorvane
