#pragma once
// Small builders for UI trees in code (1080 x 1920 reference units): the pieces every screen's
// builder needs, in the game's font.
#include <string>

#include "engine/math.h"

namespace eng {
class GameObject;
class Transform;
class Text;
class Image;
class RoundedPanel;
} // namespace eng

namespace UIBuild {
extern const char* const kFont;

// An element anchored (and pivoted) at one point of `parent`.
eng::GameObject* Element(const std::string& name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 size,
                         eng::Vec2 position = {});
// An element over the whole of `parent`, `inset` units in from each edge (negative: beyond it).
eng::GameObject* Stretched(const std::string& name, eng::Transform* parent, float inset = 0);
// A text label stretched over `parent`; not a touch target.
eng::Text* Label(eng::Transform* parent, const std::string& name, const std::string& text, float size,
                 eng::Color color, float outline = 0);
// An image element (sprite path) keeping its aspect; not a touch target.
eng::Image* Picture(const std::string& name, eng::Transform* parent, const std::string& sprite,
                    eng::Vec2 size, eng::Vec2 position = {});
// A rounded panel with the house's soft shadow.
eng::RoundedPanel* Panel(eng::GameObject* go, eng::Color color, float radius, float shadow = 14);
} // namespace UIBuild
