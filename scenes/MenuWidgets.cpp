#include "scenes/MenuWidgets.h"

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"
#include "scenes/PlayHud.h"
#include "ui/SafeArea.h"
#include "ui/TalCanvasScaler.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace MenuWidgets {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;

const Color kInk = Color::Hex(0x4a2c17);
const Color kCream = Color::Hex(0xfff8ea);

namespace Colors {
const Color greenTop = Color::Hex(0x8fe06a), greenBottom = Color::Hex(0x35a23a);
const Color orangeTop = Color::Hex(0xffc25c), orangeBottom = Color::Hex(0xef7a1a);
const Color blueTop = Color::Hex(0x7ad3ff), blueBottom = Color::Hex(0x2f8fdc);
const Color redTop = Color::Hex(0xff8a7a), redBottom = Color::Hex(0xdc3d3d);
const Color purpleTop = Color::Hex(0xc39bff), purpleBottom = Color::Hex(0x7b4fe0);
} // namespace Colors

namespace {
void AddPopView(GameObject* go) {
    go->AddComponent<eng::CanvasGroup>();
    auto* v = go->AddComponent<TalUIView>();
    v->UseShowBehavior = true;
    v->ShowBehavior.uIAnimationData = eng::UIAnimationData::Load("PopIn");
    v->UseHideBehavior = true;
    v->HideBehavior.uIAnimationData = eng::UIAnimationData::Load("PopOut");
}
} // namespace

Transform* CanvasRoot() {
    GameObject* canvas = eng::UI::CreateCanvas("Canvas");
    canvas->AddComponent<TalCanvasScaler>();
    GameObject* safe = eng::UI::CreateElement("SafeArea", canvas->transform());
    safe->GetComponent<eng::RectTransform>()->StretchToParent();
    safe->AddComponent<SafeArea>();
    return safe->transform();
}

GameObject* LockGroup(Transform* parent) {
    GameObject* lock = eng::UI::CreateElement("lockGroup", parent);
    lock->GetComponent<eng::RectTransform>()->StretchToParent(-4000);
    lock->AddComponent<eng::Image>()->color = Color::Clear();
    lock->SetActive(false);
    return lock;
}

PopupParts PopupFrame(Transform* parent, const std::string& name, const std::string& title, Vec2 size) {
    PopupParts parts;
    parts.root = eng::UI::CreateElement(name, parent);
    parts.root->GetComponent<eng::RectTransform>()->StretchToParent();
    // The dim also keeps touches away from the screen behind.
    GameObject* dim = eng::UI::CreateElement("Dim", parts.root->transform());
    dim->GetComponent<eng::RectTransform>()->StretchToParent(-4000);
    dim->AddComponent<eng::Image>()->color = Color::Hex(0x1b1020, 0.6f);

    parts.panel = PlayHud::Element("popup", parts.root->transform(), {0.5f, 0.5f}, size);
    AddPopView(parts.panel);
    auto* face = PlayHud::Panel(parts.panel, kCream, 64, 30);
    face->outlineWidth = 10;
    face->outlineColor = Color::Hex(0xf0c987);
    parts.body = parts.panel->transform();

    // The ribbon title across the panel's top edge.
    GameObject* ribbon = PlayHud::Element("Title", parts.body, {0.5f, 1}, {size.x * 0.72f, 140}, {0, 64});
    auto* rp = PlayHud::Panel(ribbon, Color::Hex(0xef7a1a), 70, 12);
    rp->outlineWidth = 8;
    rp->outlineColor = Color::White();
    rp->raycastTarget = false;
    PlayHud::Label(ribbon->transform(), "Text", title, 72, Color::White(), 4);

    parts.btnClose = PlayHud::IconButton("btnClose", parts.body, {1, 1}, {40, 40}, 130, Colors::redTop,
                                         Colors::redBottom, "Sprite/ui/close");
    parts.lockGroup = LockGroup(parts.root->transform());
    return parts;
}

TalUIButton* PillButton(Transform* parent, const std::string& name, const std::string& label, Vec2 position,
                        Vec2 size, Color top, Color bottom, const std::string& icon, Vec2 anchor) {
    GameObject* go = PlayHud::Element(name, parent, anchor, size, position);
    const float radius = size.y * 0.5f;
    auto* shadow = PlayHud::Panel(go, bottom, radius, 14);
    shadow->outlineWidth = 6;
    shadow->outlineColor = Color::White();
    eng::Image* faceImg =
        PlayHud::Picture("face", go->transform(),
                         PlayHud::GradientSprite("menu/pill_" + name, static_cast<int>(size.x),
                                                 static_cast<int>(size.y), radius - 6, top, bottom),
                         {size.x - 12, size.y - 12});
    faceImg->preserveAspect = false;
    GameObject* textHolder = PlayHud::Element("Label", go->transform(), {0.5f, 0.5f}, size);
    if (!icon.empty()) {
        const float side = size.y * 0.62f;
        PlayHud::Picture("icon", go->transform(), icon, {side, side}, {-size.x * 0.5f + side * 0.5f + 34, 0});
        textHolder->GetComponent<eng::RectTransform>()->anchoredPosition = {side * 0.45f, 0};
    }
    PlayHud::Label(textHolder->transform(), "Text", label, size.y * 0.42f, Color::White(), 3);
    go->AddComponent<eng::Button>();
    auto* b = go->AddComponent<TalUIButton>();
    b->UseOnPointerClick = true;
    b->OnPointerClick_TalUIButtonBehavior.uiAnimationData = eng::UIAnimationData::Load("ScalePunchPress");
    PlayHud::AddView(go);
    return b;
}

eng::Text* Paragraph(Transform* parent, const std::string& name, const std::string& text, Vec2 position,
                     Vec2 size, float fontSize, Color color) {
    GameObject* holder = PlayHud::Element(name, parent, {0.5f, 0.5f}, size, position);
    eng::Text* t = PlayHud::Label(holder->transform(), "Text", text, fontSize, color);
    t->wrap = true;
    return t;
}

} // namespace MenuWidgets
