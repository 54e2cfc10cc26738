#pragma once
// A horizontal bar with a value 0..1 shown by a fill rectangle (its right anchor follows the value)
// and an optional handle (anchored at the value). Pressing or dragging sets the value when interactable.
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/selectable.h"

namespace eng {

class RectTransform;

class Slider : public Selectable, public UIDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to 0..1, moves the fill and handle, fires onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // Moves the fill and handle to the current value (after changing fillRect or handleRect).
    void UpdateVisuals();

    void Awake() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void Describe(nlohmann::json& entry) const override;

private:
    void SetFromPointer(const PointerEventData& e);
    float value_ = 0;
};

} // namespace eng
