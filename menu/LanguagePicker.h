#pragma once
// The settings' language list: a card over the panel with every language in its own name; the one
// shown has a tick. A choice is stored and shows at once on every screen (engine/lang.h); the card
// then closes.
#include <string>
#include <vector>

#include "engine/component.h"

namespace eng {
class GameObject;
} // namespace eng
class TalUIButton;

class LanguagePicker : public eng::Component {
public:
    // One per language of eng::Lang::Languages(), in its order, each with its tick.
    std::vector<TalUIButton*> buttons;
    std::vector<eng::GameObject*> ticks;
    TalUIButton* btnBack = nullptr;
    // Hidden while the card is open: the card's backdrop takes its taps.
    eng::GameObject* hiddenWhileOpen = nullptr;
    // The settings' Language button's label, which names the language shown.
    eng::GameObject* languageButton = nullptr;

    void Awake() override;
    void Open();
    void Close();
    void Choose(const std::string& code);
    // The tick on the language shown, its name on the settings' button.
    void ShowCurrent();
};
