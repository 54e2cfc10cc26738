#pragma once
// Keyboard and pad play. A focus ring moves among the tiles a tap would take now (FocusBoard), or, when
// there are none, among the buttons a tap would reach (the popup on top's, else the screen's), and the
// engine's actions (engine/key_input.h) act on them:
// - Up / Down / Left / Right: the nearest target that way on screen (ui/SpatialNav); Tab and Shift+Tab:
//   reading order. A list (ScrollRect) scrolls to keep the focus in view; its cells out of view count;
// - Submit: takes the tile (FocusBoard::Take) or taps the button's centre through the pointer
//   (KeyInput::kKeyPointer), so locks, prices and popups behave as for a finger;
// - Back: taps the topmost reachable button marked KeyShortcut::back (a popup's close, "No, thanks",
//   the play screen's pause). With none marked but some button reachable, BackUnanswered() fires (the
//   menu asks before quitting); with no button reachable (a popup's lock, an advert) nothing happens;
// - Command: taps the reachable button whose KeyShortcut has that letter or pad button.
// The ring shows while KeyInput::focusShown (from the first key until a tap); the key that brings it
// back only shows it. When the focused target goes (a tile taken, a popup opening over a button) the
// focus moves to the nearest target from where it was.
// One lives through every scene (Ensure, from the scene builders); the dump's named value "keyFocus"
// says where it is.
#include <vector>

#include "engine/component.h"
#include "engine/current.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace eng {
struct ActionEvent;
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace eng
class KeyShortcut;

class KeyFocus : public eng::Component {
public:
    static thread_local eng::Current<KeyFocus> instance;
    // The one focus, made (and kept across scenes) on the first call.
    static KeyFocus* Ensure();
    // Back with nothing marked to answer it, while some button takes taps.
    static eng::Event<>& BackUnanswered();
    // Whether a tap at the centre of `button` would reach it now.
    static bool Reachable(const eng::GameObject* button);

    eng::GameObject* focused() const { return focus_.get(); }
    bool ringShown() const { return ringShown_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    bool FrameIsIdle() const override;

    struct Target {
        eng::GameObject* object = nullptr;
        eng::Rect rect; // screen pixels
        bool tile = false;
        eng::ScrollRect* scroll = nullptr; // the list it is in, when out of its view
        KeyShortcut* shortcut = nullptr;
    };

private:
    static std::vector<eng::Rect> Rects(const std::vector<Target>& targets);
    // Every button a tap would reach (and list cells out of view), drawing order: topmost last.
    std::vector<Target> Buttons() const;
    // The tiles a tap would take; else the buttons a tap would reach, drawing order (topmost last).
    std::vector<Target> Targets() const;
    void CollectButtons(eng::GameObject* go, std::vector<Target>& out) const;
    void OnAction(const eng::ActionEvent& e);
    // The focused target's index, moving the focus to the nearest one when it went; -1 for none.
    int Revalidate(const std::vector<Target>& targets);
    void FocusOn(const Target& t);
    void Press(const Target& t);
    void Tap(eng::GameObject* button);
    void ScrollIntoView(const Target& t);
    void BuildRing();
    void PlaceRing(const eng::Rect& r);

    eng::Ref<eng::GameObject> focus_;
    eng::Rect focusRect_;
    bool hasRect_ = false;
    bool ringShown_ = false;
    bool ringSettled_ = false; // the last frame left the ring as it was
    eng::Rect ringRect_;
    bool focusIsTile_ = false;
    bool keysActive_ = false;  // the focus was shown before this frame's actions
    int releaseCountdown_ = 0; // frames until a key's tap lifts its finger
    eng::Vec2 pressedAt_;
    eng::GameObject* ring_ = nullptr;
    eng::RectTransform* ringBars_[8] = {};
};
