/*
 * Works out how many pixels one canvas unit covers, from the screen size, a reference resolution
 * and a blend between width and height, and caches the result.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/screen.h"
#include "engine/ui/canvas.h"

namespace eng {

// A 1920x1080 screen against a 960x1080 reference has logs 1 and 0, so match 0 gives 2, match 1
// gives 1 and 0.5 gives about 1.41. A size of 0 or less gives 1.
float CanvasScaler::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // Blending in log space keeps a half match halfway in "how much bigger", not in pixels.
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::Lerp(logW, logH, Mathf::Clamp01(match)));
}

float CanvasScaler::scaleFactor() const {
    // The inputs are compared on each call, so a changed field takes effect without a
    // notification.
    if (seenVersion_ != Screen::version() || !(seenReference_ == referenceResolution) ||
        seenMatch_ != matchWidthOrHeight) {
        seenVersion_ = Screen::version();
        seenReference_ = referenceResolution;
        seenMatch_ = matchWidthOrHeight;
        factor_ = ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                                 referenceResolution, matchWidthOrHeight);
    }
    return factor_;
}

void CanvasScaler::Describe(nlohmann::json& entry) const {
    entry["matchWidthOrHeight"] = matchWidthOrHeight;
    entry["scaleFactor"] = scaleFactor();
}

} // namespace eng
