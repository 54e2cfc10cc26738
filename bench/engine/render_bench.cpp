// Headless frame cost: a full board (500 tiles of three pictures each) with some panels and texts,
// against a frame that only clears and presents.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

#include "engine/bitmap.h"
#include "engine/engine.h"
#include "engine/headless_backend.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/window_backend.h"
#include "frame_timing.h"

using namespace eng;

namespace {
std::unique_ptr<HeadlessBackend> OpenBackend() {
    auto backend = std::make_unique<HeadlessBackend>();
    BackendSettings s;
    s.audio = false;
    s.skipUnchangedFrames = false; // measure drawing, not the idle skip
    backend->Open(s);
    return backend;
}

DrawCommand Quad(const std::string& texture, Rect dst, Color tint = Color::White()) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.texture = texture;
    c.dst = dst;
    c.color = tint;
    return c;
}

// The pictures by name, kept to hand the bare anchor the same pixels.
std::map<std::string, Bitmap>& Pictures() {
    static std::map<std::string, Bitmap> pictures;
    return pictures;
}

void Make(const std::string& name, Bitmap image) {
    Pictures().insert_or_assign(name, image);
    Sprites::CreateGenerated(name, std::move(image));
}

// Writes the list for bench/anchors/bare_frame, the idle and memory rows' anchor (scripts/bench.sh sets
// TT_DUMP_DRAW_LIST to a folder):
// pictures as raw RGBA, then one line per command. Shapes and texts become a plain picture of their
// size, as the engine draws them from a cached picture too.
void DumpForAnchor(const DrawList& list, const std::string& dir) {
    std::ofstream out(dir + "/list.txt");
    out << 540 << ' ' << 960 << ' ' << Pictures().size() << '\n';
    std::map<std::string, int> index;
    for (const auto& [name, bitmap] : Pictures()) {
        std::ofstream px(dir + "/t" + std::to_string(index.size()) + ".rgba", std::ios::binary);
        px.write(reinterpret_cast<const char*>(bitmap.pixels().data()),
                 static_cast<std::streamsize>(bitmap.pixels().size()));
        out << bitmap.width() << ' ' << bitmap.height() << '\n';
        index.emplace(name, static_cast<int>(index.size()));
    }
    out << list.size() << '\n';
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    for (const DrawCommand& c : list.commands()) {
        const bool quad = c.kind == DrawCommand::Kind::Quad;
        const auto it = index.find(c.texture);
        out << (quad ? 0 : 1) << ' ' << (quad && it != index.end() ? it->second : -1) << ' ' << c.dst.x << ' '
            << c.dst.y << ' ' << c.dst.w << ' ' << c.dst.h << ' ' << byte(c.color.r) << ' ' << byte(c.color.g)
            << ' ' << byte(c.color.b) << ' ' << byte(c.color.a) << '\n';
    }
}

// Tile pictures as the game's are: a 136 x 128 picture per kind, a rounded face, a dark overlay.
void MakePictures() {
    RoundedRectStyle face;
    face.width = face.height = 128;
    face.radius = 22;
    face.fill = Color::Hex(0xfff6e0);
    face.fillBottom = Color::Hex(0xf0d9a8);
    face.gradient = true;
    face.outlineWidth = 4;
    face.outlineColor = Color::Hex(0x8a6a3a);
    Make("bench/face", Bitmap::RoundedRect(face));
    RoundedRectStyle shade = face;
    shade.fill = Color(0, 0, 0, 0.45f);
    shade.gradient = false;
    shade.outlineWidth = 0;
    Make("bench/shadow", Bitmap::RoundedRect(shade));
    for (int k = 0; k < 20; ++k) {
        Bitmap icon(136, 128);
        icon.FillCircle({68, 64}, 50, Color::Hex(0x204080 + k * 0x0a0c03));
        icon.FillCircle({50, 45}, 14, Color(1, 1, 1, 0.7f));
        Make("bench/icon" + std::to_string(k), std::move(icon));
    }
}

DrawList BoardFrame() {
    DrawList list;
    list.Add(Quad("", {0, 0, 540, 960}, Color::Hex(0x1d2333)));
    // 500 tiles on five overlapping floors of 10 x 10, drawn at 60 px (the cell step) like the board.
    int n = 0;
    for (int floor = 0; floor < 5; ++floor)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x, ++n) {
                float px = 20 + x * 50 + (floor % 2) * 25, py = 150 + y * 55 + (floor / 2) * 25;
                list.Add(Quad("bench/face", {px, py, 60, 60}));
                list.Add(Quad("bench/icon" + std::to_string(n % 20), {px + 6, py + 7, 48, 45}));
                if (floor < 4) list.Add(Quad("bench/shadow", {px, py, 60, 60}));
            }
    // Heads-up panels and labels.
    for (int i = 0; i < 12; ++i) {
        DrawCommand panel;
        panel.kind = DrawCommand::Kind::RoundedRect;
        panel.dst = {20.0f + (i % 4) * 130, 20.0f + (i / 4) * 40 + (i >= 8 ? 780 : 0), 120, 34};
        panel.radius = 12;
        panel.color = Color::Hex(0x3a6ee8);
        panel.outlineWidth = 2;
        panel.outlineColor = Color::White();
        panel.shadowBlur = 6;
        panel.shadowOffset = {0, 3};
        panel.shadowColor = Color(0, 0, 0, 0.4f);
        list.Add(panel);
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        text.dst = panel.dst;
        text.text = i == 0 ? "Level 12" : std::to_string(i * 150);
        text.fontSize = 22;
        text.color = Color::White();
        text.outlineText = i % 2 ? 2 : 0;
        list.Add(text);
    }
    return list;
}

// scripts/bench_table.py alternates short bursts of these frames with bench/anchors/bare_scene
// replaying as many of the frame the headless backend dumped (TILETRIO_DUMP_FRAME; its FRAMES_PER_BURST):
// both warm up with one untimed frame and give their median and fastest frame ("median_ms", "fastest_ms"
// here, beside Google Benchmark's mean).
constexpr int kAnchorFrames = 50;
constexpr int kAnchorWindowFrames = 40;

void BM_RenderBoardFrame(benchmark::State& state) {
    Log::SetPrintLevel(LogLevel::Error);
    Engine engine; // owns the pictures
    auto backend = OpenBackend();
    MakePictures();
    DrawList list = BoardFrame();
    if (const char* dir = std::getenv("TT_DUMP_DRAW_LIST")) DumpForAnchor(list, dir);
    backend->Render(list); // warm the caches, as every frame after the first finds them
    backend->Present();
    TimeFrames(state, [&] {
        backend->Render(list);
        backend->Present();
    });
    state.counters["commands"] = static_cast<double>(list.size());
    state.counters["textures"] = backend->stats().textures;
}
BENCHMARK(BM_RenderBoardFrame)->Unit(benchmark::kMillisecond)->Iterations(kAnchorFrames);

// A window for the benchmark, with the bench pictures; false (the benchmark skipped) without a display.
bool OpenWindow(WindowBackend& backend, benchmark::State& state, BackendSettings s) {
    Log::SetPrintLevel(LogLevel::Error);
    s.audio = false;
    s.resizable = false;
    if (!backend.Open(s)) {
        state.SkipWithError("no display");
        return false;
    }
    MakePictures();
    return true;
}

// The same frame in a window (scripts/bench.sh --window runs it on Xvfb, where the window draws in
// software; TILETRIO_RENDERER=accelerated: OpenGL on llvmpipe), every frame drawn in full and presented.
// The label names the renderer the window picked.
void BM_RenderBoardFrameWindow(benchmark::State& state) {
    Engine engine;
    WindowBackend backend;
    BackendSettings s;
    s.skipUnchangedFrames = false;
    if (!OpenWindow(backend, state, s)) return;
    DrawList list = BoardFrame();
    backend.PumpEvents();
    backend.Render(list);
    backend.Present();
    TimeFrames(state, [&] {
        backend.PumpEvents();
        backend.Render(list);
        backend.Present();
    });
    state.counters["commands"] = static_cast<double>(list.size());
    state.SetLabel(backend.drawsOnSurface() ? "software" : "accelerated");
}
BENCHMARK(BM_RenderBoardFrameWindow)->Unit(benchmark::kMillisecond)->Iterations(kAnchorWindowFrames);

// A small change over the resting board (a hand moving by a pixel): with partial redraw (arg 1) only
// the part it touches is drawn again over the kept frame; arg 0 draws the whole list every frame.
void BM_RenderSmallChangeWindow(benchmark::State& state) {
    Engine engine;
    WindowBackend backend;
    BackendSettings s;
    s.partialRedraw = state.range(0) != 0;
    if (!OpenWindow(backend, state, s)) return;
    DrawList board = BoardFrame();
    int n = 0;
    for (auto _ : state) {
        DrawList list = board;
        list.Add(Quad("bench/icon3", {300.0f + static_cast<float>(n++ % 2), 700, 85, 80}));
        backend.PumpEvents();
        backend.Render(list);
        backend.Present();
    }
    state.SetLabel(state.range(0) ? "partial redraw" : "whole list");
}
BENCHMARK(BM_RenderSmallChangeWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RenderClearOnly(benchmark::State& state) {
    auto backend = OpenBackend();
    DrawList list;
    for (auto _ : state) {
        backend->Render(list);
        backend->Present();
    }
}
BENCHMARK(BM_RenderClearOnly)->Unit(benchmark::kMillisecond);

// An idle screen: the same list again is recognised and not drawn.
void BM_RenderIdleFrameSkipped(benchmark::State& state) {
    Engine engine;
    auto backend = std::make_unique<HeadlessBackend>();
    BackendSettings s;
    s.audio = false;
    backend->Open(s);
    MakePictures();
    DrawList list = BoardFrame();
    backend->Render(list);
    for (auto _ : state)
        benchmark::DoNotOptimize(backend->Render(list));
}
BENCHMARK(BM_RenderIdleFrameSkipped)->Unit(benchmark::kMillisecond);
} // namespace
