/*
 * Keeps a target graphic's tint in step with whether the control is disabled, pressed or normal.
 * Pointer handlers update the flags and reapply the tint at once. LateUpdate reapplies it as well,
 * which catches changes that come without a pointer event, such as a parent group turning
 * non-interactable.
 */
#include "engine/ui/selectable.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace eng {

bool Selectable::IsInteractable() const {
    return interactable && UIGroups::InteractableAt(gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic)
        if (Graphic* g = gameObject()->GetComponent<Graphic>()) targetGraphic = g->ref<Graphic>();
    ApplyTransition();
}

void Selectable::LateUpdate() {
    ApplyTransition();
}

void Selectable::OnDisable() {
    // Pointer events are not sent to disabled components, so a release would be missed and the
    // control could come back still pressed.
    pressed_ = over_ = false;
    ApplyTransition();
}

void Selectable::ApplyTransition() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (!IsInteractable())
        g->tint = colors.disabledColor;
    else if (isPressed())
        g->tint = colors.pressedColor;
    else
        g->tint = colors.normalColor;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    over_ = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    over_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    over_ = false;
    ApplyTransition();
}

void Selectable::Describe(nlohmann::json& entry) const {
    entry["interactable"] = IsInteractable();
}

} // namespace eng
