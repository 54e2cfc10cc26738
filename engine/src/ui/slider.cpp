/*
 * Turns a pointer position on the slider's rect into a value from 0 to 1 and shows it through the
 * anchors of the fill and handle. Presses and drags share SetFromPointer.
 */
#include "engine/ui/slider.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

void Slider::SetValue(float v) {
    v = Mathf::Clamp01(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    // Runs last, so a listener that reads the slider sees the new value and visuals.
    if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Mathf::Clamp01(v);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = value_;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = value_;
}

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::SetFromPointer(const PointerEventData& e) {
    if (!IsInteractable()) return;
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    Vec2 local;
    if (!rt || !rt->ScreenPointToLocal(e.screenPosition, local)) return;
    Rect r = rt->rect();
    if (r.w <= 0) return;
    // Share of the width from the left edge: with x -50 and width 200, local x 50 gives 0.5.
    // SetValue clamps points past the ends.
    SetValue((local.x - r.x) / r.w);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e);
}

void Slider::OnDrag(const PointerEventData& e) {
    SetFromPointer(e);
}

void Slider::Describe(nlohmann::json& entry) const {
    Selectable::Describe(entry);
    entry["value"] = value_;
}

} // namespace eng
