#pragma once
// Steps every popup of the play scene takes on its timeline: bring a part in with its entry
// animation, switch a part or the touch blocker on and off.
#include <functional>

#include "engine/routine.h"

namespace eng {
class GameObject;
class Component;
} // namespace eng

namespace PopupParts {
// Activates the part and plays its view's entry animation (a part without a view is just activated).
void Show(eng::GameObject* part);
void Show(eng::Component* part);
// Sends the part's view out with its exit animation.
void Hide(eng::GameObject* part);
void Hide(eng::Component* part);
void SetActive(eng::GameObject* part, bool active);
void SetActive(eng::Component* part, bool active);
// A toast line over the scene (nothing when the scene has no toast host).
void Toast(const char* text);
// The end panel of the win and lose popups: the panel, 0.1 s later its first button (touch is
// given back then), 2 s later the second.
eng::Routine OpenActionPanel(eng::GameObject* lockGroup, eng::Component* panel, eng::Component* first,
                             eng::Component* second);
// A rewarded video for a reward: the touch blocker is on while it plays; with none ready the toast
// "No Video Available!", on failure `failToast`, each time with the touch given back; the reward
// only when it was watched to the end. The callback is tied to `owner`.
void WatchVideoFor(eng::Component* owner, eng::GameObject* lockGroup, const char* failToast,
                   std::function<void()> reward);
} // namespace PopupParts
