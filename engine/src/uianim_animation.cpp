/*
 * Works out when an animation's first channel starts and its last one ends, and turns a channel's
 * linear time into eased progress. The animation-wide figures look at enabled channels alone.
 */
#include <algorithm>

#include "engine/uianim/ui_animation.h"
#include "engine/uianim/ui_animation_data.h"

namespace eng {

bool UIAnimator::ignoreTimeScale = true;

namespace {
template <class F> void ForEachEnabled(const UIAnimation& a, F f) {
    const UIChannelTiming* channels[] = {&a.move, &a.rotate, &a.scale, &a.fade};
    for (const UIChannelTiming* c : channels)
        if (c->enabled) f(*c);
}

// Needs at least one key, in rising x order. Keys (0, 0) and (1, 2) give 0.5 at t = 0.25; outside
// the keys the end values hold.
float CurveValue(const std::vector<Vec2>& keys, float t) {
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Vec2& a = keys[i - 1];
        const Vec2& b = keys[i];
        if (t <= b.x) return b.x > a.x ? Mathf::Lerp(a.y, b.y, (t - a.x) / (b.x - a.x)) : b.y;
    }
    return keys.back().y;
}
} // namespace

bool UIAnimation::IsEnabled() const {
    return move.enabled || rotate.enabled || scale.enabled || fade.enabled;
}

float UIAnimation::StartDelay() const {
    bool any = false;
    float delay = 0;
    ForEachEnabled(*this, [&](const UIChannelTiming& c) {
        // The first enabled channel sets the value, because a minimum taken against the initial 0
        // would hide later starts.
        delay = any ? std::min(delay, c.startDelay) : c.startDelay;
        any = true;
    });
    return delay;
}

// Counts one pass per channel: delay 0.2 and duration 0.5 end at 0.7, whatever the loop count.
float UIAnimation::TotalDuration() const {
    float total = 0;
    ForEachEnabled(*this,
                   [&](const UIChannelTiming& c) { total = std::max(total, c.startDelay + c.duration); });
    return total;
}

float ChannelProgress(const UIChannelTiming& timing, float t) {
    t = Mathf::Clamp01(t);
    // A custom curve takes precedence over the named ease.
    if (!timing.customCurve.empty()) return CurveValue(timing.customCurve, t);
    return EaseValue(timing.ease, t);
}

} // namespace eng
