// Solver cost per deal over the shipped levels: 20 seeded deals of each of the 1000 levels, solved at
// the game's fair-deal budget. Counters: median and p99 microseconds per deal, the shares proven
// unwinnable and given up, the share still unwinnable after the game's redraws, and the p99 and worst of
// a whole level start's decision (redraws and, when no draw was proven winnable, the built deal).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/DealSolver.h"
#include "board/FairDeal.h"
#include "board/LevelFile.h"
#include "board/WinnableDeal.h"
#include "engine/log.h"
#include "play/LevelBotGame.h"

namespace {
constexpr int kDealsPerLevel = 20;

struct LevelDeals {
    LevelDefinition level;
    std::vector<BoardTile> tiles; // cells and floors, kinds filled per deal
    int number = 0;
};

const std::vector<LevelDeals>& ShippedLevels() {
    static const std::vector<LevelDeals> levels = [] {
        eng::Log::SetEnabled(false);
        std::vector<LevelDeals> out;
        for (int n = 1; n <= LEVEL_COUNT; ++n) {
            LevelFileResult file = LoadLevelFile(n);
            if (!file.ok()) continue;
            LevelDeals d;
            d.tiles = DealFromLevel(file.level, {});
            d.level = std::move(file.level);
            d.number = n;
            out.push_back(std::move(d));
        }
        eng::Log::SetEnabled(true);
        return out;
    }();
    return levels;
}

void WithKinds(std::vector<BoardTile>& tiles, const std::vector<int>& kinds) {
    for (std::size_t i = 0; i < tiles.size() && i < kinds.size(); ++i)
        tiles[i].kind = kinds[i];
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

// Every level x 20 deals, each solved once, as the first solve of a level start does.
void BM_SolveShippedDeals(benchmark::State& state) {
    const auto& levels = ShippedLevels();
    const FairDealOptions fair;
    DealSolverOptions options;
    options.maxNodes = state.range(0);
    std::vector<double> micros;
    std::vector<double> startMicros; // all solves of one level start, redraws included
    int unwinnable = 0, gaveUp = 0, stillUnwinnable = 0, built = 0, deals = 0;
    for (auto _ : state) {
        micros.clear();
        startMicros.clear();
        unwinnable = gaveUp = stillUnwinnable = built = deals = 0;
        for (std::size_t l = 0; l < levels.size(); ++l) {
            std::vector<BoardTile> tiles = levels[l].tiles;
            for (int d = 0; d < kDealsPerLevel; ++d) {
                std::mt19937 random(static_cast<unsigned>(l * 1000 + static_cast<std::size_t>(d) + 1));
                double start = 0;
                DealVerdict last = DealVerdict::GaveUp;
                for (int draw = 0; draw <= fair.maxRedeals; ++draw) {
                    WithKinds(tiles, DrawLevelKinds(levels[l].level, random));
                    const auto t0 = std::chrono::steady_clock::now();
                    const DealSolution s = SolveDeal(tiles, options);
                    const double us =
                        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                            .count();
                    start += us;
                    if (draw == 0) {
                        ++deals;
                        micros.push_back(us);
                        if (s.verdict == DealVerdict::Unwinnable) ++unwinnable;
                        if (s.verdict == DealVerdict::GaveUp) ++gaveUp;
                    }
                    last = s.verdict;
                    if (s.verdict != DealVerdict::Unwinnable) break;
                    if (draw == fair.maxRedeals) ++stillUnwinnable;
                }
                if (last != DealVerdict::Winnable) {
                    // No draw proven winnable: the level start builds one (its draws included).
                    const auto t0 = std::chrono::steady_clock::now();
                    const WinnableDeal w = BuildWinnableDeal(
                        BoardModel(levels[l].tiles), DrawLevelTriples(levels[l].level, random),
                        [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); });
                    benchmark::DoNotOptimize(w.line.data());
                    start += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                                 .count();
                    ++built;
                }
                startMicros.push_back(start);
            }
        }
    }
    const double n = std::max(1, deals);
    state.counters["deals"] = deals;
    state.counters["median_us"] = Quantile(micros, 0.5);
    state.counters["p99_us"] = Quantile(micros, 0.99);
    state.counters["max_us"] = Quantile(micros, 1.0);
    state.counters["start_p99_us"] = Quantile(startMicros, 0.99);
    state.counters["start_max_us"] = Quantile(startMicros, 1.0);
    state.counters["unwinnable_share"] = unwinnable / n;
    state.counters["gave_up_share"] = gaveUp / n;
    state.counters["unwinnable_after_redraws_share"] = stillUnwinnable / n;
    state.counters["built_share"] = built / n; // level starts that keep a deal built winnable
}
// Argument: the solver budget in nodes per deal (the game uses FairDealOptions::nodesPerDeal).
BENCHMARK(BM_SolveShippedDeals)
    ->Arg(FairDealOptions{}.nodesPerDeal)
    ->Arg(200000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
} // namespace

// The level start's whole decision with "Always winnable deals" on (the solver on the first draw, the
// redraws, a built deal when none is proved) on the largest shipped level, as the board makes it: 200
// seeds, each timed by the board itself (FairDealReport::micros). Counters: p99 and worst milliseconds
// (the goal: within a 16 ms frame), how often the level's own first draw was kept, how often a deal was
// built.
void BM_LevelStartDecisionOnLargestLevel(benchmark::State& state) {
    const auto& levels = ShippedLevels();
    std::size_t largest = 0;
    for (std::size_t l = 0; l < levels.size(); ++l)
        if (levels[l].tiles.size() > levels[largest].tiles.size()) largest = l;
    const LevelDefinition& def = levels[largest].level;
    const int number = levels[largest].number;
    std::vector<double> ms;
    int kept = 0, built = 0;
    for (auto _ : state) {
        ms.clear();
        kept = built = 0;
        eng::Log::SetEnabled(false);
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            const LevelDeal deal = DealLevel(def, number, seed, true);
            ms.push_back(deal.fairDeal.micros / 1000);
            kept += deal.fairDeal.draws == 1 && !deal.fairDeal.built;
            built += deal.fairDeal.built;
        }
        eng::Log::SetEnabled(true);
    }
    state.counters["level"] = number;
    state.counters["tiles"] = static_cast<double>(levels[largest].tiles.size());
    state.counters["median_ms"] = Quantile(ms, 0.5);
    state.counters["p99_ms"] = Quantile(ms, 0.99);
    state.counters["max_ms"] = Quantile(ms, 1.0);
    state.counters["first_draw_kept_share"] = kept / 200.0;
    state.counters["built_share"] = built / 200.0;
}
BENCHMARK(BM_LevelStartDecisionOnLargestLevel)->Iterations(1)->Unit(benchmark::kMillisecond);
