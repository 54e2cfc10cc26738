/*
 * Builds the consent panel, wires its three buttons and reveals it in timed stages. Build puts the
 * panel on a canvas of its own and remembers it for Existing; Start links each button to an
 * AdmobManager handler, and OpenGDPR plays the reveal. The panel records no answer itself: a click
 * goes straight to the manager. Destroying the panel takes its canvas along.
 */
#include "ads/GDPR.h"

#include "ads/AdmobManager.h"
#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/ui/ui.h"
#include "ui/PopupLook.h"
#include "ui/TalCanvasScaler.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace {
// A reference, not a pointer cleared in OnDestroy: a panel never shown may go without waking.
eng::Ref<GDPR>& Built() {
    static eng::Ref<GDPR> built;
    return built;
}
} // namespace

GDPR* GDPR::Existing() {
    return Built().get();
}

void GDPR::Start() {
    struct Wire {
        TalUIButton* button;
        void (AdmobManager::*action)();
    } wires[] = {{ShowPP, &AdmobManager::OnUserClickPrivacyPolicy},
                 {Accept, &AdmobManager::OnUserClickAccept},
                 {Cancle, &AdmobManager::OnUserClickCancel}};
    for (const Wire& w : wires) {
        if (!w.button) continue;
        // Clearing first keeps one click to one call, even if the button already had listeners
        // when the wiring runs.
        w.button->OnPointerClickCallBack_Completed.RemoveAllListeners();
        auto action = w.action;
        w.button->OnPointerClickCallBack_Completed.AddListener([action] {
            // The manager is looked up at the click, not at wiring, so a click while there is no
            // manager does nothing.
            if (AdmobManager::instance) (AdmobManager::instance->*action)();
        });
    }
}

void GDPR::OpenGDPR() {
    auto part = [](TalUIButton* b) { return b ? b->gameObject() : nullptr; };
    // The second wait is the difference of the two constants, 0.3 - 0.05 = 0.25 s, so both times
    // count from the start of the opening. A button or panel that is not set is passed on as
    // nullptr.
    BeginOpen({popup ? popup->gameObject() : nullptr, part(ShowPP), part(Accept), part(Cancle)})
        .Wait(TIME_SHOW_PANEL)
        .Show(popup)
        .Wait(TIME_SHOW_BUTTONS - TIME_SHOW_PANEL)
        .Show(part(ShowPP))
        .Show(part(Cancle))
        .Show(part(Accept));
}

void GDPR::OnDestroy() {
    // The panel's canvas goes with it.
    eng::Transform* canvas = transform()->parent();
    // The check avoids a second Destroy when the canvas itself is being destroyed and the panel
    // goes down with it.
    if (canvas && !canvas->gameObject()->IsDestroyed()) eng::Destroy(canvas->gameObject());
}

GDPR* GDPR::Build() {
    eng::ConstructionScope scope;
    eng::GameObject* canvas = eng::UI::CreateCanvas("ConsentCanvas", kCanvasOrder);
    canvas->AddComponent<TalCanvasScaler>();
    PopupLook::Frame f =
        PopupLook::Build(canvas->transform(), "GDPR", N_("Your privacy"), {940, 1140}, false);
    auto* gdpr = f.root->AddComponent<GDPR>();
    gdpr->lockGroup = f.lockGroup;
    gdpr->popup = f.panel;
    eng::Text* body = PopupLook::BodyText(
        f.content, "txtMessage",
        N_("Adverts keep Tiletrio free. With your consent our advertising partner may use data from this "
           "device to show adverts that suit you. Decline and you will still see adverts, just not "
           "personalised ones.\n\nYou can change this at any time under Settings."),
        {0, 190}, {820, 440}, 42); // clear of the title band above and the buttons below
    body->wrap = true;
    gdpr->ShowPP = PopupLook::BigButton(f.content, "ShowPP", {0, -130}, PopupLook::Tone::Purple, "",
                                        N_("Privacy policy"), {520, 110});
    gdpr->Cancle = PopupLook::BigButton(f.content, "Cancle", {-210, -330}, PopupLook::Tone::Blue, "",
                                        N_("Decline"), {380, 140});
    gdpr->Accept = PopupLook::BigButton(f.content, N_("Accept"), {210, -330}, PopupLook::Tone::Green,
                                        "Sprite/ui/check", N_("Accept"), {380, 140});
    eng::DontDestroyOnLoad(canvas);
    Built() = gdpr->ref<GDPR>();
    return gdpr;
}
