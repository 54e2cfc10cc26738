// Board costs: level load, the hint search on a large board, and frames at rest and in flight.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/BoardTemplates.h"
#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "board/LevelTemplate.h"
#include "board/SortingLayerSetup.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/store.h"
#include "play/GamePlayManager.h"
#include "state/Config.h"

namespace {
// `floors` floors of a 7 × 9 block (63 cells), half a tile apart, trimmed to `tiles` cells.
LevelDefinition BigLevel(int tiles, int floors) {
    LevelDefinition d;
    int left = tiles;
    for (int f = 0; f < floors && left > 0; ++f) {
        LevelFloor floor;
        floor.offsetX = floor.offsetY = (f % 2) * 0.6f;
        // Both loops also stop on left, which drops by one per cell, so the last floor may be
        // partial: 201 tiles over 4 floors give 63, 63, 63 and 12 cells. Asking for more than
        // floors × 63 yields a smaller level without any error.
        for (int y = -4; y <= 4 && left > 0; ++y)
            for (int x = -3; x <= 3 && left > 0; ++x, --left)
                floor.cells.push_back({x, y});
        d.floors.push_back(floor);
    }
    for (int k = 1; k <= 20; ++k)
        d.kinds.push_back(k);
    return d;
}

struct Scene {
    std::unique_ptr<eng::Engine> engine;
    GameLevelManager* board = nullptr;
    // The seed is set again for every Scene, before the engine exists, so repeated scenes start
    // from the same random state.
    explicit Scene(const LevelDefinition& def) {
        eng::Log::SetEnabled(false);
        eng::Store::UseInMemory();
        Config::ResetForTests();
        eng::Random::InitState(7);
        engine = std::make_unique<eng::Engine>();
        SetupSortingLayers();
        RegisterBoardTemplates();
        // The lambda holds its own copy of def, so the template does not depend on the caller's
        // object staying alive.
        eng::Assets::RegisterTemplate(
            "NewLevel/Level2", [def](eng::Transform* p) { return BuildLevelObject(def, p, "Level2"); });
        auto* gpm = eng::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        gpm->isTest = true;
        gpm->level = 2;
        engine->StepFrames(2);
        board = GameLevelManager::instance;
    }
    ~Scene() {
        // Members are destroyed only after this body ends, so without the explicit reset the
        // engine would be torn down after the config reset and with logging back on.
        engine.reset();
        Config::ResetForTests();
        eng::Log::SetEnabled(true);
    }
};
} // namespace

// Reading the cells, dealing kinds and creating 200 tiles (the board's first frame).
static void BM_LevelLoad200(benchmark::State& state) {
    LevelDefinition def = BigLevel(201, 4);
    for (auto _ : state) {
        // The Scene dies at the end of each pass, so its teardown is timed along with the load.
        Scene s(def);
        benchmark::DoNotOptimize(s.board);
    }
}
BENCHMARK(BM_LevelLoad200)->Unit(benchmark::kMillisecond);

// Parsing a shipped level file.
static void BM_LevelFileParse(benchmark::State& state) {
    eng::Log::SetEnabled(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadLevelFile(1000));
    eng::Log::SetEnabled(true);
}
BENCHMARK(BM_LevelFileParse)->Unit(benchmark::kMicrosecond);

static void BM_AISuggest300(benchmark::State& state) {
    Scene s(BigLevel(300, 5));
    // Simulated time spent before the loop, to keep the entrance out of the measurement.
    s.engine->AdvanceSeconds(1.5);
    for (auto _ : state) {
        // The list is refilled on every pass, so each search starts from the full board; the
        // refill and the split are timed too.
        s.board->listSuggest_ItemTiles = s.board->BoardTiles();
        s.board->Split_ListSuggest_ItemTiles();
        benchmark::DoNotOptimize(s.board->AI_Suggest());
    }
}
BENCHMARK(BM_AISuggest300)->Unit(benchmark::kMicrosecond);

static void BM_FrameAtRest200(benchmark::State& state) {
    Scene s(BigLevel(201, 4));
    s.engine->AdvanceSeconds(1.5);
    for (auto _ : state)
        s.engine->Frame(1.0 / 60.0);
}
BENCHMARK(BM_FrameAtRest200)->Unit(benchmark::kMicrosecond);

// Every frame during the entrance, when all 200 tiles fly (the busiest the board gets).
static void BM_FrameFlying200(benchmark::State& state) {
    LevelDefinition def = BigLevel(201, 4);
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that destruction can happen below, while the clock is paused.
        auto s = std::make_unique<Scene>(def);
        state.ResumeTiming();
        // Half a simulated second: 30 steps of 1/60 s.
        for (int i = 0; i < 30; ++i)
            s->engine->Frame(1.0 / 60.0);
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    // One iteration is 30 frames, so items per second reads as frames per second, while the
    // reported time covers all 30.
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_FrameFlying200)->Unit(benchmark::kMillisecond);
