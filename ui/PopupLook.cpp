/*
 * Assembles popup frames and their controls from plain UI elements. Build stacks backdrop, panel
 * and lockGroup and returns them in a Frame, switched off, for a popup component to open.
 * BigButton, PriceButton and RoundButton go through Face, which supplies the rim, gradient, press
 * animation and pop-in view. Switch starts from a RoundButton and gives it a picture in a holder,
 * an off look and a badge. It finds the parts by child name, so "face" and "icon" must stay as
 * Face and RoundButton name them.
 */
#include "ui/PopupLook.h"

#include "ui/KeyShortcut.h"

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"
#include "ui/GradientSprite.h"
#include "ui/SwitchLook.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"
#include "ui/UIBuild.h"

namespace PopupLook {
namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;

const Color kCream = Color::Hex(0xfff8ea);
const Color kInk = Color::Hex(0x4a2c17);
const float kTitleBand = 150;

struct Colours {
    Color top, bottom;
};

Colours ColoursOf(Tone tone) {
    switch (tone) {
    case Tone::Green:
        return {Color::Hex(0x8be36f), Color::Hex(0x2fa84f)};
    case Tone::Blue:
        return {Color::Hex(0x7ccaff), Color::Hex(0x2f7fdc)};
    case Tone::Orange:
        return {Color::Hex(0xffc862), Color::Hex(0xf07f1c)};
    case Tone::Red:
        return {Color::Hex(0xff8a7a), Color::Hex(0xd93a3a)};
    case Tone::Purple:
        return {Color::Hex(0xb690ff), Color::Hex(0x6b45d9)};
    }
    // Reached only by a value outside the five tones. With no default case, a compiler can warn
    // when a new tone is left out of the switch.
    return {Color::White(), Color::White()};
}

const char* ToneName(Tone tone) {
    switch (tone) {
    case Tone::Green:
        return "green";
    case Tone::Blue:
        return "blue";
    case Tone::Orange:
        return "orange";
    case Tone::Red:
        return "red";
    case Tone::Purple:
        return "purple";
    }
    return "plain";
}

// A button face: a white-rimmed shadow panel under a gradient picture of the tone.
TalUIButton* Face(GameObject* go, Vec2 size, Tone tone, float radius) {
    auto* rim = UIBuild::Panel(go, ColoursOf(tone).bottom, radius, 16);
    rim->outlineWidth = 6;
    rim->outlineColor = Color::White();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // The name is made of tone and whole-unit size, so a green 560 by 150 button gets
    // "popup/face_green_560x150".
    const std::string sprite =
        "popup/face_" + std::string(ToneName(tone)) + "_" + std::to_string(w) + "x" + std::to_string(h);
    // The picture is 12 smaller than the button both ways, which leaves 6 units of the rim panel
    // showing on every side.
    eng::Image* face = UIBuild::Picture(
        "face", go->transform(),
        UISprites::Gradient(sprite, w, h, radius, ColoursOf(tone).top, ColoursOf(tone).bottom),
        size - Vec2{12, 12});
    // Taking 12 off both sides changes the proportions: a 560 by 150 gradient is shown at 548 by
    // 138, so it has to stretch to fill that.
    face->preserveAspect = false;
    go->AddComponent<eng::Button>();
    auto* b = go->AddComponent<TalUIButton>();
    b->UseOnPointerClick = true;
    b->OnPointerClick_TalUIButtonBehavior.uiAnimationData = eng::UIAnimationData::Load("ScalePunchPress");
    // Buttons get no exit animation of their own; those inside a panel go away with it.
    PopView(go, false);
    return b;
}

// An icon at the left and a label filling the rest of a big button.
void IconAndLabel(Transform* button, Vec2 size, const std::string& icon, const std::string& label) {
    const float side = size.y * 0.62f;
    // The room the icon takes from the label, zero without an icon, which leaves the label
    // centred. At 560 by 150 the icon is 93 wide and the gap 117.
    const float gap = icon.empty() ? 0 : side + 24;
    if (!icon.empty()) UIBuild::Picture("icon", button, icon, {side, side}, {-size.x / 2 + 40 + side / 2, 4});
    // Moving the centre by half the gap keeps the label clear of the icon. At 560 by 150 it is 403
    // wide around x 58.5, so it runs from -143 to 260, while the icon ends at -147.
    GameObject* text =
        UIBuild::Element("label", button, {0.5f, 0.5f}, {size.x - 40 - gap, size.y}, {gap / 2, 2});
    UIBuild::Label(text->transform(), "Text", label, size.y * 0.4f, Color::White(), 4);
}
} // namespace

TalUIView* PopView(GameObject* go, bool withHide) {
    go->AddComponent<eng::CanvasGroup>();
    auto* v = go->AddComponent<TalUIView>();
    v->UseShowBehavior = true;
    v->ShowBehavior.uIAnimationData = eng::UIAnimationData::Load("PopIn");
    // PopupBase::ClosePopup reads this flag: with it off, the panel goes at once and the close
    // finishes without waiting for an animation's callback.
    if (withHide) {
        v->UseHideBehavior = true;
        v->HideBehavior.uIAnimationData = eng::UIAnimationData::Load("PopOut");
    }
    return v;
}

Frame Build(Transform* parent, const std::string& name, const std::string& title, Vec2 panelSize,
            bool withClose) {
    Frame f;
    f.root = UIBuild::Stretched(name, parent);
    // Beyond the safe area too, so the whole game behind is dimmed.
    f.backdrop = UIBuild::Stretched("Backdrop", f.root->transform(), -4000);
    f.backdrop->AddComponent<eng::Image>()->color = Color::Hex(0x000000, 0.62f);

    GameObject* panel = UIBuild::Element("popup", f.root->transform(), {0.5f, 0.5f}, panelSize);
    f.panel = PopView(panel, true);
    auto* card = UIBuild::Panel(panel, kCream, 56, 24);
    card->outlineWidth = 8;
    card->outlineColor = Color::White();

    GameObject* band = UIBuild::Element("TitleBand", panel->transform(), {0.5f, 1},
                                        {panelSize.x - 60, kTitleBand}, {0, -30});
    const Colours c = ColoursOf(Tone::Orange);
    // One 600 by 150 picture serves panels of every width. With preserveAspect off it stretches to
    // the band, for example to 800 on an 860 wide panel.
    eng::Image* bandFace = UIBuild::Picture(
        "face", band->transform(), UISprites::Gradient("popup/title_band", 600, 150, 48, c.top, c.bottom),
        {panelSize.x - 60, kTitleBand});
    bandFace->preserveAspect = false;
    f.title = UIBuild::Label(band->transform(), "txtTitle", title, 76, Color::White(), 5);

    // The body keeps 40 clear at the sides and bottom, and 190 at the top: 30 above the band, its
    // 150 and 10 below. An 860 by 900 panel leaves 780 by 670 for content.
    GameObject* body = UIBuild::Stretched("Content", panel->transform(), 40);
    // Under the title band.
    body->GetComponent<eng::RectTransform>()->SetOffsets({40, 40}, {-40, -(30 + kTitleBand + 10)});
    f.content = body->transform();

    if (withClose) {
        // The offset pushes the button 20 past the panel's top and right edges. As the panel's
        // child it moves with the panel's animations.
        f.btnClose =
            RoundButton(panel->transform(), "btnClose", {1, 1}, {20, 20}, 130, Tone::Red, "Sprite/ui/close");
        KeyShortcut::Back(f.btnClose->gameObject()); // back closes the popup as its close button does
    }

    // Made after the panel so that it lies over the buttons. Whatever is added to the root later
    // lies above it until PopupBase::BeginOpen moves it last again.
    f.lockGroup = UIBuild::Stretched("lockGroup", f.root->transform(), -4000);
    f.lockGroup->AddComponent<eng::Image>()->color = Color::Clear(); // hit even though invisible
    f.lockGroup->SetActive(false);
    f.root->SetActive(false);
    return f;
}

TalUIButton* BigButton(Transform* parent, const std::string& name, Vec2 position, Tone tone,
                       const std::string& icon, const std::string& label, Vec2 size) {
    GameObject* go = UIBuild::Element(name, parent, {0.5f, 0.5f}, size, position);
    // Corners scale with the height: 150 gives a radius of 51.
    TalUIButton* b = Face(go, size, tone, size.y * 0.34f);
    IconAndLabel(go->transform(), size, icon, label);
    return b;
}

TalUIButton* PriceButton(Transform* parent, const std::string& name, Vec2 position, Tone tone, int price,
                         Vec2 size) {
    return BigButton(parent, name, position, tone, "Sprite/ui/coin", std::to_string(price), size);
}

TalUIButton* RoundButton(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position, float side,
                         Tone tone, const std::string& icon) {
    GameObject* go = UIBuild::Element(name, parent, anchor, {side, side}, position);
    // A radius of half the side turns the square face into a circle.
    TalUIButton* b = Face(go, {side, side}, tone, side / 2);
    UIBuild::Picture("icon", go->transform(), icon, {side * 0.56f, side * 0.56f});
    return b;
}

SwitchLook* Switch(Transform* parent, const std::string& name, Vec2 position, float side, Tone tone,
                   const std::string& picture) {
    const float kBadge = side * 0.38f;
    TalUIButton* b = PopupLook::RoundButton(parent, name, {0.5f, 0.5f}, position, side, tone, "");
    Transform* bt = b->transform();
    // RoundButton adds an "icon" child whatever path it is given. It is switched off before the
    // holder brings its own child of the same name.
    if (Transform* blank = bt->Find("icon")) blank->gameObject()->SetActive(false);
    auto* look = b->gameObject()->AddComponent<SwitchLook>();
    look->rim = b->gameObject()->GetComponent<eng::RoundedPanel>();
    // The on colours are taken from what Face has just set, so they follow the tone; the off
    // colours are the same greys for every tone.
    look->rimOn = look->rim->color;
    look->rimOff = Color::Hex(0x7d7a86);
    look->face = bt->Find("face")->gameObject()->GetComponent<eng::Image>();
    look->faceOn = look->face->sprite;
    const int faceSide = static_cast<int>(side);
    // The name needs only the side, since the grey does not depend on the tone:
    // "popup/face_off_200" for a side of 200.
    look->faceOff = UISprites::Gradient("popup/face_off_" + std::to_string(faceSide), faceSide, faceSide,
                                        side / 2, Color::Hex(0xc9c6d0), Color::Hex(0x9895a3));
    GameObject* holder = UIBuild::Element("iconHolder", bt, {0.5f, 0.5f}, {256, 256});
    // The scale is fixed, so the picture shows at 128 whatever the side, unlike RoundButton's
    // icon, which is 0.56 of it.
    holder->transform()->SetLocalScale({0.5f, 0.5f, 1});
    look->icon = UIBuild::Picture("icon", holder->transform(), picture, {256, 256});
    GameObject* badge =
        UIBuild::Element("state", bt, {1, 0}, {kBadge, kBadge}, {10, -10}); // on the rim at the lower right
    look->badge = UIBuild::Panel(badge, Color::White(), kBadge / 2, 4);
    look->badge->outlineWidth = 5;
    look->badge->outlineColor = Color::White();
    look->badge->raycastTarget = false;
    look->badgeOn = Color::Hex(0x2fb36b);
    look->badgeOff = Color::Hex(0x8a8796);
    look->mark =
        UIBuild::Picture("mark", badge->transform(), SwitchLook::kOnMark, {kBadge * 0.6f, kBadge * 0.6f});
    // A new switch starts as on; a caller whose setting is off has to call Show(false).
    look->Show(true);
    return look;
}

eng::Text* BodyText(Transform* parent, const std::string& name, const std::string& text, Vec2 position,
                    Vec2 size, float fontSize) {
    GameObject* strip = UIBuild::Element(name, parent, {0.5f, 0.5f}, size, position);
    eng::Text* t = UIBuild::Label(strip->transform(), "Text", text, fontSize, kInk);
    // Lets long text break within the strip's width instead of running on in one line.
    t->wrap = true;
    return t;
}
} // namespace PopupLook
