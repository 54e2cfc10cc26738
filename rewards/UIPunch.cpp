/*
 * Builds a tween that runs a progress value from 0 to 1 and turns it into an offset from the rest
 * position. The offset is a sine wave whose strength falls in a straight line to zero.
 */
#include "rewards/UIPunch.h"

#include <cmath>
#include <memory>

#include "engine/ui/rect_transform.h"

eng::Tween UIPunch::AnchoredPosition(eng::RectTransform* rect, eng::Vec2 punch, float duration, int vibrato,
                                     float elasticity) {
    // The element may be destroyed while the tween runs; the setter then leaves it alone.
    eng::Ref<eng::RectTransform> target = rect->ref<eng::RectTransform>();
    auto progress = std::make_shared<float>(0.0f);
    // The rest position is read at this call, so the element should be standing still when a punch
    // begins.
    auto origin = std::make_shared<eng::Vec2>(rect->anchoredPosition);
    const float swings = static_cast<float>(vibrato < 1 ? 1 : vibrato);
    const float back = elasticity < 0 ? 0 : (elasticity > 1 ? 1 : elasticity);
    return eng::Tweens::To(
               [progress] { return *progress; },
               [=](float t) {
                   *progress = t;
                   if (!target) return;
                   // A damped swing: forwards at full strength, backwards at `back` of it.
                   float s = std::sin(t * swings * 3.14159265f);
                   if (s < 0) s *= back;
                   const float amount = s * (1 - t);
                   // With 4 swings and elasticity 0.5, t = 0.125 gives 0.875 of the punch forwards
                   // and t = 0.375 gives 0.3125 backwards. At t = 1 the factor is zero, so the
                   // element lands on its origin.
                   target->anchoredPosition = {origin->x + punch.x * amount, origin->y + punch.y * amount};
               },
               1.0f, duration, rect)
        .SetEase(eng::Ease::Linear);
}
