// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace dorvane {

// The contact and support addresses are kept scrambled in the binary so
// they are not harvested as plain text; each character is XORed with a
// constant (an involution: scrambling is the same operation).
QString unscramble(const QString& text);

// The two addresses in their stored, scrambled form.
QString scrambledContactAddress();
QString scrambledSupportUrl();

}  // namespace dorvane
