// The ease curves (Penner's equations), each exact at both ends.
#include <cmath>

#include "engine/tween.h"

namespace eng {
namespace {
// Turns linear progress t into eased progress, where 0 stands for the start value and 1 for the
// end value. EaseValue settles both ends first and then picks a formula, so the formulas only see
// t strictly between 0 and 1; its bounce cases reuse OutBounce, mirrored or at half size.
// OutBounce is four parabolas, the later three shifted to their low points: t 0.5 falls in the
// second, becomes about -0.0455 and gives 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
} // namespace

float EaseValue(Ease ease, float t) {
    // The formulas rely on these two returns for exact ends: at t 0, InExpo alone would give 2 to
    // the power -10, about 0.001.
    if (!(t > 0)) return 0; // also catches NaN
    if (t >= 1) return 1;
    // c1 sets the overshoot of the back curves: InBack dips to about -0.1, so a result can leave
    // the range 0 to 1.
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InExpo:
        return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InBack:
        return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
        return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1) / 2;
    case Ease::OutElastic:
        // A fading sine with a period of 0.3 in t; its phase is zero at 0.075, where the curve
        // first reaches 1.
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    }
    return t;
}

} // namespace eng
