#pragma once
// A popup's staged opening, written as its steps read: wait, show a part, wait, show the next...
//
//   timeline.Wait(0.1f).Show(popup).Wait(0.2f).Show(btnClose).Unlock();
//
// Steps before the first wait run at once, inside the call (like a routine up to its first wait);
// later ones run on the UI clock (real time unless the toolkit follows the game's time scale), so a
// popup that freezes the game (time scale 0) still opens. The timeline belongs to its popup: it stops
// when the popup is closed, deactivated or destroyed, and a new opening replaces it.
#include <functional>

#include "engine/tween.h"
#include "ui/PopupPart.h"

namespace eng {
class GameObject;
class Component;
} // namespace eng
class PopupTimeline {
public:
    // Moves the cursor `seconds` later; the next steps run at the new time.
    PopupTimeline& Wait(float seconds);
    // Activates `part` and plays its TalUIView's entry animation (if it has one).
    PopupTimeline& Show(PopupPart part);
    // Any step of the popup's own (switching the lockGroup off, starting a bar, a sound...).
    PopupTimeline& Call(std::function<void()> step);

    // Seconds from the opening to the cursor.
    float Position() const { return at_; }
    // Steps still to run.
    bool IsPlaying() const { return sequence_.IsActive(); }
    // Drops the steps not yet run.
    void Kill();

    // A fresh, empty timeline tied to `owner` (done by PopupBase when an opening begins).
    void Restart(eng::Component* owner);

private:
    eng::Sequence sequence_;
    eng::OwnerLink owner_;
    float at_ = 0;
    bool started_ = false; // a step later than 0 exists, so the sequence was made
};
