/*
 * Searches a target of the current view with Korvo's own regex matcher instead of the component's
 * search. RegexSearchInTarget sets the target, and searchTarget moves both bounds off the middle
 * of a CRLF. It then passes each line the target touches, trimmed to the target, to searchLine,
 * which reads the bytes through the component for FirstRegexMatch. The first line with a match
 * ends the walk, and the target moves onto that match.
 */
#include "aids/RegexTargetSearch.h"

#include "aids/RegexFirstMatch.h"
#include "editor/SciWrappers.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<RegexMatch> searchLine(const RegexPattern& pattern, long first, long end) {
    // An empty range still runs the matcher, on an empty string, so a pattern that matches the
    // empty string can hit an empty line.
    const char* bytes = first < end ? SciGetRangePointer(first, end - first) : "";
    if (!bytes)
        return std::nullopt;
    return FirstRegexMatch(pattern, RegexLine{bytes, first, end});
}

// A position between a CR and its LF moves past the LF.
long outsideLineEnd(long position, long documentEnd) {
    if (position <= 0 || position >= documentEnd)
        return std::clamp(position, 0L, documentEnd);
    // Example: in "a\r\nb" position 2 lies between the CR at 1 and the LF at 2, so it becomes 3,
    // the start of the next line.
    return SciGetCharAt(position - 1) == '\r' && SciGetCharAt(position) == '\n' ? position + 1 : position;
}

// The lines of the target, each cut to the target and passed over where
// the pattern's `^` or `$` cannot hold, in the order the component takes them.
std::optional<RegexMatch> searchTarget(const RegexPattern& pattern, long start, long end) {
    const long documentEnd = long(SciGetLength());
    const long lower = outsideLineEnd(start, documentEnd);
    const long upper = outsideLineEnd(end, documentEnd);
    const long lowerLine = long(SciLineFromPosition(lower));
    const long upperLine = long(SciLineFromPosition(upper));
    for (long line = lowerLine; line <= upperLine; ++line) {
        long first = long(SciPositionFromLine(line));
        long last = long(SciGetLineEndPosition(line));
        if (line == lowerLine) {
            // A first-line piece that begins mid-line cannot satisfy a leading `^`; the matching
            // test below drops a last-line piece cut short of its end when there is a trailing
            // `$`.
            if (lower != first && pattern.startsWithCaret())
                continue;
            first = lower;
        }
        if (line == upperLine) {
            if (upper != last && pattern.endsWithDollar())
                continue;
            last = upper;
        }
        if (auto match = searchLine(pattern, first, last)) {
            // The end is kept inside the document before it becomes the target's end.
            match->end = std::min(match->end, documentEnd);
            return match;
        }
    }
    return std::nullopt;
}

}

std::bitset<256> CurrentWordChars() {
    std::bitset<256> word;
    for (const char c : SciGetWordChars())
        word.set(static_cast<unsigned char>(c));
    return word;
}

long RegexSearchInTarget(const RegexPattern& pattern, long start, long end) {
    SciSetTargetStart(start);
    SciSetTargetEnd(end);
    // The target is set before this check, so a refused or empty search leaves it as the caller
    // gave it.
    if (pattern.outcome() != RegexPattern::Ready || start > end)
        return -1;
    const auto match = searchTarget(pattern, start, end);
    if (!match)
        return -1;
    SciSetTargetStart(match->start);
    SciSetTargetEnd(match->end);
    return match->start;
}
