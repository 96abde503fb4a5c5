#include "aids/RegexLastMatch.h"

#include "aids/RegexFirstMatch.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

constexpr int kRepetitions = 1000;
constexpr long kNone = -1;

// What the search of a start needs to know of the match found there.
enum : std::uint8_t {
    kFound = 1,
    kWithinLine = 2,
    kWithinLimit = 4,
};

// Where the match from a position ends, for every step as the first one:
// each step's end follows from the next step's at the same position and from
// the ends one position on, in the order the component's backtracking tries
// them, which gives the end that backtracking finds.
class MatchEnds {
public:
    MatchEnds(const RegexPattern& pattern, const RegexLine& line)
        : pattern_(pattern), steps_(pattern.steps()), line_(line), after_(steps_.size() + 1, kNone) {}

    // Starts past every position a match can reach.
    void startAt(long position) {
        std::fill(after_.begin(), after_.end(), kNone);
        after_.back() = position + 1;
    }
    // Fills column with the ends at the position, judged with the line
    // starting at lineStart, and returns the whole pattern's.
    long endAt(long position, long lineStart, std::vector<long>& column) const;
    // The column becomes the one a position before reads; column is left to be filled again.
    void advance(std::vector<long>& column) { after_.swap(column); }

private:
    const RegexPattern& pattern_;
    const std::vector<RegexStep>& steps_;
    const RegexLine& line_;
    std::vector<long> after_;
};

long MatchEnds::endAt(long position, long lineStart, std::vector<long>& column) const {
    const std::size_t count = steps_.size();
    column.resize(count + 1);
    column[count] = position;
    for (std::size_t i = count; i-- > 0;) {
        const RegexStep& step = steps_[i];
        if (step.kind != RegexStep::Bytes) {
            column[i] = line_.holds(step, pattern_.wordChars(), position, lineStart) ? column[i + 1] : kNone;
            continue;
        }
        const bool takes = line_.takes(step, position);
        switch (step.repeat) {
        case RegexStep::Once:
            column[i] = takes ? after_[i + 1] : kNone;
            break;
        case RegexStep::Greedy:
            column[i] = takes && after_[i] != kNone ? after_[i] : column[i + 1];
            break;
        case RegexStep::Lazy:
            column[i] = column[i + 1] != kNone ? column[i + 1] : (takes ? after_[i] : kNone);
            break;
        case RegexStep::Optional:
            column[i] = takes && after_[i + 1] != kNone ? after_[i + 1] : column[i + 1];
            break;
        }
    }
    return column[0];
}

}

std::optional<RegexMatch> LastRegexMatch(const RegexPattern& pattern, const RegexLine& line, long limit,
                                         long documentEnd) {
    if (pattern.outcome() != RegexPattern::Ready)
        return std::nullopt;
    if (pattern.startsWithCaret() || pattern.onlyLineEnd() || line.first >= line.end)
        return FirstRegexMatch(pattern, line);

    // For each start, the match a search from an earlier position finds
    // there (normal) and the one a search from that very position finds.
    const long length = line.end - line.first;
    std::vector<std::uint8_t> normal(length, 0);
    std::vector<std::uint8_t> own(length, 0);
    const auto describe = [&](long end) -> std::uint8_t {
        if (end == kNone)
            return 0;
        return kFound | (end <= line.end ? kWithinLine : 0) | (end <= limit ? kWithinLimit : 0);
    };
    const long pastEnd =
        std::count_if(pattern.steps().begin(), pattern.steps().end(), [](const RegexStep& step) { return step.readsPastEnd; });
    MatchEnds ends(pattern, line);
    ends.startAt(line.end + pastEnd);
    std::vector<long> column;
    std::vector<long> ownColumn;
    for (long position = line.end + pastEnd; position >= line.first; --position) {
        const bool inLine = position < line.end;
        if (inLine)
            own[position - line.first] = describe(ends.endAt(position, position, ownColumn));
        if (position == line.first)
            break;
        const long end = ends.endAt(position, LONG_MIN, column);
        if (inLine)
            normal[position - line.first] = describe(end);
        ends.advance(column);
    }

    // The first search, then the repeated ones, each from one past the
    // start of the match kept.
    const auto search = [&](long from, long& found) -> std::uint8_t {
        if (from >= line.end)
            return 0;
        found = from;
        if (own[from - line.first])
            return own[from - line.first];
        while (++found < line.end)
            if (normal[found - line.first])
                return normal[found - line.first];
        return 0;
    };
    long searchedFrom = line.first;
    long start = 0;
    std::uint8_t kept = search(searchedFrom, start);
    if (!kept)
        return std::nullopt;
    bool goesOn = (kept & kWithinLine) || line.end == documentEnd;
    for (int repetitions = kRepetitions; goesOn && repetitions > 0; --repetitions) {
        long next = 0;
        const std::uint8_t found = search(start + 1, next);
        if (!(found & kWithinLimit))
            break;
        searchedFrom = start + 1;
        start = next;
        goesOn = found & kWithinLine;
    }
    return FirstRegexMatch(pattern, RegexLine{line.bytes + (searchedFrom - line.first), searchedFrom, line.end});
}
