// Cost of one frame of the 1000-level list while it scrolls: the engine frame (scroll area and grid
// layout, cell rebinding) plus building the draw list of the canvas.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/ui/ui.h"

using namespace eng;

namespace {
// A level-list cell: background, number, lock icon and three stars, as the menu's cells have.
GameObject* MakeCell(Transform* parent) {
    GameObject* cell = UI::CreateElement("itemLevel", parent);
    cell->AddComponent<RoundedPanel>();
    cell->AddComponent<Button>();
    // The bind callback of the scrolling benchmark looks this child up by name, so the two strings
    // must stay equal.
    GameObject* label = UI::CreateElement("txtLevel", cell->transform());
    label->GetComponent<RectTransform>()->StretchToParent();
    label->AddComponent<Text>();
    GameObject* lock = UI::CreateElement("iconLock", cell->transform());
    lock->AddComponent<Image>()->sprite = "Sprite/lock";
    for (int s = 0; s < 3; ++s) {
        GameObject* star = UI::CreateElement("star", cell->transform());
        // The anchor's x is 0.2, 0.5 and 0.8 for s = 0, 1 and 2, which spreads the stars evenly
        // about the middle of the cell.
        star->GetComponent<RectTransform>()->SetAnchorPoint({0.2f + 0.3f * s, 0.1f}, {60, 60});
        star->AddComponent<Image>()->sprite = "Sprite/star";
    }
    return cell;
}

void BM_LevelListScrollFrame(benchmark::State& state) {
    Engine engine;
    Screen::SetSize(1080, 1920);
    GameObject* canvas = UI::CreateCanvas("Canvas");
    GameObject* view = UI::CreateElement("scroll", canvas->transform());
    view->GetComponent<RectTransform>()->StretchToParent(100);
    view->AddComponent<Image>()->color = Color(0, 0, 0, 0.3f);
    GameObject* content = UI::CreateElement("content", view->transform());
    auto* contentRect = content->GetComponent<RectTransform>();
    // Both anchors have y = 1 while x spans 0 to 1, so the content takes its width from the view
    // and hangs from the top edge; with the pivot at the top too, a change of height extends it
    // downwards.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = contentRect->ref<RectTransform>();
    auto* grid = view->AddComponent<RecyclingGrid>();
    // The benchmark's argument: 1, 3 or 5 columns turn the 1000 items into 1000, 334 or 200 rows,
    // so fewer columns mean a longer list with fewer cells to a row.
    grid->columns = static_cast<int>(state.range(0));
    grid->cellSize = {240, 240};
    grid->spacing = {24, 24};
    grid->createCell = MakeCell;
    grid->bind = [](GameObject* cell, int index) {
        // Runs when a cell is given an item, so its cost is part of the measured frames. Indices
        // start at 0 and the labels at 1: index 999 shows "1000".
        cell->transform()->Find("txtLevel")->gameObject()->GetComponent<Text>()->text =
            std::to_string(index + 1);
    };
    grid->SetItemCount(1000);
    // One untimed frame, so that the first layout is not counted in the loop.
    engine.StepFrames(1);

    DrawList list;
    float speed = 40; // units a frame: a brisk fling
    for (auto _ : state) {
        // Tries the step first and turns round if it would leave the range, so the list keeps
        // moving and no frame is spent resting at an end. With a range of 1000 and an offset of
        // 980, next is 1020, speed becomes -40 and the list moves to 940.
        float next = scroll->scrollOffset() + speed;
        if (next > scroll->scrollRange() || next < 0) speed = -speed;
        scroll->SetScrollOffset(scroll->scrollOffset() + speed);
        // The frame has to come between the new offset and the draw list, as it is what lays the
        // cells out for that offset.
        engine.Frame(1.0 / 60.0);
        DrawPasses::Build(list);
        benchmark::DoNotOptimize(list.size());
    }
    // Both counters are read after the loop, so they describe the last frame and not an average.
    state.counters["cells"] = grid->cellCount();
    state.counters["commands"] = static_cast<double>(list.size());
}
BENCHMARK(BM_LevelListScrollFrame)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond);

// The draw list alone for a still list (what an idle menu frame costs the canvas).
void BM_LevelListDrawOnly(benchmark::State& state) {
    Engine engine;
    Screen::SetSize(1080, 1920);
    GameObject* canvas = UI::CreateCanvas("Canvas");
    GameObject* view = UI::CreateElement("scroll", canvas->transform());
    view->GetComponent<RectTransform>()->StretchToParent(100);
    GameObject* content = UI::CreateElement("content", view->transform());
    auto* contentRect = content->GetComponent<RectTransform>();
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = contentRect->ref<RectTransform>();
    auto* grid = view->AddComponent<RecyclingGrid>();
    // Fixed at three columns and without a bind callback, so no level numbers are written to the
    // labels; the view also has no background picture. The command count is therefore not directly
    // comparable with the scrolling run's.
    grid->columns = 3;
    grid->cellSize = {240, 240};
    grid->createCell = MakeCell;
    grid->SetItemCount(1000);
    // The only engine frame here: the loop then builds its list from the same unchanged scene each
    // time.
    engine.StepFrames(1);
    DrawList list;
    for (auto _ : state) {
        DrawPasses::Build(list);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["commands"] = static_cast<double>(list.size());
}
BENCHMARK(BM_LevelListDrawOnly)->Unit(benchmark::kMicrosecond);
} // namespace
