#include "ads/GDPR.h"

#include "ads/AdUiParts.h"
#include "ads/AdmobManager.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"
#include "ui/TalCanvasScaler.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

using eng::Color;
using eng::GameObject;
using eng::Transform;

void GDPR::Start() {
    struct Wire {
        TalUIButton* button;
        void (AdmobManager::*action)();
    } wires[] = {{ShowPP, &AdmobManager::OnUserClickPrivacyPolicy},
                 {Accept, &AdmobManager::OnUserClickAccept},
                 {Cancle, &AdmobManager::OnUserClickCancel}};
    for (const Wire& w : wires) {
        if (!w.button) continue;
        w.button->OnPointerClickCallBack_Completed.RemoveAllListeners();
        auto action = w.action;
        w.button->OnPointerClickCallBack_Completed.AddListener([action] {
            if (AdmobManager::instance) (AdmobManager::instance->*action)();
        });
    }
}

namespace {
TalUIButton* PanelButton(GameObject* face) {
    face->AddComponent<eng::Button>();
    auto* b = face->AddComponent<TalUIButton>();
    b->UseOnPointerClick = true;
    b->OnPointerClick_TalUIButtonBehavior.uiAnimationData = eng::UIAnimationData::Load("ScalePunchPress");
    return b;
}
} // namespace

GameObject* GDPR::Build() {
    eng::ConstructionScope scope;
    GameObject* root = eng::UI::CreateCanvas("GDPR", kCanvasOrder);
    root->AddComponent<TalCanvasScaler>();
    auto* gdpr = root->AddComponent<GDPR>();
    GameObject* shade = AdUi::Stretch("lockGroup", root->transform());
    auto* img = shade->AddComponent<eng::Image>();
    img->color = Color::Hex(0x120c1e, 0.72f);

    GameObject* panel = AdUi::Element("Panel", root->transform(), {0.5f, 0.5f}, {940, 1260});
    auto* card = AdUi::Panel(panel, Color::Hex(0xfff8ea), 56, 30);
    card->outlineWidth = 8;
    card->outlineColor = Color::Hex(0xffd27a);
    panel->AddComponent<eng::CanvasGroup>();
    auto* view = panel->AddComponent<TalUIView>();
    view->UseShowBehavior = true;
    view->ShowBehavior.uIAnimationData = eng::UIAnimationData::Load("PopIn");

    GameObject* head = AdUi::Element("Title", panel->transform(), {0.5f, 1}, {940, 220});
    AdUi::Picture(
        "bg", head->transform(),
        AdUi::GradientSprite("ads/consent_header", 940, 220, 56, Color::Hex(0x7a5cc9), Color::Hex(0x4b3385)),
        {940, 220})
        ->preserveAspect = false;
    AdUi::Label(AdUi::Stretch("Text", head->transform()), "Your privacy", 84, Color::White(), 4);

    GameObject* body = AdUi::Element("Body", panel->transform(), {0.5f, 1}, {820, 560}, {0, -262});
    eng::Text* t =
        AdUi::Label(body,
                    "Adverts keep Tiletrio free. With your consent our advertising partner may use "
                    "data from this device to show adverts that suit you. Decline and you will "
                    "still see adverts, just not personalised ones.\n\nYou can change this at any "
                    "time under Settings.",
                    46, AdUi::kInk);
    t->wrap = true;
    t->alignV = eng::TextAlignV::Top;

    Transform* p = panel->transform();
    GameObject* pp = AdUi::Element("ShowPP", p, {0.5f, 0.5f}, {520, 96}, {0, -280});
    auto* ppFace = AdUi::Panel(pp, Color::Hex(0xe9e1fb), 48);
    ppFace->raycastTarget = true;
    ppFace->outlineWidth = 4;
    ppFace->outlineColor = Color::Hex(0x7a5cc9);
    AdUi::Label(AdUi::Stretch("Text", pp->transform()), "Privacy policy", 48, Color::Hex(0x4b3385));
    gdpr->ShowPP = PanelButton(pp);

    gdpr->Cancle = PanelButton(AdUi::Pill("Cancle", p, {380, 140}, {-210, -480}, Color::Hex(0xc9bfd9),
                                          Color::Hex(0x8f83a6), "Decline", 60));
    gdpr->Accept = PanelButton(AdUi::Pill("Accept", p, {380, 140}, {210, -480}, Color::Hex(0x8fd86a),
                                          Color::Hex(0x3f9f3a), "Accept", 60));
    eng::DontDestroyOnLoad(root);
    root->SetActive(false);
    return root;
}
