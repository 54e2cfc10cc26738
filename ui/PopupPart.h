#pragma once
// A part of a popup as its builder holds it: an object, or any component on one (a TalUIView, a
// TalUIButton...). A null pointer is a part that is not there, and every step skips it.
#include "engine/component.h"

namespace eng {
class GameObject;
}

struct PopupPart {
    PopupPart(eng::GameObject* object) : object(object) {}
    PopupPart(const eng::Component* component) : object(component ? component->gameObject() : nullptr) {}
    eng::GameObject* object = nullptr;
};
