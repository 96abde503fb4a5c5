/*
 * Holds NameOrder's out-of-line helpers: the name comparison that both sorting and prefix search
 * rely on, and the cutting and joining of blocks.
 */
#include "foundation/NameOrder.h"

#include "foundation/UpperKey.h"

int NameOrder::CompareUpperCased(const QString& name, const QString& other) {
    const qsizetype common = std::min(name.size(), other.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = AsciiUpper(name[i].unicode());
        const char16_t b = AsciiUpper(other[i].unicode());
        if (a != b)
            return a < b ? -1 : 1;
    }
    // When the names are equal up to the shorter length, the shorter one sorts first: AB before
    // ABC.
    return name.size() == other.size() ? 0 : name.size() < other.size() ? -1 : 1;
}

bool NameOrder::StartsUpperCased(const QString& name, const QString& upperPrefix) {
    if (name.size() < upperPrefix.size())
        return false;
    for (qsizetype i = 0; i < upperPrefix.size(); ++i)
        if (AsciiUpper(name[i].unicode()) != upperPrefix[i].unicode())
            return false;
    return true;
}

void NameOrder::cut(const std::vector<int>& sorted) {
    blocks_.clear();
    for (auto from = sorted.begin(); from != sorted.end();) {
        // 1100 sorted slots are cut into blocks of 512, 512 and 76.
        const auto to = from + static_cast<std::ptrdiff_t>(std::min<size_t>(kBlock, static_cast<size_t>(sorted.end() - from)));
        blocks_.emplace_back(from, to);
        from = to;
    }
}

bool NameOrder::mergeIfSmall(size_t block) {
    // Blocks of 300 and 200 join into 500; 300 and 300 stay apart, so joining never makes a block
    // longer than a cut one.
    if (block + 1 >= blocks_.size() || blocks_[block].size() + blocks_[block + 1].size() > kBlock)
        return false;
    Block& kept = blocks_[block];
    const Block& joined = blocks_[block + 1];
    kept.insert(kept.end(), joined.begin(), joined.end());
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block + 1));
    return true;
}
