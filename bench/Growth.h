#pragma once

#include <functional>
#include <vector>

// How the bench judges a goal: what a step costs at a larger size over what
// it costs at a smaller one, or what one step costs over another at the same
// size. The clock is the CPU time of the process, which other programs on a
// loaded machine do not take, as they take wall time. Every round times each
// size in turn, and the goal is judged on the median of the rounds' own
// ratios: a stretch of heavy load that slows one round moves that round's
// ratio alone, and the median passes it by. Each goal lies where the user
// would meet a cost, not where the value happens to sit, so a run gives one
// verdict however loaded the machine; a miss prints what the user meets.

// Milliseconds of CPU time since it was made.
class CpuTimer {
public:
    CpuTimer();
    double ms() const;

private:
    double startedMs;
};

// What one round at a size gives: milliseconds, one for each step timed.
using RoundTimes = std::vector<double>;

class GrowthRounds {
public:
    GrowthRounds(const std::vector<int>& sizes, int rounds, const std::function<RoundTimes(int size)>& timeRound);
    // The median of the step's times at the size (an index into the sizes).
    double medianMs(size_t size, size_t step = 0) const;
    // The median over the rounds of the step's time at the larger size over
    // its time at the smaller; 0 when no round timed both.
    double growth(size_t smaller, size_t larger, size_t step = 0) const;
    // The median over the rounds of one step's time over another's at the size.
    double ratio(size_t size, size_t step, size_t base) const;

private:
    // The median of a ratio taken in each round, of the rounds that timed both sides.
    double medianRatio(const std::function<double(const std::vector<RoundTimes>&)>& ratioOfRound) const;

    std::vector<std::vector<RoundTimes>> rounds;  // [round][size][step]
};

// A step may grow at most this many times as fast as its work: the larger
// size leaves the processor's cache that the smaller fits, which alone costs
// up to about a fifth more a unit of work on a loaded machine. Beyond it the
// cost grows faster than the work (a step that walks the whole document for
// each line grows ten times as fast at ten times the lines), and the user
// waits more than the work asks.
constexpr double kGrowthAllowance = 1.4;

// One line: what grew, by how much, and the goal beside it, the growth of
// the work times the allowance; a growth of 0 is one that could not be
// measured. A miss adds miss, what the user meets.
void PrintGrowthGoal(const char* what, double growth, double workGrowth, const char* miss);
// One line: what the ratio compares, the ratio and the goal beside it; a miss adds miss.
void PrintRatioGoal(const char* what, double ratio, double goal, const char* miss);
