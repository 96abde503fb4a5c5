#pragma once

#include "platform/BlockPool.h"

#include <QString>

#include <algorithm>
#include <span>
#include <vector>

// The slots of a declaration table sorted by their names read upper-cased,
// then by slot: the names that start with a typed word lie side by side, so
// completing a word looks at its matches alone, however long the program.
// The names themselves stay in the table; each call is told where they are.
// Slots added wait unsorted until the order is next read or a slot leaves
// it: a whole-document parse adds thousands and sorts them in at once.
class NameOrder {
public:
    void insert(int slot) { added_.push_back(slot); }
    // Nothing when the slot is not in the order.
    template <typename KeyOf>
    void erase(int slot, KeyOf keyOf) {
        settle(keyOf);
        const auto place = placeOf(slot, keyOf);
        if (place != slots_.end() && *place == slot)
            slots_.erase(place);
    }
    template <typename KeyOf>
    void assign(std::vector<int> unordered, KeyOf keyOf) {
        added_.clear();
        slots_.assign(unordered.begin(), unordered.end());
        std::sort(slots_.begin(), slots_.end(), [&](int a, int b) { return before(a, b, keyOf); });
    }

    // The slots whose upper-cased names start with upperPrefix.
    template <typename KeyOf>
    std::span<const int> startingWith(const QString& upperPrefix, KeyOf keyOf) {
        settle(keyOf);
        const auto first = std::lower_bound(slots_.begin(), slots_.end(), upperPrefix, [&](int slot, const QString& prefix) {
            return CompareUpperCased(keyOf(slot), prefix) < 0;
        });
        const auto last = std::partition_point(first, slots_.end(), [&](int slot) {
            return StartsUpperCased(keyOf(slot), upperPrefix);
        });
        return {first, last};
    }

    // a to z read as A to Z; an ASCII name is kept as written, any other upper-cased.
    static int CompareUpperCased(const QString& name, const QString& other);
    static bool StartsUpperCased(const QString& name, const QString& upperPrefix);

private:
    // A few slots added while the user types go into place one by one; more are sorted and merged in.
    static constexpr size_t kPlacedOneByOne = 8;

    template <typename KeyOf>
    static bool before(int a, int b, KeyOf keyOf) {
        const int names = CompareUpperCased(keyOf(a), keyOf(b));
        return names != 0 ? names < 0 : a < b;
    }
    template <typename KeyOf>
    std::vector<int, PoolAllocator<int>>::iterator placeOf(int slot, KeyOf keyOf) {
        return std::lower_bound(slots_.begin(), slots_.end(), slot,
                                [&](int listed, int wanted) { return before(listed, wanted, keyOf); });
    }
    template <typename KeyOf>
    void settle(KeyOf keyOf) {
        if (added_.size() <= kPlacedOneByOne) {
            for (const int slot : added_)
                slots_.insert(placeOf(slot, keyOf), slot);
            added_.clear();
            return;
        }
        const auto order = [&](int a, int b) { return before(a, b, keyOf); };
        std::sort(added_.begin(), added_.end(), order);
        const auto sorted = static_cast<std::ptrdiff_t>(slots_.size());
        slots_.insert(slots_.end(), added_.begin(), added_.end());
        std::inplace_merge(slots_.begin(), slots_.begin() + sorted, slots_.end(), order);
        // The storage of a parse's worth of slots is not kept for the few that typing adds.
        std::vector<int, PoolAllocator<int>>().swap(added_);
    }

    std::vector<int, PoolAllocator<int>> slots_;
    std::vector<int, PoolAllocator<int>> added_;
};
