#pragma once
// A punch of a UI element's anchored position: swings around where it stands and ends exactly there.
// (The UI places elements by anchored position, which the transform punches do not move.)
#include "engine/math.h"
#include "engine/tween.h"

namespace eng {
class RectTransform;
}

namespace UIPunch {
// vibrato: swings in all; elasticity 0..1: how far a swing goes back past the start.
eng::Tween AnchoredPosition(eng::RectTransform* rect, eng::Vec2 punch, float duration, int vibrato,
                            float elasticity);
} // namespace UIPunch
