#pragma once
// Base of the controls (Button, Slider): the interactable flag and a colour transition on a target
// graphic (normal / pressed / disabled). The pressed colour shows only while the pointer that pressed
// the control is still over it.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace eng {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component {
public:
    bool interactable = true;
    ColorBlock colors;
    // The graphic tinted by the transition; the Graphic on this object when left empty.
    Ref<Graphic> targetGraphic;

    // Own flag and every CanvasGroup above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_ && over_; }

    void Awake() override;
    void LateUpdate() override;
    // The tint follows state changed only inside a frame, before LateUpdate.
    double SecondsUntilDue() const override { return kNeverDue; }
    void OnDisable() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void Describe(nlohmann::json& entry) const override;

protected:
    // Applies the transition colour for the current state at once.
    void ApplyTransition();
    bool pressed_ = false;
    bool over_ = false;
};

} // namespace eng
