// Animation-preset loader: the input is the JSON text of a UI animation preset. A preset that parses
// must give timings a tween can run: finite, not negative, at least one loop.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/uianim/ui_animation_data.h"
#include "fuzz/fuzz_check.h"

namespace {

bool Finite(const eng::Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void CheckTiming(const eng::UIChannelTiming& c) {
    FUZZ_CHECK(std::isfinite(c.startDelay) && c.startDelay >= 0);
    FUZZ_CHECK(std::isfinite(c.duration) && c.duration >= 0);
    FUZZ_CHECK(c.loops >= 1);
    FUZZ_CHECK(c.vibrato >= 0);
    FUZZ_CHECK(std::isfinite(c.elasticity));
    for (const eng::Vec2& key : c.customCurve)
        FUZZ_CHECK(std::isfinite(key.x) && std::isfinite(key.y));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::UIAnimation animation;
    std::string error;
    if (!eng::UIAnimationData::Parse(text, animation, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    CheckTiming(animation.move);
    CheckTiming(animation.rotate);
    CheckTiming(animation.scale);
    CheckTiming(animation.fade);
    FUZZ_CHECK(Finite(animation.move.customPosition) && Finite(animation.move.by));
    for (const eng::UIVectorChannel* c : {&animation.rotate, &animation.scale})
        FUZZ_CHECK(Finite(c->from) && Finite(c->to) && Finite(c->by));
    FUZZ_CHECK(std::isfinite(animation.fade.from) && std::isfinite(animation.fade.to) &&
               std::isfinite(animation.fade.by));
    FUZZ_CHECK(std::isfinite(animation.TotalDuration()) && animation.TotalDuration() >= 0);
    return 0;
}
