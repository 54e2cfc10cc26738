#pragma once
// Where a UI element sits inside its parent's rectangle: anchors (fractions of the parent), a pivot
// (fraction of itself), the pivot's offset from the anchors and the size beyond the anchors, all in
// canvas units with y up. The object's Transform adds localScale and localEulerAngles.z about the pivot;
// its localPosition is not used by the UI. Sibling order (Transform children) is drawing order.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/ui_geometry.h"

namespace eng {

class Canvas;

class RectTransform : public Component {
public:
    using KindOwner = RectTransform;
    static constexpr std::uint8_t kKind = kRectTransform;
    RectTransform() { MarkKind(kKind); }
    // Plain values: set them directly (tweens drive them through lambdas).
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;    // canvas units from the anchor reference point to the pivot
    Vec2 sizeDelta{100, 100}; // canvas units added to the anchored size

    // The element's rectangle in its own space: x, y = lower-left corner relative to the pivot.
    Rect rect() const;
    // Corners in screen pixels (origin top left): bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 corners[4]) const;
    // Axis-aligned screen bounds in pixels, origin top left.
    Rect ScreenRect() const;
    // Screen pixel -> local point (canvas units relative to the pivot); false if the map is degenerate.
    bool ScreenPointToLocal(Vec2 screenPixels, Vec2& local) const;
    // Local space -> screen pixels.
    UIMatrix LocalToScreen() const;
    // The Canvas at the root of this element's tree (nullptr outside one).
    Canvas* canvas() const;

    // Stretch over the whole parent with `inset` units of margin on every side.
    void StretchToParent(float inset = 0);
    // Anchors and pivot at one point of the parent (e.g. {0.5, 1} = top centre), size in units.
    void SetAnchorPoint(Vec2 anchorAndPivot, Vec2 size, Vec2 position = {});
    // Distance of the lower-left / upper-right corners from their anchors (units).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    // Layout of this element inside a parent rectangle (parent local space): its rect and local->parent map.
    void ComputeLayout(const Rect& parentRect, Rect& outRect, UIMatrix& outToParent) const;

    void Describe(nlohmann::json& entry) const override;
};

} // namespace eng
