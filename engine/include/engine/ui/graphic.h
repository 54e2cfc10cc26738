#pragma once
// Anything the canvas draws. A graphic with raycastTarget can be hit by the pointer (even when fully
// transparent: an alpha-0 image is how a full-screen touch blocker is made).
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/ui_geometry.h"

namespace eng {

class RectTransform;

class Graphic : public Component {
public:
    using KindOwner = Graphic;
    static constexpr std::uint8_t kKind = kGraphic;
    Graphic() { MarkKind(kKind); }
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplied into `color` when drawing; owned by a Button's colour transition.
    Color tint = Color::White();

    // The colour drawn: color * tint, alpha also times the CanvasGroup alphas above.
    Color FinalColor(float groupAlpha) const;
    RectTransform* rectTransform() const;
    // Adds this graphic's draw commands; the canvas calls it in sibling order.
    virtual void Populate(const UIDrawContext& ctx) const = 0;
    // Whether a pointer at `local` (element units, relative to the pivot) hits this graphic.
    virtual bool HitTest(Vec2 local, const Rect& rect) const { return rect.Contains(local); }

    void Describe(nlohmann::json& entry) const override;

protected:
    // The graphic's colour, alpha and hit flag under the given names (a text on a panel names its own).
    void DescribeGraphic(nlohmann::json& entry, const char* colorKey, const char* alphaKey,
                         const char* raycastKey) const;
};

} // namespace eng
