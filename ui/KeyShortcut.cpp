/*
 * Finds or adds a button's single KeyShortcut, so marking back and then keys fills the same
 * component.
 */
#include "ui/KeyShortcut.h"

#include "engine/game_object.h"

KeyShortcut* KeyShortcut::On(eng::GameObject* button) {
    auto* s = button->GetComponent<KeyShortcut>();
    return s ? s : button->AddComponent<KeyShortcut>();
}

void KeyShortcut::Keys(eng::GameObject* button, char key, eng::PadButton padButton) {
    KeyShortcut* s = On(button);
    s->letter = key;
    s->pad = padButton;
}
