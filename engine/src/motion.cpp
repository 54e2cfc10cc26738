/*
 * Shortens or removes movement while reduced motion is switched on in the engine context. Seconds,
 * Travel and Calmed all ask Reduced; the system's own preference is only stored here and does not
 * change their results.
 */
#include "engine/motion.h"

#include <algorithm>
#include <atomic>

#include "engine_context.h"

namespace eng::Motion {
namespace {
std::atomic<bool>& SystemWish() {
    // Shared by the whole process and atomic, so it may be set and read on different threads.
    static std::atomic<bool> prefers{false};
    return prefers;
}
} // namespace

void SetReduced(bool reduced) {
    Context().comfort.reducedMotion = reduced;
}

bool Reduced() {
    return Context().comfort.reducedMotion;
}

void SetSystemPrefersReduced(bool prefers) {
    SystemWish() = prefers;
}

bool SystemPrefersReduced() {
    return SystemWish();
}

float Seconds(float seconds) {
    return Reduced() ? std::min(seconds, kQuickSeconds) : seconds;
}

float Travel(float units) {
    return Reduced() ? 0 : units;
}

UIAnimation Calmed(const UIAnimation& a) {
    if (!Reduced() || (a.type != UIAnimationType::Show && a.type != UIAnimationType::Hide) || !a.IsEnabled())
        return a;
    UIAnimation calm = a;
    calm.move.enabled = calm.rotate.enabled = calm.scale.enabled = false;
    if (!a.fade.enabled) {
        // The fade starts with the first channel that moved.
        calm.fade = UIFadeChannel{};
        calm.fade.enabled = true;
        // Read from a, because the moving channels of calm are already switched off.
        calm.fade.startDelay = a.StartDelay();
        calm.fade.from = calm.fade.to = 0;
    }
    // The cap applies to an existing fade too, which keeps its own start delay and end values.
    calm.fade.duration = std::min(calm.fade.duration, kQuickSeconds);
    calm.fade.loops = 1;
    calm.fade.ease = Ease::Linear;
    calm.fade.customCurve.clear();
    return calm;
}

} // namespace eng::Motion
