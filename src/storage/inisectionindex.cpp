// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/inisectionindex.h"

namespace dorvane {

namespace {

// Room for that many sections at most half full, for short probes: a
// power of two, so a slot is the hash's low bits.
size_t slotsFor(size_t sections) {
    size_t size = 16;
    while (size < sections * 2) {
        size *= 2;
    }
    return size;
}

}  // namespace

void IniSectionIndex::reserve(qsizetype sections) {
    if (used_ == 0) {
        slots_.assign(slotsFor(static_cast<size_t>(sections)), 0);
    }
}

bool IniSectionIndex::halfFullWithOneMore() const {
    return static_cast<size_t>(used_ + 1) * 2 > slots_.size();
}

void IniSectionIndex::clear(int sections) {
    slots_.assign(slotsFor(static_cast<size_t>(sections) + 1), 0);
    used_ = 0;
}

void IniSectionIndex::place(size_t hash, int at) {
    size_t i = firstSlot(hash);
    while (slots_[i] != 0) {
        i = nextSlot(i);
    }
    slots_[i] = tagOf(hash) | (static_cast<quint64>(at) + 1);
    ++used_;
}

}  // namespace dorvane
