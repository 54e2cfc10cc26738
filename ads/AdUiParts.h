#pragma once
// Small builders shared by the advert views and the consent panel: rounded panels, labels, pictures.
#include <string>

#include "engine/math.h"

namespace eng {
class GameObject;
class Transform;
class RoundedPanel;
class Text;
class Image;
} // namespace eng

namespace AdUi {
extern const char* const kFont;
extern const eng::Color kInk;

// An element anchored (and pivoted) at `anchor` of its parent.
eng::GameObject* Element(const std::string& name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 size,
                         eng::Vec2 position = {});
// An element over the whole parent, `inset` units in from each side.
eng::GameObject* Stretch(const std::string& name, eng::Transform* parent, float inset = 0);
eng::RoundedPanel* Panel(eng::GameObject* go, eng::Color color, float radius, float shadow = 0);
// A label filling its own element.
eng::Text* Label(eng::GameObject* go, const std::string& text, float size, eng::Color color,
                 float outline = 0);
eng::Image* Picture(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    eng::Vec2 size, eng::Vec2 position = {});
// A vertical gradient rounded rectangle, drawn once and kept as a generated sprite.
std::string GradientSprite(const std::string& name, int w, int h, float radius, eng::Color top,
                           eng::Color bottom);
// A pill-shaped face with a label (the look of the game's buttons), centred at `position`.
eng::GameObject* Pill(const std::string& name, eng::Transform* parent, eng::Vec2 size, eng::Vec2 position,
                      eng::Color top, eng::Color bottom, const std::string& text, float fontSize);
} // namespace AdUi
