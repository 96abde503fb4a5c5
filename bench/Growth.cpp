#include "Growth.h"

#include "Median.h"

#include <time.h>

#include <cstdio>

namespace {

double processCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double stepMs(const RoundTimes& times, size_t step) {
    return step < times.size() ? times[step] : 0;
}

}

CpuTimer::CpuTimer() : startedMs(processCpuMs()) {}

double CpuTimer::ms() const {
    return processCpuMs() - startedMs;
}

GrowthRounds::GrowthRounds(const std::vector<int>& sizes, int roundCount,
                           const std::function<RoundTimes(int size)>& timeRound) {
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
    return median(values);
}

double GrowthRounds::growth(size_t smaller, size_t larger, size_t step) const {
    std::vector<double> ratios;
    for (const std::vector<RoundTimes>& times : rounds) {
        const double small = stepMs(times[smaller], step);
        const double large = stepMs(times[larger], step);
        if (small > 0 && large > 0)
            ratios.push_back(large / small);
    }
    return median(ratios);
}

void PrintGrowthGoal(const char* what, double growth, double workGrowth) {
    const double goal = workGrowth * kGrowthAllowance;
    if (growth <= 0)
        std::printf("%s   not measured\n", what);
    else
        std::printf("%s   x%.2f   goal <= %.2f: %s\n", what, growth, goal, growth <= goal ? "met" : "NOT met");
}
