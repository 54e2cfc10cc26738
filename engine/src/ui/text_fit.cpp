/*
 * Shrinks text until it fits its box, using a measuring function that some owner installs. Fit
 * compares the measured size with the box and lowers the font size, while DrawnRect places the
 * measured size by alignment. The measure and its owner are shared statics behind one mutex;
 * without a measure Fit changes nothing and returns true.
 */
#include "engine/ui/text_fit.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine_context.h"

namespace eng::TextFit {
namespace {
std::mutex& MeasureLock() {
    static std::mutex lock;
    return lock;
}
Measure& TheMeasure() {
    static Measure measure;
    return measure;
}
const void*& Owner() {
    static const void* owner = nullptr;
    return owner;
}
float ScaleOf(const DrawCommand& c) {
    return c.textScale > 0 && c.textScale < 1 ? c.textScale : 1.0f;
}
// Half a pixel either way is rounding, not overflow.
bool Inside(Vec2 size, float w, float h) {
    return size.x <= w + 0.5f && size.y <= h + 0.5f;
}
} // namespace

void SetMeasure(const void* owner, Measure measure) {
    std::lock_guard<std::mutex> hold(MeasureLock());
    TheMeasure() = std::move(measure);
    Owner() = owner;
}

void DropMeasure(const void* owner) {
    std::lock_guard<std::mutex> hold(MeasureLock());
    // Another owner may have installed its measure since; a late drop by the earlier one must
    // leave that in place.
    if (Owner() != owner) return;
    TheMeasure() = nullptr;
    Owner() = nullptr;
}

bool CanMeasure() {
    std::lock_guard<std::mutex> hold(MeasureLock());
    return static_cast<bool>(TheMeasure());
}

Vec2 Measured(const DrawCommand& c) {
    std::lock_guard<std::mutex> hold(MeasureLock());
    // Runs under the lock, so the measure cannot be replaced in mid-call. It must not call back
    // into functions that take this lock, as std::mutex is not recursive.
    return TheMeasure() && !c.text.empty() ? TheMeasure()(c) : Vec2{};
}

Rect DrawnRect(const DrawCommand& c) {
    const float scale = ScaleOf(c);
    const Vec2 m = Measured(c);
    const float w = m.x * scale, h = m.y * scale;
    const float x = c.alignH == TextAlignH::Left     ? c.dst.x
                    : c.alignH == TextAlignH::Center ? c.dst.x + (c.dst.w - w) / 2
                                                     : c.dst.x + c.dst.w - w;
    const float y = c.alignV == TextAlignV::Top      ? c.dst.y
                    : c.alignV == TextAlignV::Middle ? c.dst.y + (c.dst.h - h) / 2
                                                     : c.dst.y + c.dst.h - h;
    return {x, y, w, h};
}

bool Fit(DrawCommand& c) {
    if (c.text.empty() || !CanMeasure()) return true;
    const float scale = ScaleOf(c);
    // The measure works at the unzoomed size, so the box grows to match: 100 pixels at scale 0.5
    // give 200.
    const float boxW = c.dst.w / scale, boxH = c.dst.h / scale;
    Vec2 m = Measured(c);
    if (m.x <= 0 || Inside(m, boxW, boxH)) return true;
    const float full = c.fontSize, fullOutline = c.outlineText;
    const float smallest = std::max(1.0f, std::floor(full * kSmallestShare));
    // A first guess in proportion (a line's width goes with its size; wrapped text loses lines as it
    // shrinks, so its height goes about with the square), then down a few per cent at a time.
    const float across = boxW / m.x, down = boxH / m.y;
    float ratio = c.wrap ? std::min(1.0f, std::sqrt(std::min(across, 1.0f) * std::min(down, 1.0f)))
                         : std::min(across, down);
    // Capped at full - 1 because the full size has just failed: 40 with a ratio of 0.5 starts at
    // 20.
    float size = std::clamp(std::floor(full * ratio), smallest, std::max(smallest, full - 1));
    for (;;) {
        c.fontSize = size;
        c.outlineText = fullOutline * size / full;
        m = Measured(c);
        if (Inside(m, boxW, boxH)) return true;
        if (size <= smallest) return false;
        // Drops about 4% but at least 1, so the loop is sure to reach the smallest size: 60 goes
        // to 58, 20 to 19.
        size = std::max(smallest, size - std::max(1.0f, std::floor(size * 0.04f)));
    }
}

void SetSizeStep(float step) {
    Context().comfort.textSizeStep = step > 0 ? step : 1;
}

float SizeStep() {
    return Context().comfort.textSizeStep;
}

} // namespace eng::TextFit
