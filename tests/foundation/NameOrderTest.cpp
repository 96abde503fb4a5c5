#include "foundation/NameOrder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct Names {
    std::vector<QString> keys;
    std::vector<std::uint64_t> ranks;
    const QString& key(int slot) const { return keys[static_cast<size_t>(slot)]; }
    std::uint64_t rank(int slot) const { return ranks[static_cast<size_t>(slot)]; }
};

}

// Slots added and removed in runs, the order growing past many blocks and
// shrinking to a few, read as a plain sorted list of the same slots reads.
TEST(NameOrder, ReadsAsASortedListAfterManyAddsAndRemovals) {
    std::mt19937 random(5);
    Names names;
    // Slot 1 is never added; its name is.
    names.keys = {QString(), QStringLiteral("N5")};
    names.ranks = {0, 0};
    NameOrder order;
    std::vector<int> listed;  // in no order
    std::uint64_t rank = 0;
    const QStringList prefixes = {"", "N", "N1", "N14", "N149", "N7", "M", "O"};
    const auto sorted = [&] {
        std::vector<int> all = listed;
        std::sort(all.begin(), all.end(), [&](int a, int b) {
            const int compared = NameOrder::CompareUpperCased(names.key(a), names.key(b));
            return compared != 0 ? compared < 0 : names.rank(a) < names.rank(b);
        });
        return all;
    };
    for (int step = 0; step < 4000; ++step) {
        const bool growing = step % 2000 < 1200;
        if (step == 2500) {
            order.assign(listed, names);
        } else if (listed.empty() || random() % 8 < (growing ? 6u : 2u)) {
            // Mostly one or a few slots, as typing adds them; now and then a parse's worth.
            const unsigned run = random() % 50 ? 1 + random() % 4 : 9 + random() % 40;
            for (unsigned n = 0; n < run; ++n) {
                const int slot = static_cast<int>(names.keys.size());
                // One name a third of the time: its records run over several blocks.
                const unsigned number = random() % 3 ? random() % 150 : 1;
                names.keys.push_back(QStringLiteral("%1%2").arg(random() % 2 ? "n" : "N").arg(number));
                names.ranks.push_back(++rank);
                listed.push_back(slot);
                order.insert(slot);
            }
        } else {
            for (unsigned n = 1 + random() % 3; n > 0 && !listed.empty(); --n) {
                const size_t gone = random() % listed.size();
                order.erase(listed[gone], names);
                listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(gone));
            }
            order.erase(1, names);
        }
        // A read after each step, as typing reads: the few added go into place one by one.
        EXPECT_TRUE(order.startingWith("O", names).empty());
        if (step % 9)
            continue;
        const std::vector<int> all = sorted();
        for (const QString& prefix : prefixes) {
            std::vector<int> starting;
            std::copy_if(all.begin(), all.end(), std::back_inserter(starting),
                         [&](int slot) { return NameOrder::StartsUpperCased(names.key(slot), prefix); });
            ASSERT_EQ(order.startingWith(prefix, names), starting) << step << " " << prefix.toStdString();
        }
        for (size_t at = 0; at < all.size(); at += 1 + random() % 20) {
            const int next = at + 1 < all.size() && names.key(all[at + 1]).toUpper() == names.key(all[at]).toUpper() ? all[at + 1] : 0;
            ASSERT_EQ(order.nextOfName(all[at], names), next) << step;
        }
    }
}
