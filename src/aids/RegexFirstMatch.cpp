#include "aids/RegexFirstMatch.h"

#include <climits>
#include <vector>

namespace {

// A candidate waiting at a byte step: where its match started.
struct Thread {
    std::size_t step;
    long start;
};

class PriorityRun {
public:
    PriorityRun(const RegexPattern& pattern, const RegexLine& line)
        : pattern_(pattern), steps_(pattern.steps()), line_(line), entered_(steps_.size(), LONG_MIN) {}

    std::optional<RegexMatch> run();

private:
    void enter(std::size_t step, long start, long position, std::vector<Thread>& threads);

    const RegexPattern& pattern_;
    const std::vector<RegexStep>& steps_;
    const RegexLine& line_;
    // The position at which each step was last entered: a step entered again
    // at the same position can only do what its first, preferred, entry does.
    std::vector<long> entered_;
    std::optional<RegexMatch> found_;
    // A match was found at this position: what would come after it has lower priority.
    bool cut_ = false;
};

// Follows the steps that take no byte from this one, in the order the
// component's backtracking tries them, and queues each byte step reached.
void PriorityRun::enter(std::size_t step, long start, long position, std::vector<Thread>& threads) {
    for (; !cut_; ++step) {
        if (step == steps_.size()) {
            found_ = RegexMatch{start, position};
            cut_ = true;
            return;
        }
        if (entered_[step] == position)
            return;
        entered_[step] = position;
        const RegexStep& current = steps_[step];
        if (current.kind != RegexStep::Bytes) {
            if (!line_.holds(current, pattern_.wordChars(), position, line_.first))
                return;
            continue;
        }
        switch (current.repeat) {
        case RegexStep::Once:
            threads.push_back({step, start});
            return;
        case RegexStep::Greedy:
        case RegexStep::Optional:
            threads.push_back({step, start});
            break;
        case RegexStep::Lazy:
            enter(step + 1, start, position, threads);
            if (!cut_)
                threads.push_back({step, start});
            return;
        }
    }
}

std::optional<RegexMatch> PriorityRun::run() {
    if (pattern_.onlyLineEnd())
        return RegexMatch{line_.end, line_.end};
    const bool anchored = pattern_.anchored();
    std::vector<Thread> current;
    std::vector<Thread> next;
    long position = line_.first;
    if (anchored || position < line_.end)
        enter(0, position, position, current);
    for (;;) {
        cut_ = false;
        next.clear();
        for (const Thread& thread : current) {
            const RegexStep& step = steps_[thread.step];
            if (!line_.takes(step, position))
                continue;
            const bool repeats = step.repeat == RegexStep::Greedy || step.repeat == RegexStep::Lazy;
            enter(repeats ? thread.step : thread.step + 1, thread.start, position + 1, next);
            if (cut_)
                break;
        }
        ++position;
        // A later start has the lowest priority, and none is tried once a match is found.
        if (!found_ && !anchored && position < line_.end)
            enter(0, position, position, next);
        current.swap(next);
        if (current.empty() && (found_ || anchored || position >= line_.end))
            return found_;
    }
}

}

std::optional<RegexMatch> FirstRegexMatch(const RegexPattern& pattern, const RegexLine& line) {
    if (pattern.outcome() != RegexPattern::Ready)
        return std::nullopt;
    return PriorityRun(pattern, line).run();
}
