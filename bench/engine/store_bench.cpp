// A saved setting as the game writes it (Config's path): one key set and committed to the WAL file.
// scripts/bench.sh sets it beside a bare SQLite WAL commit (bench/anchors/bare_store).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/store.h"

static void BM_StoreWriteAndSave(benchmark::State& state) {
    const std::string path = "/tmp/tt_store_bench_" + std::to_string(getpid()) + ".db";
    {
        eng::KeyValueStore store(path);
        int i = 0;
        for (auto _ : state) {
            store.SetInt("Coins", ++i);
            benchmark::DoNotOptimize(store.Save());
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        std::remove((path + suffix).c_str());
}
BENCHMARK(BM_StoreWriteAndSave)->Unit(benchmark::kMicrosecond);
