#pragma once
// Times each iteration of a benchmark on its own ("median_ms", "fastest_ms", beside Google Benchmark's
// mean): scripts/bench_table.py compares the fastest frame of short bursts with its bare anchor's, as
// the machine's other work only ever adds to a frame, and the median commit of the store's bursts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

template <class Frame> void TimeFrames(benchmark::State& state, Frame frame) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["fastest_ms"] = ms.front();
}
