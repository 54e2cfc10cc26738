#include "engine/ui/graphic.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

Color Graphic::FinalColor(float groupAlpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * groupAlpha};
}

RectTransform* Graphic::rectTransform() const {
    return gameObject()->GetComponent<RectTransform>();
}

void Graphic::Describe(nlohmann::json& entry) const {
    entry["color"] = {color.r, color.g, color.b, color.a};
    entry["alpha"] = color.a;
    entry["raycastTarget"] = raycastTarget;
}

} // namespace eng
