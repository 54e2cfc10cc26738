#pragma once
// Keys and game pads, turned into the actions every screen understands (fed by the backend and the
// script harness; the game never sees a key code).
//
// Raw input is queued until Dispatch (frame step 2, after the pointer), which hands each action to
// `onAction` in order:
// - arrows, the pad's d-pad and its left stick: Up / Down / Left / Right. A held key repeats at the
//   system's rate; a held d-pad or stick (past the dead zone) repeats on the engine's clock, first after
//   `repeatDelay`, then every `repeatInterval`;
// - Enter, Space, the pad's A: Submit;
// - Escape, the platform's back (Android's back key, the browser's back button), the pad's B: Back;
// - Tab: Next; Shift+Tab: Previous;
// - a letter key, or any other pad button: Command, with the letter or the button for the game to map.
// A system repeat of anything but a direction is dropped (a held Enter presses once).
//
// `focusShown` says whether a player steers with keys or a pad: every action sets it, a tap or a click
// (any pointer but kKeyPointer) clears it, so a focus ring is never shown to a player who only taps.
#include <vector>

#include "engine/event.h"

namespace eng {

enum class Key { Up, Down, Left, Right, Enter, Space, Tab, Escape, Back, Letter };

enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    None
};

enum class InputAction { Up, Down, Left, Right, Submit, Back, Next, Previous, Command };

struct ActionEvent {
    InputAction action = InputAction::Command;
    char letter = 0;                 // a letter key, 'a'..'z'; 0 from a pad
    PadButton pad = PadButton::None; // the pad's button; None from the keyboard or the stick
    bool repeat = false;             // a held direction's repeat
};

class KeyInput {
public:
    // The pointer id of the taps a keyboard or a pad makes (they leave the focus shown).
    static constexpr int kKeyPointer = 90;

    float repeatDelay = 0.4f;     // seconds a held d-pad or stick waits before it repeats
    float repeatInterval = 0.12f; // seconds between its repeats
    float deadZone = 0.5f;        // stick travel (0..1) that counts as a push

    // Raw input, applied at the next Dispatch. `letter` for Key::Letter (any case).
    void KeyDown(Key key, char letter = 0, bool shift = false, bool systemRepeat = false);
    void PadDown(PadButton button);
    void PadUp(PadButton button);
    // The left stick, each axis -1..1, y positive downwards.
    void PadStick(float x, float y);
    // A pad went away: what it held is let go.
    void PadReleaseAll();

    // Frame step 2: the actions of the input queued since the last frame, and the held direction's
    // repeat when due (engine unscaled time).
    void Dispatch();
    Event<const ActionEvent&> onAction;

    // Nothing queued and no repeat due.
    bool quiet() const;
    // Seconds until a held direction repeats; never while none is held.
    double SecondsUntilRepeat() const;

    bool focusShown() const { return focusShown_; }
    void SetFocusShown(bool shown) { focusShown_ = shown; }

private:
    static constexpr int kNone = -1;
    struct Raw {
        enum class Kind { Key, PadDown, PadUp, Stick, ReleaseAll } kind;
        Key key = Key::Up;
        char letter = 0;
        bool shift = false;
        bool repeat = false;
        PadButton pad = PadButton::None;
        float x = 0, y = 0;
    };
    void Apply(const Raw& r);
    void Emit(const ActionEvent& e);
    // The direction the pad holds now (d-pad first, then the stick), or kNone.
    int HeldDirection() const;
    void UpdateHeld();

    std::vector<Raw> queue_;
    bool padDown_[static_cast<int>(PadButton::None)] = {};
    float stickX_ = 0, stickY_ = 0;
    int held_ = kNone; // the held direction (an InputAction), repeating
    double nextRepeat_ = 0;
    bool focusShown_ = false;
};

} // namespace eng
