// The bot's speed on the largest committed level: whole headless games (fixed 1/60 s steps, no waiting),
// and the same bot's games on the board model alone (no engine, no clock).
#include <benchmark/benchmark.h>

#include "board/LevelBot.h"
#include "board/LevelFile.h"
#include "engine/log.h"
#include "play/LevelBotGame.h"

namespace {

struct Largest {
    LevelDefinition def;
    int level = 0;
};

const Largest& LargestLevel() {
    static const Largest largest = [] {
        eng::Log::SetEnabled(false);
        Largest best;
        for (int level = 1; level <= LEVEL_COUNT; ++level) {
            LevelFileResult r = LoadLevelFile(level);
            if (r.ok() && r.level.CellCount() > best.def.CellCount()) {
                best.def = r.level;
                best.level = level;
            }
        }
        eng::Log::SetEnabled(true);
        return best;
    }();
    return largest;
}

void BM_BotGameOnLargestLevel(benchmark::State& state) {
    const Largest& largest = LargestLevel();
    eng::Log::SetEnabled(false);
    std::uint32_t seed = 1;
    int wins = 0, moves = 0, games = 0;
    double gameSeconds = 0;
    // The level's own draw, as the model game below plays it, so the two stay comparable.
    LevelBotOptions options;
    options.fairDeals = false;
    for (auto _ : state) {
        const LevelBotResult r = PlayLevelBotGame(largest.def, largest.level, seed++, options);
        wins += r.won ? 1 : 0;
        moves += r.moves;
        gameSeconds += r.seconds;
        ++games;
        benchmark::DoNotOptimize(r.moves);
    }
    eng::Log::SetEnabled(true);
    state.counters["games_per_s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    state.counters["moves_per_s"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
    // Game seconds played per wall second: how many times faster than real time the bot plays.
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s"] = games ? gameSeconds / games : 0;
    state.counters["win_rate"] = games ? static_cast<double>(wins) / games : 0;
    state.SetLabel("level " + std::to_string(largest.level) + ", " + std::to_string(largest.def.CellCount()) +
                   " tiles");
}
BENCHMARK(BM_BotGameOnLargestLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BotModelGameOnLargestLevel(benchmark::State& state) {
    const Largest& largest = LargestLevel();
    std::uint32_t seed = 1;
    int wins = 0, moves = 0, games = 0;
    for (auto _ : state) {
        const LevelBotResult r = PlayLevelBotModelGame(largest.def, seed++);
        wins += r.won ? 1 : 0;
        moves += r.moves;
        ++games;
        benchmark::DoNotOptimize(r.moves);
    }
    state.counters["games_per_s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    state.counters["moves_per_s"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
    state.counters["win_rate"] = games ? static_cast<double>(wins) / games : 0;
    state.SetLabel("level " + std::to_string(largest.level) + ", " + std::to_string(largest.def.CellCount()) +
                   " tiles");
}
BENCHMARK(BM_BotModelGameOnLargestLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
