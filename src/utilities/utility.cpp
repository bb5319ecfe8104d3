// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/utility.h"

namespace dorvane {

// Out of line, so the class's vtable and meta-object live in this library.
Utility::~Utility() = default;

}  // namespace dorvane
