/*
 * Times with the process's CPU clock and turns rounds of timings into medians and ratios for goal
 * lines. GrowthRounds stores times as round, then size, then step. Each query reads one step from
 * every round and takes a median. Ratios are taken within each round before the median, and rounds
 * missing either side are dropped.
 */
#include "Growth.h"

#include "Median.h"

#include <time.h>

#include <cstdio>

namespace {

double processCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // CLOCK_PROCESS_CPUTIME_ID counts the CPU of every thread of the process. Seconds and
    // nanoseconds are folded into milliseconds.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double stepMs(const RoundTimes& times, size_t step) {
    // A step a round did not return reads as 0, the mark for "not timed".
    return step < times.size() ? times[step] : 0;
}

// 0 when either time is missing.
double ratioOf(double ms, double baseMs) {
    // For example, 140 ms over 10 ms gives 14.
    return ms > 0 && baseMs > 0 ? ms / baseMs : 0;
}

}

CpuTimer::CpuTimer() : startedMs(processCpuMs()) {}

double CpuTimer::ms() const {
    return processCpuMs() - startedMs;
}

GrowthRounds::GrowthRounds(const std::vector<int>& sizes, int roundCount,
                           const std::function<RoundTimes(int size)>& timeRound) {
    // Rounds are the outer loop, so each round times every size before the next round begins.
    for (int round = 0; round < roundCount; ++round) {
        std::vector<RoundTimes>& times = rounds.emplace_back();
        for (const int size : sizes)
            times.push_back(timeRound(size));
    }
}

double GrowthRounds::medianMs(size_t size, size_t step) const {
    std::vector<double> values;
    for (const std::vector<RoundTimes>& times : rounds)
        values.push_back(stepMs(times[size], step));
    // Unlike the ratios, zeros from untimed steps stay in this median.
    return median(values);
}

double GrowthRounds::growth(size_t smaller, size_t larger, size_t step) const {
    return medianRatio([=](const std::vector<RoundTimes>& times) {
        return ratioOf(stepMs(times[larger], step), stepMs(times[smaller], step));
    });
}

double GrowthRounds::ratio(size_t size, size_t step, size_t base) const {
    return medianRatio([=](const std::vector<RoundTimes>& times) {
        return ratioOf(stepMs(times[size], step), stepMs(times[size], base));
    });
}

double GrowthRounds::medianRatio(const std::function<double(const std::vector<RoundTimes>&)>& ratioOfRound) const {
    std::vector<double> ratios;
    for (const std::vector<RoundTimes>& times : rounds)
        if (const double ratio = ratioOfRound(times); ratio > 0)
            ratios.push_back(ratio);
    return median(ratios);
}

void PrintGrowthGoal(const char* what, double growth, double workGrowth, const char* miss) {
    // For example, a tenfold workload gives a goal of 14.
    PrintRatioGoal(what, growth, workGrowth * kGrowthAllowance, miss);
}

void PrintRatioGoal(const char* what, double ratio, double goal, const char* miss) {
    if (ratio <= 0)
        std::printf("%s   not measured\n", what);
    else if (ratio <= goal)
        std::printf("%s   x%.2f   goal <= %.2f: met\n", what, ratio, goal);
    else
        std::printf("%s   x%.2f   goal <= %.2f: NOT met: %s\n", what, ratio, goal, miss);
}
