#pragma once

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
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

/// Our work and its floor, measured in turns, run after run, so that whatever else the machine is doing
/// weighs on both alike: the medians of each, in nanoseconds per call.
template <class Ours, class Floor>
std::pair<double, double> medirEnTurnos(Ours&& ours, Floor&& floor, int calls, int runs)
{
    std::vector<double> nuestros;
    std::vector<double> suelos;
    const auto vez = [calls](auto& work) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i)
            work(i);
        const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
        return spent.count() / calls;
    };
    for (int run = 0; run <= runs; ++run) {
        const double a = vez(ours);
        const double b = vez(floor);
        if (run > 0) {
            nuestros.push_back(a);
            suelos.push_back(b);
        }
    }
    const auto mediana = [](std::vector<double>& v) {
        std::ranges::nth_element(v, v.begin() + v.size() / 2);
        return v[v.size() / 2];
    };
    return {mediana(nuestros), mediana(suelos)};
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
