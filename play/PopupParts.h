#pragma once
// Steps every popup of the play scene takes on its timeline: bring a part in with its entry
// animation, switch a part or the touch blocker on and off.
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
} // namespace PopupParts
