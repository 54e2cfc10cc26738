/*
 * Holds what drawable UI components share: the final colour, access to their RectTransform and
 * their JSON description.
 */
#include "engine/ui/graphic.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

// Group alpha scales only the alpha channel: a colour, tint and group alpha of 0.5 each give
// 0.125.
Color Graphic::FinalColor(float groupAlpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

void Graphic::Describe(nlohmann::json& entry) const {
    DescribeGraphic(entry, "color", "alpha", "raycastTarget");
}

// Alpha is written twice, inside the colour array and under its own key.
void Graphic::DescribeGraphic(nlohmann::json& entry, const char* colorKey, const char* alphaKey,
                              const char* raycastKey) const {
    entry[colorKey] = {color.r, color.g, color.b, color.a};
    entry[alphaKey] = color.a;
    entry[raycastKey] = raycastTarget;
}

} // namespace eng
