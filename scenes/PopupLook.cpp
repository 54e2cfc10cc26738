/*
 * Builds the shared pieces of a popup from the PlayHud primitives: a dimmed root, a touch-blocking
 * layer, a titled card, and buttons in three shapes. The button builders run in one order: place
 * an element, paint it with Face, add the icon or label, then pass it to MakeButton for click
 * handling. Cards and buttons both end in AddPopView, so they share the same show and hide
 * animations. Nothing is kept here between calls; callers hold the returned objects and the
 * optional out-pointers.
 */
#include "scenes/PopupLook.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"
#include "scenes/PlayHud.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace PopupLook {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;

// Each palette is the gradient's top colour, then its bottom one; Face also uses the bottom colour
// for the panel behind the gradient.
const Colors kGreen{Color::Hex(0x8fe36a), Color::Hex(0x35a53a)};
const Colors kBlue{Color::Hex(0x7ad3ff), Color::Hex(0x2f7fdc)};
const Colors kOrange{Color::Hex(0xffc35c), Color::Hex(0xe8771c)};
const Colors kRed{Color::Hex(0xff7b7b), Color::Hex(0xd8343a)};
const Colors kPurple{Color::Hex(0xc59bff), Color::Hex(0x7a4fe0)};
const Color kInk = Color::Hex(0x5a3414);

namespace {
const Color kCream = Color::Hex(0xfff6e4);

// Packs a colour as 0xRRGGBB and drops alpha. The cast truncates, so adding 0.5 rounds to the
// nearest byte; channels must lie in 0 to 1, as nothing clamps them and a larger value would spill
// into its neighbour.
unsigned HexOf(Color c) {
    auto byte = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// A face sprite per colour and size, so each button keeps its own gradient proportions.
std::string FaceSprite(Colors c, Vec2 size) {
    // The sprite is made at half the button's size: a green 300 by 130 button gives
    // "popup/face_9429866_150x65", with the top colour in decimal and a corner radius of 65 * 0.42
    // = 27.3.
    const int w = static_cast<int>(size.x / 2), h = static_cast<int>(size.y / 2);
    const std::string name =
        "popup/face_" + std::to_string(HexOf(c.top)) + "_" + std::to_string(w) + "x" + std::to_string(h);
    const float radius = std::min(w, h) * 0.42f;
    return PlayHud::GradientSprite(name, w, h, radius, c.top, c.bottom);
}

TalUIButton* MakeButton(GameObject* go) {
    go->AddComponent<eng::Button>();
    auto* b = go->AddComponent<TalUIButton>();
    b->UseOnPointerClick = true;
    b->OnPointerClick_TalUIButtonBehavior.uiAnimationData = eng::UIAnimationData::Load("ScalePunchPress");
    AddPopView(go);
    return b;
}

// The button's body: a white-rimmed shadow panel with the gradient face on top.
void Face(GameObject* go, Colors colors, Vec2 size, float radius) {
    auto* rim = PlayHud::Panel(go, colors.bottom, radius, 14);
    rim->outlineWidth = 6;
    rim->outlineColor = Color::White();
    eng::Image* face =
        PlayHud::Picture("face", go->transform(), FaceSprite(colors, size), {size.x - 12, size.y - 12});
    // The sprite has the full button's proportions but is drawn 12 units smaller both ways, so it
    // must stretch to leave an even 6 units of rim on each side.
    face->preserveAspect = false;
}
} // namespace

GameObject* Root(const std::string& name, Transform* parent) {
    GameObject* root = eng::UI::CreateElement(name, parent);
    root->GetComponent<eng::RectTransform>()->StretchToParent();
    GameObject* dim = eng::UI::CreateElement("Dim", root->transform());
    dim->GetComponent<eng::RectTransform>()->StretchToParent(-400);
    dim->AddComponent<eng::Image>()->color = Color::Hex(0x10091f, 0.66f);
    return root;
}

// Starts inactive, so it blocks nothing until the caller activates it. The clear image is there to
// catch touches. Later siblings draw on top, so create it after the content it has to cover.
GameObject* LockGroup(Transform* root) {
    GameObject* lock = eng::UI::CreateElement("lockGroup", root);
    lock->GetComponent<eng::RectTransform>()->StretchToParent(-400);
    lock->AddComponent<eng::Image>()->color = Color::Clear();
    lock->SetActive(false);
    return lock;
}

TalUIView* AddPopView(GameObject* go) {
    go->AddComponent<eng::CanvasGroup>();
    auto* v = go->AddComponent<TalUIView>();
    v->UseShowBehavior = true;
    v->ShowBehavior.uIAnimationData = eng::UIAnimationData::Load("PopIn");
    v->UseHideBehavior = true;
    v->HideBehavior.uIAnimationData = eng::UIAnimationData::Load("PopOut");
    return v;
}

// The band's top edge sits 10 units above the card and its other 140 units hang inside, so content
// should start below that. The title pointer may be null.
TalUIView* Card(const std::string& name, Transform* parent, Vec2 size, Vec2 position,
                const std::string& titleText, eng::Text** title) {
    GameObject* card = PlayHud::Element(name, parent, {0.5f, 0.5f}, size, position);
    auto* body = PlayHud::Panel(card, kCream, 64, 30);
    body->outlineWidth = 10;
    body->outlineColor = Color::Hex(0xffffff);
    body->shadowOffset = {0, -16};
    // The title band stands over the card's top edge.
    GameObject* band =
        PlayHud::Element("TitleBand", card->transform(), {0.5f, 1}, {size.x * 0.78f, 150}, {0, 10});
    auto* bp = PlayHud::Panel(band, Color::Hex(0xf2684a), 60, 12);
    bp->outlineWidth = 8;
    bp->outlineColor = Color::White();
    bp->raycastTarget = false;
    eng::Text* t = PlayHud::Label(band->transform(), "txtTitle", titleText, 76, Color::White(), 4);
    if (title) *title = t;
    return AddPopView(card);
}

// With an icon, the label moves right and narrows to clear it. At 600 by 200 the icon is 144 wide
// and spans -266 to -122 from the centre; the label is 366 wide at x 82, spanning -101 to 265.
// Without an icon the label is centred and iconImage is left unwritten, so callers should
// initialise that pointer.
TalUIButton* BigButton(const std::string& name, Transform* parent, Vec2 size, Vec2 position, Colors colors,
                       const std::string& icon, const std::string& text, eng::Text** label,
                       eng::Image** iconImage) {
    GameObject* go = PlayHud::Element(name, parent, {0.5f, 0.5f}, size, position);
    Face(go, colors, size, size.y * 0.42f);
    const float iconSide = size.y * 0.72f;
    float textX = 0, textW = size.x - 40;
    if (!icon.empty()) {
        eng::Image* img = PlayHud::Picture("icon", go->transform(), icon, {iconSide, iconSide},
                                           {-size.x / 2 + iconSide / 2 + 34, 4});
        if (iconImage) *iconImage = img;
        textX = iconSide / 2 + 10;
        textW = size.x - iconSide - 90;
    }
    eng::Text* t = Line(go->transform(), "txtLabel", text, {textW, size.y}, {textX, 4}, size.y * 0.42f,
                        Color::White(), 4);
    if (label) *label = t;
    return MakeButton(go);
}

// Unlike BigButton, this makes the icon image even for an empty icon name, so a non-null iconImage
// is set on each call.
TalUIButton* RoundButton(const std::string& name, Transform* parent, float side, Vec2 position, Colors colors,
                         const std::string& icon, eng::Image** iconImage) {
    GameObject* go = PlayHud::Element(name, parent, {0.5f, 0.5f}, {side, side}, position);
    Face(go, colors, {side, side}, side * 0.3f);
    eng::Image* img = PlayHud::Picture("icon", go->transform(), icon, {side * 0.62f, side * 0.62f});
    if (iconImage) *iconImage = img;
    return MakeButton(go);
}

TalUIButton* CornerClose(Transform* card) {
    GameObject* go = PlayHud::Element("btnClose", card, {1, 1}, {130, 130}, {-20, -20});
    // A radius of 65 is half the 130 side, which makes the rim a circle.
    Face(go, kRed, {130, 130}, 65);
    PlayHud::Picture("icon", go->transform(), "Sprite/ui/close", {70, 70});
    return MakeButton(go);
}

eng::Text* Line(Transform* parent, const std::string& name, const std::string& text, Vec2 size, Vec2 position,
                float fontSize, Color color, float outline) {
    GameObject* go = PlayHud::Element(name, parent, {0.5f, 0.5f}, size, position);
    auto* t = go->AddComponent<eng::Text>();
    t->text = text;
    t->font = PlayHud::kFont;
    t->fontSize = fontSize;
    t->color = color;
    t->outline = outline;
    // Text takes no touches, so a press on a label reaches the button behind it.
    t->raycastTarget = false;
    return t;
}
} // namespace PopupLook
