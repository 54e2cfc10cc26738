// Per-frame cost of scrolling the level list of 1000 levels: the menu with its list open, the list
// moved by a steady 2400 units a second (a quick swipe, 40 units a frame) and wrapped at its end, so
// cells are recycled and re-bound every few frames. The frame's update, then with its draw list, then
// with drawing it at 540 x 960 with the headless backend.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/headless_backend.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/store.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/scroll_rect.h"
#include "menu/MenuManager.h"
#include "scenes/GameSetup.h"
#include "state/AdsGateway.h"
#include "state/Config.h"

namespace {
constexpr float kUnitsPerFrame = 40;

struct MenuWithList {
    std::unique_ptr<eng::HeadlessBackend> backend = std::make_unique<eng::HeadlessBackend>();
    std::unique_ptr<eng::Engine> engine;
    eng::ScrollRect* scroll = nullptr;
    eng::RecyclingGrid* grid = nullptr;

    MenuWithList() {
        eng::Log::SetEnabled(false);
        eng::Store::UseInMemory();
        Config::ResetForTests();
        eng::Random::InitState(11);
        eng::BackendSettings s;
        s.audio = false;
        s.skipUnchangedFrames = false;
        backend->Open(s);
        engine = std::make_unique<eng::Engine>();
        eng::Screen::SetSize(540, 960);
        eng::Store::Current().SetInt("CURR_LEVEL", 120);
        for (int level = 1; level < 120; ++level)
            Config::SetLevelStar(level, 1 + level % 3);
        AdsGateway::SetNpa(0); // consent answered: nothing covers the menu
        RegisterGame();
        eng::SceneManager::LoadScene("Menu");
        engine->AdvanceSeconds(1.2);
        MenuManager::instance->OpenPopupLevel();
        engine->AdvanceSeconds(1.0);
        eng::GameObject* go = eng::GameObject::Find("Grid");
        scroll = go->GetComponent<eng::ScrollRect>();
        grid = go->GetComponent<eng::RecyclingGrid>();
    }
    ~MenuWithList() {
        engine.reset();
        backend->Close();
        Config::ResetForTests();
        eng::Log::SetEnabled(true);
    }
    // One frame of a steady scroll.
    void ScrollFrame() {
        float next = scroll->scrollOffset() + kUnitsPerFrame;
        scroll->SetScrollOffset(next > scroll->scrollRange() ? 0 : next);
        engine->Frame(1.0 / 60.0);
    }
    void Report(benchmark::State& state, long long bindsBefore) {
        state.counters["binds/frame"] =
            static_cast<double>(grid->bindCount() - bindsBefore) / static_cast<double>(state.iterations());
        state.counters["cells"] = grid->cellCount();
    }
};
} // namespace

// The frame's update while scrolling: input, components, tweens, the grid recycling its cells.
static void BM_LevelListScrollFrame(benchmark::State& state) {
    MenuWithList s;
    long long binds = s.grid->bindCount();
    for (auto _ : state)
        s.ScrollFrame();
    s.Report(state, binds);
}
BENCHMARK(BM_LevelListScrollFrame)->Unit(benchmark::kMicrosecond);

// The update and the frame's draw list.
static void BM_LevelListScrollFrameAndDrawList(benchmark::State& state) {
    MenuWithList s;
    eng::DrawList list;
    long long binds = s.grid->bindCount();
    for (auto _ : state) {
        s.ScrollFrame();
        eng::DrawPasses::Build(list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
    s.Report(state, binds);
}
BENCHMARK(BM_LevelListScrollFrameAndDrawList)->Unit(benchmark::kMicrosecond);

// The whole frame: update, draw list and drawing with SDL's software renderer at 540 x 960.
static void BM_LevelListScrollWholeFrame(benchmark::State& state) {
    MenuWithList s;
    eng::DrawList list;
    eng::DrawPasses::Build(list);
    s.backend->Render(list); // warm the picture caches
    long long binds = s.grid->bindCount();
    for (auto _ : state) {
        s.ScrollFrame();
        eng::DrawPasses::Build(list);
        s.backend->Render(list);
    }
    s.Report(state, binds);
}
BENCHMARK(BM_LevelListScrollWholeFrame)->Unit(benchmark::kMillisecond);
