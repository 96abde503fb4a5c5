/*
 * Checks MarkerSlotIndex against a std::multimap keyed by (view, handle). After each random insert
 * or erase, the slots the index reports for the touched key must equal the map's entries for that
 * key.
 */
#include "foundation/MarkerSlotIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

// Sorts what forEachSlot visits, so the visiting order is not checked, only the set of slots.
std::vector<int> slotsOf(const MarkerSlotIndex& index, long view, int handle) {
    std::vector<int> found;
    index.forEachSlot(view, handle, [&](int slot) { found.push_back(slot); });
    std::sort(found.begin(), found.end());
    return found;
}

}

// Few handles, each holding several slots, in two documents: the probe runs
// are long and every erase shifts entries back across them.
TEST(MarkerSlotIndex, FindsWhatIsLeftAfterRandomInsertsAndErases) {
    std::mt19937 random(11);
    MarkerSlotIndex index;
    std::multimap<std::pair<long, int>, int> expected;
    int nextSlot = 0;
    for (int step = 0; step < 20000; ++step) {
        // Two views and 40 handles give only 80 keys over 20000 steps, so each key collects many
        // slots.
        const long view = 1 + long(random() % 2);
        const int handle = int(random() % 40);
        // Inserts three steps in five, and always when the model is empty, so the index keeps
        // growing; ++nextSlot keeps every slot number unique.
        if (expected.empty() || random() % 5 < 3) {
            index.insert(view, handle, ++nextSlot);
            expected.emplace(std::pair(view, handle), nextSlot);
        } else {
            auto gone = expected.begin();
            // Picks a stored entry, so each erase names a triple the index holds.
            std::advance(gone, random() % expected.size());
            index.erase(gone->first.first, gone->first.second, gone->second);
            expected.erase(gone);
        }
        std::vector<int> wanted;
        const auto [first, last] = expected.equal_range({view, handle});
        for (auto it = first; it != last; ++it)
            wanted.push_back(it->second);
        std::sort(wanted.begin(), wanted.end());
        ASSERT_EQ(slotsOf(index, view, handle), wanted) << step;
    }
    // Erasing what is not there changes nothing.
    index.erase(1, 0, nextSlot + 1);
    // View 3 is never inserted.
    index.erase(3, 0, 1);
    for (const auto& [key, slot] : expected)
        EXPECT_EQ(slotsOf(index, key.first, key.second).size(), expected.count(key));
}
