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
class NameOrder {
public:
    template <typename KeyOf>
    void insert(int slot, KeyOf keyOf) {
        slots_.insert(placeOf(slot, keyOf), slot);
    }
    // Nothing when the slot is not in the order.
    template <typename KeyOf>
    void erase(int slot, KeyOf keyOf) {
        const auto place = placeOf(slot, keyOf);
        if (place != slots_.end() && *place == slot)
            slots_.erase(place);
    }
    template <typename KeyOf>
    void assign(std::vector<int> unordered, KeyOf keyOf) {
        slots_.assign(unordered.begin(), unordered.end());
        std::sort(slots_.begin(), slots_.end(), [&](int a, int b) { return before(a, b, keyOf); });
    }
    void clear() { slots_.clear(); }

    // The slots whose upper-cased names start with upperPrefix.
    template <typename KeyOf>
    std::span<const int> startingWith(const QString& upperPrefix, KeyOf keyOf) const {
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

    std::vector<int, PoolAllocator<int>> slots_;
};
