/*
 * Keeps the entries at most half full in a power-of-two array, so probes wrap with a mask and
 * always meet an empty place. An insert takes the first free place from its home. An erase shifts
 * later entries back rather than leaving markers, so a lookup can stop at the first empty place.
 */
#include "foundation/MarkerSlotIndex.h"

#include "foundation/LinearProbing.h"

#include <algorithm>
#include <bit>

void MarkerSlotIndex::reserve(std::size_t entries) {
    // For 100 entries, 200 rounds up to 256 places; a request smaller than the present array never
    // shrinks it.
    const std::size_t places = std::bit_ceil(std::max<std::size_t>(entries * 2, 16));
    if (places > entries_.size())
        rebuild(places);
}

void MarkerSlotIndex::insert(long view, int handle, int slot) {
    // Grows before the load passes half: at 16 places the ninth entry doubles the array to 32, and
    // an empty index starts at 16.
    if ((used_ + 1) * 2 > entries_.size())
        rebuild(std::max<std::size_t>(entries_.size() * 2, 16));
    place(Entry{view, handle, slot});
    ++used_;
}

void MarkerSlotIndex::place(const Entry& entry) {
    const std::size_t mask = entries_.size() - 1;
    std::size_t at = home(entry.view, entry.handle) & mask;
    // Ends because the half-load rule always leaves an empty place; a slot of 0 marks that place,
    // so indexed slots must be nonzero.
    while (entries_[at].slot)
        at = (at + 1) & mask;
    entries_[at] = entry;
}

void MarkerSlotIndex::rebuild(std::size_t places) {
    // The fresh array swaps in and every old entry is placed again, since its place depends on the
    // new mask.
    std::vector<Entry, PoolAllocator<Entry>> old(places);
    old.swap(entries_);
    for (const Entry& entry : old)
        if (entry.slot)
            place(entry);
}

void MarkerSlotIndex::erase(long view, int handle, int slot) {
    if (entries_.empty())
        return;
    const std::size_t mask = entries_.size() - 1;
    std::size_t hole = home(view, handle) & mask;
    while (entries_[hole].slot && !(entries_[hole].slot == slot && entries_[hole].view == view
                                    && entries_[hole].handle == handle))
        hole = (hole + 1) & mask;
    // Reaching an empty place first means the triple was never indexed.
    if (!entries_[hole].slot)
        return;
    EmptyProbedPlace(entries_, hole, [](const Entry& entry) { return entry.slot != 0; },
                     [](const Entry& entry) { return home(entry.view, entry.handle); }, Entry{});
    --used_;
}
