#pragma once
// A clickable control: onClick fires when a press is released over the same button while it is
// interactable (a press that slides off, or turns into a scroll drag, does not click).
#include "engine/event.h"
#include "engine/ui/selectable.h"

namespace eng {

class Button : public Selectable {
public:
    Event<> onClick;

    // Fires onClick as a tap would (if interactable); for tools and tests.
    void Press();
    void OnPointerClick(const PointerEventData&) override;
};

} // namespace eng
