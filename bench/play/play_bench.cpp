// Frame cost of the play scene on the largest shipped level (210 tiles): the frame's update, building
// its draw list, and drawing it with the headless backend; each against the same scene with the
// board hidden (heads-up display and background only).
#include <benchmark/benchmark.h>

#include <memory>

#include "board/GameLevelManager.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/headless_backend.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/store.h"
#include "frame_timing.h"
#include "play/GamePlayManager.h"
#include "scenes/GameSetup.h"
#include "state/Config.h"

namespace {
constexpr int kLargestLevel = 975;

struct PlayScene {
    std::unique_ptr<eng::HeadlessBackend> backend = std::make_unique<eng::HeadlessBackend>();
    std::unique_ptr<eng::Engine> engine;

    explicit PlayScene(bool boardHidden) {
        eng::Log::SetEnabled(false);
        eng::Store::UseInMemory();
        Config::ResetForTests();
        eng::Random::InitState(11);
        eng::BackendSettings s;
        s.audio = false;
        s.skipUnchangedFrames = false; // measure drawing, not the idle skip
        backend->Open(s);
        engine = std::make_unique<eng::Engine>();
        eng::Screen::SetSize(540, 960);
        RegisterGame();
        StartSceneForLevel(kLargestLevel);
        eng::SceneManager::LoadScene("Play");
        engine->AdvanceSeconds(3); // the floors fly in and land
        if (boardHidden && GamePlayManager::instance && GamePlayManager::instance->levelGame)
            GamePlayManager::instance->levelGame->SetActive(false);
        engine->StepFrames(1);
    }
    ~PlayScene() {
        backend->Close(); // first: a frame dump (TILETRIO_DUMP_FRAME) needs the engine's pictures
        engine.reset();
        Config::ResetForTests();
        eng::Log::SetEnabled(true);
    }
};

void Label(benchmark::State& state) {
    state.SetLabel(state.range(0) ? "board hidden" : "level 975, 210 tiles");
}
} // namespace

// One frame's update: input, components, routines, tweens, UI (the draw is not part of it).
static void BM_PlayFrameUpdate(benchmark::State& state) {
    PlayScene s(state.range(0) != 0);
    for (auto _ : state)
        s.engine->Frame(1.0 / 60.0);
    Label(state);
}
BENCHMARK(BM_PlayFrameUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Building the frame's draw list: world sprites sorted by layer, then the canvas.
static void BM_PlayDrawListBuild(benchmark::State& state) {
    PlayScene s(state.range(0) != 0);
    eng::DrawList list;
    for (auto _ : state) {
        eng::DrawPasses::Build(list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
    Label(state);
}
BENCHMARK(BM_PlayDrawListBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Drawing the list with SDL's software renderer at 540 x 960 (with TILETRIO_DUMP_FRAME, the frame
// bench/anchors/bare_scene replays as its anchor).
static void BM_PlayHeadlessRender(benchmark::State& state) {
    PlayScene s(state.range(0) != 0);
    eng::DrawList list;
    eng::DrawPasses::Build(list);
    s.backend->Render(list); // warm the picture caches, as every frame after the first finds them
    TimeFrames(state, [&] { s.backend->Render(list); });
    Label(state);
}
// scripts/bench_table.py times bursts of this many frames against as many of the anchor's.
BENCHMARK(BM_PlayHeadlessRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(50);
