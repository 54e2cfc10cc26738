/*
 * Pauses a routine on real or game time, by the same flag the UI tweens use; zero or less still
 * waits one frame.
 */
#include "engine/uianim/ui_animation_data.h"
#include "engine/uianim/ui_clock.h"

namespace eng {

Routine WaitForUISeconds(float seconds) {
    if (seconds <= 0) {
        co_await NextFrame();
    } else if (UIAnimator::ignoreTimeScale) {
        co_await WaitForSecondsRealtime(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
}

} // namespace eng
