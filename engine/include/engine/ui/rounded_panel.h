#pragma once
// A rounded rectangle with an optional outline and soft shadow: finished-looking panels, buttons and
// toasts without a sprite. Sizes in canvas units. Drawn axis-aligned (rotation is ignored, scale applies).
#include "engine/ui/graphic.h"

namespace eng {

class RoundedPanel : public Graphic {
public:
    float radius = 24;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    float shadowBlur = 0;     // 0 = no shadow
    Vec2 shadowOffset{0, -8}; // y up, like anchoredPosition
    Color shadowColor{0, 0, 0, 0.35f};

    void Populate(const UIDrawContext& ctx) const override;
};

} // namespace eng
