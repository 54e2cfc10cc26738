/*
 * Runs the settings' language card. Awake ties each button to the language at the same index, Open
 * and Close swap the card with the object it covers, and Choose stores the language before
 * redrawing and closing. ShowCurrent reads eng::Lang::Current, so it must run after a change of
 * language.
 */
#include "menu/LanguagePicker.h"

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/transform.h"
#include "engine/ui/text.h"
#include "menu/SoundManager.h"
#include "state/Config.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

void LanguagePicker::Awake() {
    const auto& languages = eng::Lang::Languages();
    // Stops at the shorter list, so spare buttons stay without a listener and spare languages
    // without a button.
    for (std::size_t i = 0; i < buttons.size() && i < languages.size(); ++i) {
        // A copy for each listener, so every button keeps its own code after the loop has moved
        // on.
        const std::string code = languages[i].code;
        buttons[i]->OnPointerClickCallBack_Completed.AddListener([this, code] { Choose(code); });
    }
    if (btnBack) btnBack->OnPointerClickCallBack_Completed.AddListener([this] { Close(); });
}

void LanguagePicker::Open() {
    if (SoundManager::instance) SoundManager::instance->PlaySound_Popup();
    // Before the card is shown, so that it appears with the right tick.
    ShowCurrent();
    if (hiddenWhileOpen) hiddenWhileOpen->SetActive(false);
    gameObject()->SetActive(true);
    if (auto* view = gameObject()->GetComponent<TalUIView>()) view->ShowView();
}

void LanguagePicker::Close() {
    // Without a TalUIView there is no closing animation to wait for, and the card is switched off
    // directly.
    if (auto* view = gameObject()->GetComponent<TalUIView>())
        view->HideView();
    else
        gameObject()->SetActive(false);
    if (hiddenWhileOpen) {
        hiddenWhileOpen->SetActive(true);
        if (auto* view = hiddenWhileOpen->GetComponent<TalUIView>()) view->ShowView();
    }
}

void LanguagePicker::Choose(const std::string& code) {
    Config::SetLanguage(code);
    ShowCurrent();
    Close();
}

void LanguagePicker::ShowCurrent() {
    const auto& languages = eng::Lang::Languages();
    const std::string& shown = eng::Lang::Current();
    for (std::size_t i = 0; i < ticks.size() && i < languages.size(); ++i)
        if (ticks[i]) ticks[i]->SetActive(shown == languages[i].code);
    // The ticks are done by now; a missing button, label or text only skips the name.
    if (!languageButton) return;
    eng::Transform* label = languageButton->transform()->Find("label");
    eng::Transform* text = label ? label->Find("Text") : nullptr;
    auto* t = text ? text->gameObject()->GetComponent<eng::Text>() : nullptr;
    if (!t) return;
    // Stands when no language in the list has the current code.
    t->text = "English";
    for (const eng::Lang::Language& l : languages)
        if (shown == l.code) t->text = l.name;
}
