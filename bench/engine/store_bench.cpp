// A saved setting as the game writes it (Config's path): one key set and committed through the active
// store, a file in WAL mode. scripts/bench_table.py alternates bursts of it with bare_store (the same
// number of commits, the same folder: TT_STORE_BENCH_PATH) and compares per-commit medians.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine/store.h"
#include "frame_timing.h"

namespace {
void RemoveStore(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", ".lock"})
        std::remove((path + suffix).c_str());
}
} // namespace

static void BM_StoreWriteAndSave(benchmark::State& state) {
    const char* given = std::getenv("TT_STORE_BENCH_PATH");
    const std::string path =
        given && *given ? given : "/tmp/tt_store_bench_" + std::to_string(getpid()) + ".db";
    RemoveStore(path); // each burst starts on a fresh file, as the anchor does
    eng::KeyValueStore& store = eng::Store::Open(path);
    if (!store.IsPersistent()) {
        state.SkipWithError("the store did not open a file");
        eng::Store::UseInMemory();
        return;
    }
    int i = 0;
    store.SetInt("Coins", ++i); // untimed: the first commit creates the WAL file
    store.Save();
    TimeFrames(state, [&] {
        store.SetInt("Coins", ++i);
        benchmark::DoNotOptimize(store.Save());
    });
    eng::Store::UseInMemory();
    RemoveStore(path);
}
BENCHMARK(BM_StoreWriteAndSave)->Unit(benchmark::kMicrosecond)->Iterations(100);
