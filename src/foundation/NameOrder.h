#pragma once

#include "platform/BlockPool.h"

#include <QString>

#include <algorithm>
#include <vector>

// The slots of a declaration table sorted by their names read upper-cased,
// then by their rank (the order they were added in): the names that start
// with a typed word lie side by side, so completing a word looks at its
// matches alone, however long the program, and the records of one name follow
// each other in the order they were added. The names themselves stay in the
// table; each call is told where they are through names, which has
// key(slot) and rank(slot). The order is cut into blocks of a bounded length,
// so a slot added or removed while the user types moves the slots of one
// block, not half the table's. Slots added wait unsorted until the order is
// next read or a slot leaves it: a whole-document parse adds thousands and
// sorts them in at once.
class NameOrder {
public:
    void insert(int slot) { added_.push_back(slot); }
    // Nothing when the slot is not in the order.
    template <typename Names>
    void erase(int slot, const Names& names) {
        settle(names);
        const Place place = placeOf(slot, names);
        if (slotAt(place) != slot)
            return;
        Block& block = blocks_[place.block];
        block.erase(block.begin() + static_cast<std::ptrdiff_t>(place.at));
        if (block.empty())
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(place.block));
        else if (!(place.block > 0 && mergeIfSmall(place.block - 1)))
            mergeIfSmall(place.block);
    }
    template <typename Names>
    void assign(std::vector<int> unordered, const Names& names) {
        added_.clear();
        std::sort(unordered.begin(), unordered.end(), [&](int a, int b) { return before(a, b, names); });
        cut(unordered);
    }

    // The slot of the same name ranked next after this one, 0 when there is none.
    template <typename Names>
    int nextOfName(int slot, const Names& names) {
        settle(names);
        const Place place = placeOf(slot, names);
        if (slotAt(place) != slot)
            return 0;
        const int next = slotAt(following(place));
        return next && CompareUpperCased(names.key(next), names.key(slot)) == 0 ? next : 0;
    }

    // The slots whose upper-cased names start with upperPrefix, in the order.
    template <typename Names>
    std::vector<int> startingWith(const QString& upperPrefix, const Names& names) {
        settle(names);
        const auto belowPrefix = [&](int slot) { return CompareUpperCased(names.key(slot), upperPrefix) < 0; };
        auto block = std::partition_point(blocks_.begin(), blocks_.end(), [&](const Block& b) { return belowPrefix(b.back()); });
        std::vector<int> found;
        if (block == blocks_.end())
            return found;
        for (auto slot = std::partition_point(block->begin(), block->end(), belowPrefix);; slot = block->begin()) {
            for (; slot != block->end(); ++slot) {
                if (!StartsUpperCased(names.key(*slot), upperPrefix))
                    return found;
                found.push_back(*slot);
            }
            if (++block == blocks_.end())
                return found;
        }
    }

    // a to z read as A to Z; an ASCII name is kept as written, any other upper-cased.
    static int CompareUpperCased(const QString& name, const QString& other);
    static bool StartsUpperCased(const QString& name, const QString& upperPrefix);

private:
    using Block = std::vector<int, PoolAllocator<int>>;
    // A few slots added while the user types go into place one by one; more are sorted and merged in.
    static constexpr size_t kPlacedOneByOne = 8;
    // The length of a block as the order is cut; a block twice as long is cut in two.
    static constexpr size_t kBlock = 512;

    // A slot's place: a block and the place in it; past the last block for the end of the order.
    struct Place {
        size_t block = 0;
        size_t at = 0;
    };
    int slotAt(Place place) const { return place.block < blocks_.size() ? blocks_[place.block][place.at] : 0; }
    Place following(Place place) const {
        return place.at + 1 < blocks_[place.block].size() ? Place{place.block, place.at + 1} : Place{place.block + 1, 0};
    }

    template <typename Names>
    static bool before(int a, int b, const Names& names) {
        const int compared = CompareUpperCased(names.key(a), names.key(b));
        return compared != 0 ? compared < 0 : names.rank(a) < names.rank(b);
    }
    // Where the slot is or would go.
    template <typename Names>
    Place placeOf(int slot, const Names& names) const {
        const auto order = [&](int listed, int wanted) { return before(listed, wanted, names); };
        const auto block = std::partition_point(blocks_.begin(), blocks_.end(), [&](const Block& b) { return order(b.back(), slot); });
        if (block == blocks_.end())
            return {blocks_.size(), 0};
        return {static_cast<size_t>(block - blocks_.begin()),
                static_cast<size_t>(std::lower_bound(block->begin(), block->end(), slot, order) - block->begin())};
    }
    template <typename Names>
    void settle(const Names& names) {
        if (added_.size() > kPlacedOneByOne) {
            mergeAdded(names);
            return;
        }
        for (const int slot : added_)
            place(slot, names);
        added_.clear();
    }
    template <typename Names>
    void place(int slot, const Names& names) {
        Place where = placeOf(slot, names);
        if (where.block == blocks_.size()) {
            if (blocks_.empty())
                blocks_.emplace_back();
            where = {blocks_.size() - 1, blocks_.back().size()};
        }
        Block& block = blocks_[where.block];
        block.insert(block.begin() + static_cast<std::ptrdiff_t>(where.at), slot);
        if (block.size() < 2 * kBlock)
            return;
        Block upper(block.begin() + kBlock, block.end());
        block.resize(kBlock);
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(where.block + 1), std::move(upper));
    }
    template <typename Names>
    void mergeAdded(const Names& names) {
        const auto order = [&](int a, int b) { return before(a, b, names); };
        std::sort(added_.begin(), added_.end(), order);
        std::vector<int> all;
        for (const Block& block : blocks_)
            all.insert(all.end(), block.begin(), block.end());
        const auto sorted = static_cast<std::ptrdiff_t>(all.size());
        all.insert(all.end(), added_.begin(), added_.end());
        std::inplace_merge(all.begin(), all.begin() + sorted, all.end(), order);
        // The storage of a parse's worth of slots is not kept for the few that typing adds.
        Block().swap(added_);
        cut(all);
    }
    void cut(const std::vector<int>& sorted);
    // Joins the block with the next when both fit in one; true when they did.
    bool mergeIfSmall(size_t block);

    std::vector<Block, PoolAllocator<Block>> blocks_;
    Block added_;
};
