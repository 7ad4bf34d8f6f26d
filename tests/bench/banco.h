#pragma once

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace tavorix::bench {

/// Nanoseconds per call of `work`, the median of `runs` runs of `calls` calls each, after one warm-up run.
template <class Work>
double medir(Work&& work, int calls = 20'000, int runs = 7)
{
    std::vector<double> times;
    for (int run = 0; run <= runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i)
            work(i);
        const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
        if (run > 0)
            times.push_back(spent.count() / calls);
    }
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
}

/// The one line that ./bench shows for a benchmark.
inline void informar(const char* name, double ours, double floor)
{
    std::printf("%s %.1f %.1f %.2f\n", name, ours, floor, floor > 0 ? ours / floor : 0.0);
}

/// Keeps the optimiser from dropping work whose result nobody reads.
template <class T>
void usar(const T& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

} // namespace tavorix::bench
