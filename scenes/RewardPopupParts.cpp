/*
 * Assembles the shared widgets of the reward screens from PlayHud elements, panels and gradient
 * sprites. Cards, ribbons and buttons get their coloured face from one helper, which names the
 * generated sprite after its kind, size and top colour. Larger widgets are made from smaller ones:
 * a ribbon and a button carry a Text, and the close button is a Button with a cross on top.
 * Decorative graphics are taken out of hit testing, so touches reach the button or the backdrop
 * behind them. Since later siblings draw over earlier ones, a screen calls PopupRoot first and
 * LockGroup last.
 */
#include "scenes/RewardPopupParts.h"
#include "engine/lang.h"
#include "ui/PopupLook.h"

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"
#include "rewards/CoinLabel.h"
#include "scenes/PlayHud.h"
#include "ui/KeyShortcut.h"
#include "ui/ScaleToFit.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace RewardUI {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;

const Color kInk = Color::Hex(0x4a2c17);
// In each pair the first colour is the top of the gradient and the second the bottom.
const Face kGreen{Color::Hex(0x8ee05a), Color::Hex(0x2f9e3a)};
const Face kOrange{Color::Hex(0xffc04d), Color::Hex(0xf0711c)};
const Face kPurple{Color::Hex(0xb37cff), Color::Hex(0x6a3fd4)};
const Face kBlue{Color::Hex(0x6fd0ff), Color::Hex(0x2a7fe0)};

namespace {
// Turns the look into a sprite name, with size and colour channels cut to whole numbers. A card of
// 960 x 400 with a top colour of 0xfff8ea gets a name starting with "rewards/card_960x400_255_".
std::string FaceName(const std::string& what, Vec2 size, Color top) {
    return "rewards/" + what + "_" + std::to_string(static_cast<int>(size.x)) + "x" +
           std::to_string(static_cast<int>(size.y)) + "_" + std::to_string(static_cast<int>(top.r * 255)) +
           "_" + std::to_string(static_cast<int>(top.g * 255)) + "_" +
           std::to_string(static_cast<int>(top.b * 255));
}

// Puts the generated sprite on `go` itself and returns the image, so the caller decides whether it
// takes touches. `outline` is a white rim drawn into the sprite; cards and ribbons pass 0 because
// the panel beneath already gives them a rim.
eng::Image* FaceImage(GameObject* go, const std::string& what, Vec2 size, Color top, Color bottom,
                      float radius, float outline) {
    auto* img = go->AddComponent<eng::Image>();
    img->sprite =
        PlayHud::GradientSprite(FaceName(what, size, top), static_cast<int>(size.x), static_cast<int>(size.y),
                                radius, top, bottom, outline, Color::White());
    return img;
}
} // namespace

GameObject* PopupRoot(const std::string& name, Transform* parent, float dimAlpha) {
    GameObject* root = eng::UI::CreateElement(name, parent);
    // Laid out on the 1080 x 1920 reference; shrinks where the safe area is shorter.
    root->AddComponent<ScaleToFit>();
    GameObject* dim = eng::UI::CreateElement("Dim", root->transform());
    // The negative inset carries the backdrop 4000 units past every side of the root. It has to
    // reach that far because the root covers the safe area alone and may be shrunk by ScaleToFit:
    // at half scale there are still 2000 units to spare.
    dim->GetComponent<eng::RectTransform>()->StretchToParent(-4000);
    dim->AddComponent<eng::Image>()->color = Color::Hex(0x140c24, dimAlpha);
    return root;
}

// An image with a clear colour still takes touches, which is what blocks the widgets below it. It
// covers just the siblings made before it, so call this when the popup is otherwise complete.
GameObject* LockGroup(Transform* root) {
    GameObject* lock = eng::UI::CreateElement("lockGroup", root);
    lock->GetComponent<eng::RectTransform>()->StretchToParent(-4000);
    lock->AddComponent<eng::Image>()->color = Color::Clear();
    lock->SetActive(false);
    return lock;
}

GameObject* Card(const std::string& name, Transform* parent, Vec2 size, Vec2 position, Color top,
                 Color bottom) {
    GameObject* go = PlayHud::Element(name, parent, {0.5f, 0.5f}, size, position);
    auto* shadow = PlayHud::Panel(go, bottom, 56, 26);
    shadow->outlineWidth = 8;
    shadow->outlineColor = Color::White();
    shadow->raycastTarget = false;
    // The face is 16 units smaller than the card, leaving 8 of the panel visible on each side: a
    // 960 x 400 card has a 944 x 384 face. Neither layer takes touches, so a tap on an empty part
    // of the card lands on the backdrop.
    GameObject* face = PlayHud::Element("face", go->transform(), {0.5f, 0.5f}, {size.x - 16, size.y - 16});
    FaceImage(face, "card", size, top, bottom, 48, 0)->raycastTarget = false;
    return go;
}

eng::Text* Text(Transform* parent, const std::string& name, const std::string& text, float size, Vec2 box,
                Vec2 position, Color color, float outline) {
    GameObject* go = PlayHud::Element(name, parent, {0.5f, 0.5f}, box, position);
    auto* t = go->AddComponent<eng::Text>();
    t->text = text;
    t->font = PlayHud::kFont;
    t->fontSize = size;
    t->color = color;
    t->outline = outline;
    // Labels sit on top of buttons, and one that took touches would swallow the tap meant for the
    // button.
    t->raycastTarget = false;
    return t;
}

// Built like Card, with a margin of 10 units around the face. The width is part of the sprite's
// name, so the shop's 560 wide ribbon does not share a name with the default one of 720.
eng::Text* Ribbon(Transform* parent, const std::string& text, Vec2 position, float width) {
    GameObject* go = PlayHud::Element("Title", parent, {0.5f, 0.5f}, {width, 150}, position);
    auto* rim = PlayHud::Panel(go, kPurple.bottom, 60, 18);
    rim->outlineWidth = 8;
    rim->outlineColor = Color::Hex(0xffe27a);
    rim->raycastTarget = false;
    GameObject* face = PlayHud::Element("face", go->transform(), {0.5f, 0.5f}, {width - 20, 130});
    FaceImage(face, "ribbon", {width, 150}, kPurple.top, kPurple.bottom, 52, 0)->raycastTarget = false;
    return Text(go->transform(), "Text", text, 84, {width - 40, 140}, {0, 4}, Color::White(), 5);
}

// The face, the engine button and TalUIButton all sit on one object; icon and label are children
// named "icon" and "Text", and other builders find them by those names, so keep them.
TalUIButton* Button(const std::string& name, Transform* parent, Vec2 size, Vec2 position, Color top,
                    Color bottom, const std::string& label, const std::string& icon, float fontSize) {
    GameObject* go = PlayHud::Element(name, parent, {0.5f, 0.5f}, size, position);
    eng::Image* face = FaceImage(go, "button", size, top, bottom, size.y * 0.36f, 6);
    auto* button = go->AddComponent<eng::Button>();
    button->targetGraphic = face->ref<eng::Graphic>();
    auto* b = go->AddComponent<TalUIButton>();
    b->UseOnPointerClick = true;
    b->OnPointerClick_TalUIButtonBehavior.uiAnimationData = eng::UIAnimationData::Load("ScalePunchPress");
    PopupLook::PopView(go, false);
    float textX = 0, textW = size.x - 30;
    // With an icon the label moves right and narrows. For 560 x 170 the side is 105.4, the icon
    // starts 34 units from the left edge, and the label is 394.6 wide around x 64.7, which leaves
    // 8 units between the two and 18 at the right.
    if (!icon.empty()) {
        const float side = size.y * 0.62f;
        PlayHud::Picture("icon", go->transform(), icon, {side, side}, {-size.x / 2 + side / 2 + 34, 4});
        textX = side / 2 + 12;
        textW = size.x - side - 60;
    }
    Text(go->transform(), "Text", label, fontSize, {textW, size.y}, {textX, 4}, Color::White(), 4);
    return b;
}

TalUIButton* CloseButton(Transform* parent, Vec2 position) {
    TalUIButton* b =
        Button("btnClose", parent, {130, 130}, position, Color::Hex(0xff7a7a), Color::Hex(0xd9343f), "");
    // Added after Button has made its empty label, so the cross draws on top of the face.
    PlayHud::Picture("icon", b->transform(), "Sprite/ui/close", {78, 78});
    KeyShortcut::Back(b->gameObject());
    return b;
}

GameObject* CoinPill(Transform* parent, Vec2 position) {
    GameObject* go = PlayHud::Element("CoinGroup", parent, {0.5f, 0.5f}, {330, 100}, position);
    auto* p = PlayHud::Panel(go, Color::Hex(0x2a1a48, 0.85f), 50, 10);
    p->outlineWidth = 5;
    p->outlineColor = Color::Hex(0xffe27a);
    p->raycastTarget = false;
    // The coin is larger than the pill is high and hangs 30 units over its left edge: its centre
    // is at -140 and half its width is 55, while the pill ends at -165.
    PlayHud::Picture("icon", go->transform(), "Sprite/ui/coin", {110, 110}, {-140, 2});
    auto* label = go->AddComponent<CoinLabel>();
    label->txtCoin = Text(go->transform(), "txtCoin", "0", 58, {220, 96}, {30, 2}, Color::White(), 3);
    return go;
}

// There is no default case, so a compiler can warn when a new enumerator is not handled. Coins,
// and any value outside the enum, leave the switch and get the coin picture; NameFor works the
// same way.
std::string IconFor(Config::SHOPITEM type) {
    switch (type) {
    case Config::SHOPITEM::UNDO:
        return "Sprite/ui/undo";
    case Config::SHOPITEM::SUGGEST:
        return "Sprite/ui/bulb";
    case Config::SHOPITEM::SHUFFLE:
        return "Sprite/ui/shuffle";
    case Config::SHOPITEM::COIN:
        break;
    }
    return "Sprite/ui/coins";
}

std::string NameFor(Config::SHOPITEM type) {
    switch (type) {
    case Config::SHOPITEM::UNDO:
        return N_("Undo");
    case Config::SHOPITEM::SUGGEST:
        return N_("Hint");
    case Config::SHOPITEM::SHUFFLE:
        return N_("Shuffle");
    case Config::SHOPITEM::COIN:
        break;
    }
    return N_("Coins");
}
} // namespace RewardUI
