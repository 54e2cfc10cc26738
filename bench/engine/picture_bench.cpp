// Start-up work on pictures: a full-screen background scaled to the screen in integers, and a popup
// panel with its soft shadow drawn in code.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/bitmap.h"
#include "engine/rgba_scale.h"

namespace {
std::vector<std::uint8_t> Background(int w, int h) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = static_cast<std::uint8_t>(x ^ y);
            p[3] = 255;
        }
    return px;
}

// The 1080×1920 background to the drawn sizes of the menu (540×960) and the play scene (678×1206).
void BM_ScaleBackground(benchmark::State& state) {
    const int dw = static_cast<int>(state.range(0)), dh = static_cast<int>(state.range(1));
    const auto src = Background(1080, 1920);
    std::vector<std::uint8_t> dst(static_cast<std::size_t>(dw) * dh * 4);
    for (auto _ : state) {
        eng::ScaleRgba(src.data(), 1080, 1920, 1080 * 4, dst.data(), dw, dh, dw * 4);
        benchmark::DoNotOptimize(dst.data());
    }
}
BENCHMARK(BM_ScaleBackground)->Args({540, 960})->Args({678, 1206})->Unit(benchmark::kMillisecond);

// The reward card (980×1580 on the reference canvas, half that on a 540×960 screen) with its shadow.
void BM_PanelWithShadow(benchmark::State& state) {
    eng::RoundedRectStyle s;
    s.width = 490;
    s.height = 790;
    s.radius = 24;
    s.gradient = true;
    s.fill = eng::Color::Hex(0xfff8ea);
    s.fillBottom = eng::Color::Hex(0xf3e3c8);
    s.outlineWidth = 3;
    s.shadowBlur = 12;
    s.shadowOffset = {0, 6};
    for (auto _ : state) {
        eng::Bitmap panel = eng::Bitmap::RoundedRect(s);
        benchmark::DoNotOptimize(panel.data());
    }
}
BENCHMARK(BM_PanelWithShadow)->Unit(benchmark::kMillisecond);
} // namespace
