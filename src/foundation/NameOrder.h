#pragma once

#include "platform/BlockPool.h"

#include <QString>

#include <algorithm>
#include <span>
#include <vector>

// The slots of a declaration table sorted by their names read upper-cased,
// then by their rank (the order they were added in): the names that start
// with a typed word lie side by side, so completing a word looks at its
// matches alone, however long the program, and the records of one name follow
// each other in the order they were added. The names themselves stay in the
// table; each call is told where they are through names, which has
// key(slot) and rank(slot). Slots added wait unsorted until the order is next
// read or a slot leaves it: a whole-document parse adds thousands and sorts
// them in at once.
class NameOrder {
public:
    void insert(int slot) { added_.push_back(slot); }
    // Nothing when the slot is not in the order.
    template <typename Names>
    void erase(int slot, const Names& names) {
        settle(names);
        const auto place = placeOf(slot, names);
        if (place != slots_.end() && *place == slot)
            slots_.erase(place);
    }
    template <typename Names>
    void assign(std::vector<int> unordered, const Names& names) {
        added_.clear();
        slots_.assign(unordered.begin(), unordered.end());
        std::sort(slots_.begin(), slots_.end(), [&](int a, int b) { return before(a, b, names); });
    }

    // The slot of the same name ranked next after this one, 0 when there is none.
    template <typename Names>
    int nextOfName(int slot, const Names& names) {
        settle(names);
        auto place = placeOf(slot, names);
        if (place == slots_.end() || *place != slot || ++place == slots_.end())
            return 0;
        return CompareUpperCased(names.key(*place), names.key(slot)) == 0 ? *place : 0;
    }

    // The slots whose upper-cased names start with upperPrefix.
    template <typename Names>
    std::span<const int> startingWith(const QString& upperPrefix, const Names& names) {
        settle(names);
        const auto first = std::lower_bound(slots_.begin(), slots_.end(), upperPrefix, [&](int slot, const QString& prefix) {
            return CompareUpperCased(names.key(slot), prefix) < 0;
        });
        const auto last = std::partition_point(first, slots_.end(), [&](int slot) {
            return StartsUpperCased(names.key(slot), upperPrefix);
        });
        return {first, last};
    }

    // a to z read as A to Z; an ASCII name is kept as written, any other upper-cased.
    static int CompareUpperCased(const QString& name, const QString& other);
    static bool StartsUpperCased(const QString& name, const QString& upperPrefix);

private:
    // A few slots added while the user types go into place one by one; more are sorted and merged in.
    static constexpr size_t kPlacedOneByOne = 8;

    template <typename Names>
    static bool before(int a, int b, const Names& names) {
        const int compared = CompareUpperCased(names.key(a), names.key(b));
        return compared != 0 ? compared < 0 : names.rank(a) < names.rank(b);
    }
    template <typename Names>
    std::vector<int, PoolAllocator<int>>::iterator placeOf(int slot, const Names& names) {
        return std::lower_bound(slots_.begin(), slots_.end(), slot,
                                [&](int listed, int wanted) { return before(listed, wanted, names); });
    }
    template <typename Names>
    void settle(const Names& names) {
        if (added_.size() <= kPlacedOneByOne) {
            for (const int slot : added_)
                slots_.insert(placeOf(slot, names), slot);
            added_.clear();
            return;
        }
        const auto order = [&](int a, int b) { return before(a, b, names); };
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
