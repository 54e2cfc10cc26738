/*
 * Holds the game's clocks in the engine context; each call of Advance moves them all on by one
 * frame, and the getters read the result.
 */
#include "engine/time.h"

#include <algorithm>
#include <limits>

#include "engine_context.h"

namespace eng {
namespace {
ClockState& C() {
    return Context().clock;
}
} // namespace

float Time::deltaTime() {
    return C().deltaTime;
}
float Time::unscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
double Time::time() {
    return C().time;
}
double Time::unscaledTime() {
    return C().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return C().realtime;
}
long long Time::frameCount() {
    return C().frameCount;
}
float Time::timeScale() {
    return C().timeScale;
}
void Time::SetTimeScale(float scale) {
    C().timeScale = std::max(0.0f, scale);
}
int Time::targetFrameRate() {
    return C().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    C().targetFrameRate = fps;
}

// Two game seconds at scale 0.5 take 4 unscaled ones. At scale 0 game time stands still, so the
// wait is infinite.
double Time::UnscaledSecondsFor(double gameSeconds) {
    if (gameSeconds <= 0) return 0;
    const float scale = C().timeScale;
    return scale > 0 ? gameSeconds / scale : std::numeric_limits<double>::infinity();
}

void Time::Advance(double realSeconds) {
    ClockState& c = C();
    // A negative step counts as 0: no clock runs backwards, yet the frame is still counted.
    realSeconds = std::max(0.0, realSeconds);
    // Takes the whole step, so this clock runs ahead of unscaledTime after a stall.
    c.realtime += realSeconds;
    // A long stall (a breakpoint, a slow load) must not make the game jump ahead.
    double step = std::min(realSeconds, static_cast<double>(kMaximumDeltaTime));
    c.unscaledDeltaTime = static_cast<float>(step);
    c.unscaledTime += step;
    c.deltaTime = static_cast<float>(step * c.timeScale);
    c.time += step * c.timeScale;
    ++c.frameCount;
}

} // namespace eng
