#pragma once
// What a button answers to besides a tap: a letter key, a pad button, the back action. KeyFocus taps
// it (through the pointer, as a finger would) when a tap would reach it now; a button covered by a
// popup or behind a popup's lock does not answer.
#include "engine/component.h"
#include "engine/key_input.h"

class KeyShortcut : public eng::Component {
public:
    char letter = 0; // 'a'..'z', 0 for none
    eng::PadButton pad = eng::PadButton::None;
    bool back = false;      // Escape, the pad's B, the browser's or Android's back
    bool preferred = false; // where the focus lands when its popup opens ("No" to "Quit?")

    // The button's shortcut, added when missing.
    static KeyShortcut* On(eng::GameObject* button);
    static void Back(eng::GameObject* button) { On(button)->back = true; }
    static void Keys(eng::GameObject* button, char letter, eng::PadButton pad);
};
