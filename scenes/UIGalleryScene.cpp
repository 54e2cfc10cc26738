// Scene content only: which objects the gallery holds and where; behaviour lives in ui/.
#include "scenes/UIGalleryScene.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"
#include "ui/BackLightRotateEffect.h"
#include "ui/GalleryPopup.h"
#include "ui/IconNotification.h"
#include "ui/NotificationPopup.h"
#include "ui/PopupLook.h"
#include "ui/SafeArea.h"
#include "ui/SaveWarning.h"
#include "ui/TalCanvasScaler.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using Press = TalUIButtonBehavior::AnimationType;

// AddLabel gives this font to every label it makes, so a change here reaches the title, the card,
// the strip and the buttons together.
const char* kFont = "Font/Quicksand-Bold";

// Fills the parent with centred gallery text, passing 12 to the stretch as its margin. The text is
// no raycast target, so a tap on a button's caption reaches the button behind it.
eng::Text* AddLabel(Transform* parent, const std::string& text, float size, Color color = Color::White()) {
    GameObject* go = eng::UI::CreateElement("Label", parent);
    go->GetComponent<eng::RectTransform>()->StretchToParent(12);
    auto* t = go->AddComponent<eng::Text>();
    t->text = text;
    t->font = kFont;
    t->fontSize = size;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

// Returns the panel so that a caller can adjust it further: the badge at the end of BuildGallery
// switches off its raycastTarget this way.
eng::RoundedPanel* AddPanel(GameObject* go, Color color, float radius) {
    auto* p = go->AddComponent<eng::RoundedPanel>();
    p->color = color;
    p->radius = radius;
    p->shadowBlur = 16;
    return p;
}

// A rounded button with a label, pressing with `preset`; `onTap` runs after the press.
TalUIButton* AddButton(Transform* parent, const std::string& label, Vec2 position, Color color,
                       const std::string& preset, Press press, std::function<void()> onTap) {
    // The object's name comes from the caption, so "Open" makes "btnOpen"; two buttons with the
    // same caption under one parent would share a name.
    GameObject* go = eng::UI::CreateElement("btn" + label, parent);
    go->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {420, 130}, position);
    AddPanel(go, color, 40);
    go->AddComponent<eng::Button>();
    auto* b = go->AddComponent<TalUIButton>();
    b->UseOnPointerClick = true;
    b->OnPointerClick_TalUIButtonBehavior.ButtonAnimationType = press;
    b->OnPointerClick_TalUIButtonBehavior.uiAnimationData = eng::UIAnimationData::Load(preset);
    // The callback is moved into the listener, so `onTap` is empty from here on and must not be
    // used below.
    b->OnPointerClickCallBack_Completed.AddListener(std::move(onTap));
    AddLabel(go->transform(), label, 48);
    return b;
}

// Switches on both the show and the hide behaviour and loads a preset for each. The returned view
// is what the gallery's buttons call ShowView and HideView on.
TalUIView* AddView(GameObject* go, const std::string& show, const std::string& hide) {
    auto* v = go->AddComponent<TalUIView>();
    v->UseShowBehavior = true;
    v->ShowBehavior.uIAnimationData = eng::UIAnimationData::Load(show);
    v->UseHideBehavior = true;
    v->HideBehavior.uIAnimationData = eng::UIAnimationData::Load(hide);
    return v;
}

// PopupLook::Build makes the shared parts (root, panel, lock group, close button) and the lines
// below hand them to the GalleryPopup, then add its own text and two buttons to the frame's
// content.
GalleryPopup* BuildSamplePopup(Transform* parent) {
    PopupLook::Frame f = PopupLook::Build(parent, "GalleryPopup", "Popup", {880, 900});
    auto* popup = f.root->AddComponent<GalleryPopup>();
    popup->lockGroup = f.lockGroup;
    popup->popup = f.panel;
    popup->btnClose = f.btnClose;
    popup->txtMessage = PopupLook::BodyText(f.content, "txtMessage", "", {0, 210}, {720, 220});
    popup->btnOk = PopupLook::BigButton(f.content, "btnOk", {0, 10}, PopupLook::Tone::Green,
                                        "Sprite/ui/check", "Got it");
    popup->btnBuy = PopupLook::PriceButton(f.content, "btnBuy", {0, -190}, PopupLook::Tone::Blue, 100);
    // The toast object is looked up when the popup closes, not when it is built, and the check
    // lets the popup close quietly if there is none.
    popup->OnClose_Finished.AddListener([] {
        if (NotificationPopup::instance) NotificationPopup::instance->AddNotification("Popup closed");
    });
    return popup;
}

// Builds the page from back to front: siblings made later draw over earlier ones, so the order of
// the calls below is part of the layout. The views come before the buttons because the buttons'
// callbacks capture them.
void BuildGallery() {
    // Stays open until the function returns, so every object below is created and wired inside it.
    eng::ConstructionScope scope;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>()->backgroundColor = Color::Hex(0x2b3350);

    GameObject* canvas = eng::UI::CreateCanvas("Canvas");
    canvas->AddComponent<TalCanvasScaler>();
    // Everything on the page hangs from this element rather than from the canvas, so the SafeArea
    // component governs the whole page at once.
    GameObject* safe = eng::UI::CreateElement("SafeArea", canvas->transform());
    safe->GetComponent<eng::RectTransform>()->StretchToParent();
    safe->AddComponent<SafeArea>();
    Transform* root = safe->transform();

    GameObject* title = eng::UI::CreateElement("Title", root);
    title->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 1}, {1000, 140}, {0, -60});
    AddLabel(title->transform(), "UI Gallery", 80);

    // The panel: a turning light behind a card that pops in and out.
    GameObject* popup = eng::UI::CreateElement("Popup", root);
    popup->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {760, 560}, {0, 330});
    popup->AddComponent<eng::CanvasGroup>();
    // The view sits on the parent of both the light and the card, so its presets move the two as
    // one.
    TalUIView* popupView = AddView(popup, "PopIn", "PopOut");
    // Made before the card, so the card covers the middle of the light: the light is 620 by 620
    // and the card 760 by 560, which leaves rays showing above and below.
    GameObject* light = eng::UI::CreateElement("BackLight", popup->transform());
    light->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {620, 620});
    auto* rays = light->AddComponent<eng::Image>();
    rays->sprite = "Sprite/ui/light_rays";
    rays->color = Color::Hex(0xffe27a, 0.8f);
    auto* turning = light->AddComponent<BackLightRotateEffect>();
    turning->view = popupView->ref<TalUIView>();
    GameObject* card = eng::UI::CreateElement("Card", popup->transform());
    card->GetComponent<eng::RectTransform>()->StretchToParent();
    AddPanel(card, Color::Hex(0xf4f1ea), 48);
    AddLabel(card->transform(), "PopIn / PopOut", 60, Color::Hex(0x2b3350));

    // A strip that slides in from the bottom edge.
    GameObject* strip = eng::UI::CreateElement("Strip", root);
    strip->GetComponent<eng::RectTransform>()->SetAnchorPoint({0.5f, 0}, {1000, 160}, {0, 40});
    AddPanel(strip, Color::Hex(0x3f8efc), 32);
    AddLabel(strip->transform(), "SlideFromBottom / SlideToBottom", 44);
    TalUIView* stripView = AddView(strip, "SlideFromBottom", "SlideToBottom");

    // Created early but drawn last: the final line of this function moves it to the end of the
    // siblings, past the buttons and the sample popup added in between.
    GameObject* toasts = eng::UI::CreateElement("NotificationPopup", root);
    toasts->GetComponent<eng::RectTransform>()->StretchToParent();
    toasts->AddComponent<NotificationPopup>();
    SaveWarning::AddTo(toasts);

    const Color green = Color::Hex(0x2fb36b), orange = Color::Hex(0xf08c2e), purple = Color::Hex(0x8a5cf6);
    AddButton(root, "Open", {-230, -80}, green, "ScalePunchPress", Press::Punch,
              [popupView] { popupView->ShowView(); });
    AddButton(root, "Close", {230, -80}, orange, "StatePress", Press::State,
              [popupView] { popupView->HideView(); });
    AddButton(root, "Slide", {-230, -260}, purple, "RotatePunchPress", Press::Punch, [stripView] {
        // A strip still sliding out counts as hidden, so a tap in mid-slide brings it back. A
        // strip that is shown or still sliding in takes the other branch and hides.
        if (stripView->IsHidden() || stripView->IsHiding())
            stripView->ShowView();
        else
            stripView->HideView();
    });
    // The count must outlive this function and be shared by any copies of the callback, hence the
    // shared_ptr. Taps give texts 0, 1, 2 and then 0 again; the count moves only when a toast is
    // really added.
    auto counter = std::make_shared<int>(0);
    TalUIButton* toast = AddButton(
        root, "Toast", {230, -260}, Color::Hex(0x1b1f2a), "ScalePunchPress", Press::Punch, [counter] {
            static const char* texts[] = {"Buy Success!", "Not enough Coin!", "No Video Available!"};
            if (NotificationPopup::instance)
                NotificationPopup::instance->AddNotification(texts[(*counter)++ % 3]);
        });
    // The sample popup in the house look, over everything but the toasts, opened by its own button.
    auto sample = std::make_shared<GalleryPopup*>(nullptr);
    // The button is made before the popup so that the popup draws over it, which means its
    // callback needs a pointer that does not exist yet. The shared slot solves this: it is null
    // until the assignment just below, and the callback reads it without a check, so that
    // assignment has to stay in this function.
    AddButton(root, "Popup", {0, -440}, Color::Hex(0xe5484d), "ScalePunchPress", Press::Punch,
              [sample] { (*sample)->OpenGalleryPopup("Every popup opens in stages, like this one."); });
    *sample = BuildSamplePopup(root);
    // A badge on the toast button that pulses now and then.
    GameObject* badge = eng::UI::CreateElement("Badge", toast->transform());
    // Anchored to the button's top right corner and pulled 8 units inwards on both axes. A radius
    // of 28 on a 56 unit square makes it a circle.
    badge->GetComponent<eng::RectTransform>()->SetAnchorPoint({1, 1}, {56, 56}, {-8, -8});
    // Without this the badge would take the taps that land on its corner of the toast button.
    AddPanel(badge, Color::Hex(0xe5484d), 28)->raycastTarget = false;
    badge->AddComponent<IconNotification>();
    // Toasts rise over everything else.
    toasts->transform()->SetAsLastSibling();
}
} // namespace

void BuildUIGalleryScene() {
    BuildGallery();
}
