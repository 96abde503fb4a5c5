#pragma once

#include <cstddef>

// Empties the place `hole` of an open-addressed table probed linearly, whose
// size is a power of two: each entry after it in its run that may sit nearer
// its own place moves back, so that every entry is still found from its own.
// taken(entry) tells an entry from an empty place, home(entry) is where its
// probe starts, and empty is what an empty place holds.
template <typename Table, typename Taken, typename Home, typename Entry>
void EmptyProbedPlace(Table& places, std::size_t hole, Taken taken, Home home, const Entry& empty) {
    const std::size_t mask = places.size() - 1;
    for (std::size_t at = (hole + 1) & mask; taken(places[at]); at = (at + 1) & mask) {
        const std::size_t own = home(places[at]) & mask;
        if (((at - own) & mask) >= ((at - hole) & mask)) {
            places[hole] = places[at];
            hole = at;
        }
    }
    places[hole] = empty;
}
