// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QHashFunctions>
#include <vector>

namespace dorvane {

// Section spellings -> positions in an INI file's list of sections, open
// addressing over one flat array: a file of millions of sections costs one
// memory access an insert, where a node-based table costs three. The
// spellings stay in the file's list; nameAt(position) reads one there.
class IniSectionIndex {
public:
    // Room for that many sections; before the first insert.
    void reserve(qsizetype sections);

    // The position of the section spelled so; -1 when missing.
    template <typename NameAt>
    int find(QByteArrayView spelling, const NameAt& nameAt) const {
        if (slots_.empty()) {
            return -1;
        }
        const size_t hash = qHash(spelling);
        for (size_t i = firstSlot(hash);; i = nextSlot(i)) {
            const quint64 slot = slots_[i];
            if (slot == 0) {
                return -1;
            }
            const int at = positionIn(slot);
            if (tagIn(slot) == tagOf(hash) && nameAt(at) == spelling) {
                return at;
            }
        }
    }

    // Indexes the section at position at, all before it being indexed.
    template <typename NameAt>
    void insert(QByteArrayView spelling, int at, const NameAt& nameAt) {
        if (halfFullWithOneMore()) {
            rebuild(at, nameAt);
        }
        place(qHash(spelling), at);
    }

    // Indexes the first count sections afresh.
    template <typename NameAt>
    void rebuild(int count, const NameAt& nameAt) {
        clear(count);
        for (int i = 0; i < count; ++i) {
            place(qHash(nameAt(i)), i);
        }
    }

private:
    // A slot holds the hash's high bits above the position + 1; 0 is free.
    static constexpr quint64 kPositionBits = 0xFFFFFFFFU;
    static quint64 tagOf(size_t hash) { return (static_cast<quint64>(hash) >> 32) << 32; }
    static quint64 tagIn(quint64 slot) { return slot & ~kPositionBits; }
    static int positionIn(quint64 slot) { return static_cast<int>((slot & kPositionBits) - 1); }
    size_t firstSlot(size_t hash) const { return hash & (slots_.size() - 1); }
    size_t nextSlot(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

    bool halfFullWithOneMore() const;
    void clear(int sections);  // with room for sections + 1
    void place(size_t hash, int at);

    std::vector<quint64> slots_;
    qsizetype used_ = 0;
};

}  // namespace dorvane
