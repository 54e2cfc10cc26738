#pragma once
// The advert views' own piece: a pill-shaped face with a label (the look of the game's buttons).
#include <string>

#include "engine/math.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace AdUi {
extern const eng::Color kInk;

// Centred at `position` in `parent`; a touch target (the advert takes the tap).
eng::GameObject* Pill(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                      eng::Color top, eng::Color bottom, const std::string& text, float fontSize);
} // namespace AdUi
