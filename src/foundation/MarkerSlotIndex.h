#pragma once

#include "platform/BlockPool.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The slots of a declaration table by the document marker their record is
// anchored to. Several records may share a marker (the names of one
// declaring line), and each keeps an entry of its own. The entries sit in one
// array, open addressed: no entry is allocated apart, so dropping the index
// frees one block however many records it held.
class MarkerSlotIndex {
public:
    void reserve(std::size_t entries);
    void insert(long view, int handle, int slot);
    // Nothing when the slot is not indexed under that marker.
    void erase(long view, int handle, int slot);

    template <typename Visit>
    void forEachSlot(long view, int handle, Visit visit) const {
        if (entries_.empty())
            return;
        const std::size_t mask = entries_.size() - 1;
        for (std::size_t place = home(view, handle) & mask; entries_[place].slot; place = (place + 1) & mask)
            if (entries_[place].view == view && entries_[place].handle == handle)
                visit(entries_[place].slot);
    }

private:
    struct Entry {
        long view = 0;
        int handle = 0;
        int slot = 0;  // 0: an empty place
    };

    // Handles are numbered upwards: mixed, so that a run of them does not
    // fill a run of places that later ones must probe past.
    static std::size_t home(long view, int handle) {
        auto z = static_cast<std::uint64_t>(view) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(handle);
        z = (z ^ (z >> 31)) * 0xBF58476D1CE4E5B9ull;
        return static_cast<std::size_t>(z ^ (z >> 29));
    }
    void place(const Entry& entry);
    void rebuild(std::size_t places);

    std::vector<Entry, PoolAllocator<Entry>> entries_;
    std::size_t used_ = 0;
};
