#pragma once
// Steps the popups of the play scene share: a part out or off, a toast, the end panel's timeline,
// a rewarded video for a reward.
#include <functional>

namespace eng {
class GameObject;
class Component;
} // namespace eng
class PopupTimeline;

namespace PopupParts {
// Sends the part's view out with its exit animation.
void Hide(eng::GameObject* part);
void Hide(eng::Component* part);
void SetActive(eng::GameObject* part, bool active);
void SetActive(eng::Component* part, bool active);
// A toast line over the scene (nothing when the scene has no toast host).
void Toast(const char* text);
// The end panel of the win and lose popups on `timeline` (restarted): the panel, 0.1 s later its
// first button (touch is given back then) with `alongside` if any, 2 s later the second.
void OpenActionPanel(PopupTimeline& timeline, eng::GameObject* lockGroup, eng::Component* panel,
                     eng::Component* first, eng::Component* second, eng::Component* alongside = nullptr);
// A rewarded video for a reward: the touch blocker is on while it plays; with none ready the toast
// "No Video Available!", on failure `failToast`, each time with the touch given back; the reward
// only when it was watched to the end; a later answer for the same video is ignored. The callback is
// tied to `owner`.
void WatchVideoFor(eng::Component* owner, eng::GameObject* lockGroup, const char* failToast,
                   std::function<void()> reward);
} // namespace PopupParts
