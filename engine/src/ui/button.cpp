/*
 * Fires onClick on a click or a direct Press, but only while the button is active and
 * interactable.
 */
#include "engine/ui/button.h"

namespace eng {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

} // namespace eng
