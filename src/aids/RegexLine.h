#pragma once

#include "aids/RegexPattern.h"

// The stretch of one line that the component's matcher is given: positions
// from first, where matches may begin and where the line counts as starting,
// to end. A position past end reads as NUL, as it does there.
struct RegexLine {
    // The byte at position first.
    const char* bytes = nullptr;
    long first = 0;
    long end = 0;

    unsigned char at(long position) const {
        return position < end ? static_cast<unsigned char>(bytes[position - first]) : 0;
    }

    // Whether the byte step takes the byte at the position: only a single
    // escaped NUL goes on past the end.
    bool takes(const RegexStep& step, long position) const {
        return position < end ? step.bytes.test(at(position)) : step.readsPastEnd;
    }

    // A test step at the position, with the line starting at start: a word
    // starts at start whatever comes before it, and never ends there.
    bool holds(const RegexStep& step, const std::bitset<256>& word, long position, long start) const {
        switch (step.kind) {
        case RegexStep::LineStart:
            return position == start;
        case RegexStep::LineEnd:
            return position >= end;
        case RegexStep::WordStart:
            return (position == start || !word.test(at(position - 1))) && word.test(at(position));
        case RegexStep::WordEnd:
            return position != start && word.test(at(position - 1)) && !word.test(at(position));
        case RegexStep::Bytes:
            break;
        }
        return false;
    }
};

struct RegexMatch {
    long start = 0;
    long end = 0;
};
