// SPDX-License-Identifier: GPL-3.0-or-later
// A sound theme's index.theme: any bytes. Whatever it says, the folders it
// yields are plain names inside the theme (never a path that climbs out or
// reaches elsewhere), and its parents are trimmed, non-empty names.

#include <cstdint>
#include <cstdlib>

#include "platform/linux/soundtheme.h"

using namespace dorvane;

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SoundThemeIndex index = parseSoundThemeIndex(text);
    for (const QString& folder : index.directories) {
        require(SoundTheme::isSoundName(folder));
        require(!folder.contains(u'/') && folder != u".." && folder != u".");
    }
    for (const QString& parent : index.inherits) {
        require(!parent.isEmpty() && parent == parent.trimmed());
    }
    return 0;
}
