#pragma once
// The staged opening the menu's popups share: each part is activated and its view shown at its own
// time after the call. The timeline is tied to its owner and runs on unscaled time, so a paused game
// still opens its popups and a closed scene's timeline never fires.
#include <initializer_list>

#include "engine/tween.h"

namespace eng {
class Component;
class GameObject;
} // namespace eng

namespace PopupStages {

struct Stage {
    float time; // seconds after the call
    eng::GameObject* part;
};

// Activates `part` and starts its TalUIView's entry (just activates it without a view).
void ActivateAndShow(eng::GameObject* part);
// Deactivates every part given (nullptr entries are skipped).
void Deactivate(std::initializer_list<eng::GameObject*> parts);
// The timeline of `stages`, owned by `owner`.
eng::Sequence ShowInStages(eng::Component* owner, std::initializer_list<Stage> stages);
// Hides `part` through its view (at once without one).
void HidePart(eng::GameObject* part);

} // namespace PopupStages
