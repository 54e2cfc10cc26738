/*
 * Assembles the play screen's controls from small helpers that mostly forward to the shared UI
 * builders, so screens using them get the same look. Nothing here runs the game: each builder
 * creates objects, sets their starting state and hands back or stores the pointers that the
 * behaviour classes use later. The item row builds on the icon button and finds its parts again by
 * child name, so those names are part of the contract. Creation order matters as well, because
 * later siblings are drawn over earlier ones.
 */
#include "scenes/PlayHud.h"

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"
#include "menu/CoinGroup.h"
#include "menu/SoundManager.h"
#include "play/ButtonItemLockManager.h"
#include "play/GamePlayManager.h"
#include "play/StarGroup.h"
#include "ui/GradientSprite.h"
#include "ui/KeyShortcut.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"
#include "ui/UIBuild.h"

namespace PlayHud {
const char* const kFont = UIBuild::kFont;

namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;

// A small round badge at the button's top right; its label is on the same object, so showing or
// hiding the label shows or hides the whole badge.
eng::Text* Badge(Transform* button, const std::string& name, Color color, const std::string& text) {
    // Anchored to the parent's top right corner and pushed 14 units beyond it, so the badge
    // overhangs the button and hides less of the icon.
    GameObject* badge = Element(name, button, {1, 1}, {84, 84}, {14, 14});
    auto* p = Panel(badge, color, 42, 6);
    p->outlineWidth = 5;
    p->outlineColor = Color::White();
    p->raycastTarget = false;
    auto* t = badge->AddComponent<eng::Text>();
    t->text = text;
    t->font = kFont;
    t->fontSize = 50;
    t->color = Color::White();
    t->raycastTarget = false;
    return t;
}
} // namespace

eng::RoundedPanel* Panel(GameObject* go, Color color, float radius, float shadow) {
    return UIBuild::Panel(go, color, radius, shadow);
}

std::string GradientSprite(const std::string& name, int w, int h, float radius, Color top, Color bottom,
                           float outline, Color outlineColor) {
    return UISprites::Gradient(name, w, h, radius, top, bottom, outline, outlineColor);
}

eng::Text* Label(Transform* parent, const std::string& name, const std::string& text, float size, Color color,
                 float outline) {
    return UIBuild::Label(parent, name, text, size, color, outline);
}

GameObject* Element(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 position) {
    return UIBuild::Element(name, parent, anchor, size, position);
}

eng::Image* Picture(const std::string& name, Transform* parent, const std::string& sprite, Vec2 size,
                    Vec2 position) {
    return UIBuild::Picture(name, parent, sprite, size, position);
}

// Call it once per element: each call adds another group and view. IconButton has already done it
// for the button it returns.
void AddView(GameObject* element) {
    element->AddComponent<eng::CanvasGroup>();
    auto* v = element->AddComponent<TalUIView>();
    v->UseShowBehavior = true;
    v->ShowBehavior.uIAnimationData = eng::UIAnimationData::Load("PopIn");
}

TalUIButton* IconButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position, float side,
                        Color face, Color faceBottom, const std::string& icon) {
    GameObject* go = Element(name, parent, anchor, {side, side}, position);
    // The shadow and outline come from a panel; the face itself is a gradient picture on top.
    auto* shadow = Panel(go, faceBottom, side * 0.28f, 16);
    shadow->outlineWidth = 6;
    shadow->outlineColor = Color::White();
    // The gradient is made once per name, so buttons sharing a name also share the first one's
    // colours; give a differently coloured button its own name. The face is 12 smaller than the
    // button, leaving the panel's 6 unit outline visible on every side: 198 for a side of 210.
    eng::Image* faceImg =
        Picture("face", go->transform(), GradientSprite("play/face_" + name, 200, 200, 52, face, faceBottom),
                {side - 12, side - 12});
    faceImg->preserveAspect = false;
    Picture("icon", go->transform(), icon, {side * 0.62f, side * 0.62f});
    go->AddComponent<eng::Button>();
    auto* b = go->AddComponent<TalUIButton>();
    b->UseOnPointerClick = true;
    b->OnPointerClick_TalUIButtonBehavior.uiAnimationData = eng::UIAnimationData::Load("ScalePunchPress");
    AddView(go);
    return b;
}

eng::Text* LevelLabel(Transform* parent) {
    // Left of centre: the coin pill stands right of it, between the pause and wheel buttons.
    GameObject* go = Element("txtLevel", parent, {0.5f, 1}, {330, 104}, {-170, -44});
    auto* p = Panel(go, Color::Hex(0x3b2a63, 0.82f), 52, 12);
    p->outlineWidth = 5;
    p->outlineColor = Color::Hex(0xffffff, 0.85f);
    p->raycastTarget = false;
    // The caller gets this inner text to update, while the view sits on the pill, so the
    // background and the text pop in together. The 1 only fills the label until a real level is
    // set.
    eng::Text* t = Label(go->transform(), "Text", eng::Lang::Format("Level: %d", {1}), 56, Color::White());
    AddView(go);
    return t;
}

CoinGroup* CoinPill(Transform* parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position) {
    GameObject* go = Element(name, parent, anchor, size, position);
    auto* pill = Panel(go, Color::Hex(0x5b3a22, 0.9f), size.y / 2, 10);
    pill->outlineWidth = 5;
    pill->outlineColor = Color::Hex(0xffe2a6);
    pill->raycastTarget = false;
    auto* coins = go->AddComponent<CoinGroup>();
    // The coin is a little taller than the pill. For a size of 230 x 68 it is 74.8 wide and
    // centred at -83.6, so it sticks out about 6 units past the left end.
    const float icon = size.y * 1.1f;
    Picture("icon", go->transform(), "Sprite/ui/coin", {icon, icon}, {-size.x / 2 + icon * 0.42f, 2});
    // The number gets the width the coin leaves, less 10. At 230 x 68 that is 145.2, from about
    // -41 to 104, clear of the coin's edge at -46 and the pill's end at 115. The width must exceed
    // 1.1 times the height plus 10, or this box has no room.
    GameObject* num = Element("txtCoin", go->transform(), {0.5f, 0.5f}, {size.x - icon - 10, size.y - 8},
                              {icon * 0.42f, 0});
    coins->txtCoin = Label(num->transform(), "Text", "0", size.y * 0.56f, Color::White(), 3);
    return coins;
}

StarGroup* StarMeter(Transform* parent) {
    GameObject* go = Element("StarGroup", parent, {0.5f, 1}, {660, 120}, {0, -170});
    AddView(go);
    auto* stars = go->AddComponent<StarGroup>();
    // The track is 30 wider and 22 taller than the fill, so a brown rim of 15 at the ends and 11
    // above and below frames it.
    GameObject* track = Element("BarBG", go->transform(), {0.5f, 0.5f}, {StarGroup::BAR_WIDTH + 30, 58});
    auto* bg = Panel(track, Color::Hex(0x5b3a22), 29, 10);
    bg->outlineWidth = 5;
    bg->outlineColor = Color::Hex(0xfff3d6);
    bg->raycastTarget = false;
    eng::Image* fill =
        Picture("imgProgress", go->transform(),
                GradientSprite("play/star_fill", 573, 36, 18, Color::Hex(0xffe066), Color::Hex(0xf59f00)),
                {StarGroup::BAR_WIDTH, 36});
    // Lets the 573 pixel gradient stretch to exactly BAR_WIDTH, whatever that constant becomes.
    fill->preserveAspect = false;
    // A filled image is revealed from one side instead of being resized, so partial progress
    // doesn't squash the rounded end.
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    stars->imgProgress = fill;
    stars->spriteStar_Dark = "Sprite/ui/star_empty";
    // As wide as the fill and sharing its centre, so an x inside this holder marks the same point
    // on the bar. The stars are given no position and start at its middle, listed in the order 1
    // to 3.
    GameObject* holder = Element("Stars", go->transform(), {0.5f, 0.5f}, {StarGroup::BAR_WIDTH, 100});
    for (int i = 0; i < 3; ++i)
        stars->listStars.push_back(
            Picture("star" + std::to_string(i + 1), holder->transform(), "Sprite/ui/star", {104, 104}));
    return stars;
}

namespace {
struct ItemSpec {
    const char* name;
    const char* icon;
    const char* tutText;
    float x;
};

// A full-screen dimming overlay of a tutorial, with a line of text `textY` above the buttons' row.
GameObject* TutOverlay(Transform* parent, const std::string& name, const std::string& text, float textY) {
    GameObject* go = eng::UI::CreateElement(name, parent);
    // Reaches 4000 units past the parent, which is only the buttons' row, so the dimming covers
    // the whole screen. The image also takes touches, so while the overlay is active a tap doesn't
    // reach what lies under it.
    go->GetComponent<eng::RectTransform>()->StretchToParent(-4000);
    go->AddComponent<eng::Image>()->color = Color::Hex(0x000000, 0.62f);
    GameObject* line = Element("Text", go->transform(), {0.5f, 0.5f}, {800, 110}, {0, textY});
    auto* pill = Panel(line, Color::Hex(0x2a1a48, 0.92f), 60, 0);
    pill->outlineWidth = 5;
    pill->outlineColor = Color::Hex(0xffe27a);
    pill->raycastTarget = false;
    Label(line->transform(), "Label", text, 50, Color::White(), 4);
    go->SetActive(false);
    return go;
}
} // namespace

// Needs a valid gpm, and must run before BuildWayBar, which reads the parent of btnUndo to place
// its own bar on this row. The buttons therefore have to stay direct children of `parent`.
void ItemButtons(Transform* parent, GamePlayManager* gpm, float barAbove) {
    // Sibling 0 is the shelf; the buttons are siblings 1 to 3 (their tutorials lift them to the end).
    GameObject* shelf = eng::UI::CreateElement("Shelf", parent);
    shelf->GetComponent<eng::RectTransform>()->StretchToParent(0);
    auto* sp = Panel(shelf, Color::Hex(0xffffff, 0.35f), 70, 0);
    sp->raycastTarget = false;

    // The order undo, suggest, shuffle is shared by the colours, the loop's arrays and the index
    // assignments to gpm below; change them together.
    const ItemSpec specs[3] = {{"btnUndo", "Sprite/ui/undo", N_("Tap Undo to take a tile back!"), -300},
                               {"btnSuggest", "Sprite/ui/bulb", N_("Tap Hint to find a match!"), 0},
                               {"btnShuffle", "Sprite/ui/shuffle", N_("Tap Shuffle to mix the tiles!"), 300}};
    const Color faces[3][2] = {{Color::Hex(0x7ad3ff), Color::Hex(0x2f8fdc)},
                               {Color::Hex(0xffd66b), Color::Hex(0xf0a020)},
                               {Color::Hex(0xa8e67a), Color::Hex(0x4fb548)}};
    TalUIButton* buttons[3];
    eng::Text* counts[3];
    eng::Text* adds[3];
    GameObject* bgs[3];
    for (int i = 0; i < 3; ++i) {
        TalUIButton* b = IconButton(specs[i].name, parent, {0.5f, 0.5f}, {specs[i].x, 0}, 210, faces[i][0],
                                    faces[i][1], specs[i].icon);
        Transform* bt = b->transform();
        // Relies on IconButton naming its gradient "face", and the lookup below on "icon". The
        // results aren't checked, so renaming either child there would crash here.
        bgs[i] = bt->Find("face")->gameObject();
        auto* lock = b->gameObject()->AddComponent<ButtonItemLockManager>();
        lock->listObj_Opens.push_back(bt->Find("icon")->gameObject());
        // A holder for both badges lets the lock switch them as one object, leaving each badge's
        // own active state alone, so the choice between count and plus survives.
        GameObject* badges = eng::UI::CreateElement("Badges", bt);
        badges->GetComponent<eng::RectTransform>()->StretchToParent();
        counts[i] = Badge(badges->transform(), "txtCount", Color::Hex(0xe5484d), "0");
        adds[i] = Badge(badges->transform(), "txtAdd", Color::Hex(0x2fb36b), "+");
        // Both badges sit on the same corner, so only one should show at a time; the count is the
        // starting one.
        adds[i]->gameObject()->SetActive(false);
        lock->listObj_Opens.push_back(badges);
        // The padlock: the face greyed over, the lock on top.
        GameObject* padlock = eng::UI::CreateElement("Lock", bt);
        // The inset of 6 makes the grey cover exactly as large as the face, 198 in a 210 button,
        // so the white outline stays bright. The padlock starts hidden, which gives the button its
        // unlocked look.
        padlock->GetComponent<eng::RectTransform>()->StretchToParent(6);
        auto* dim = Panel(padlock, Color::Hex(0x55504a, 0.78f), 52, 0);
        dim->raycastTarget = false;
        Picture("lock", padlock->transform(), "Sprite/ui/lock", {120, 120});
        padlock->SetActive(false);
        lock->listObj_Locks.push_back(padlock);
        buttons[i] = b;
    }
    gpm->btnUndo = buttons[0];
    gpm->btnSuggest = buttons[1];
    gpm->btnShuffle = buttons[2];
    // U, H and S, or the pad's shoulders and Y, press them as a tap would (locks, prices, offers).
    KeyShortcut::Keys(gpm->btnUndo->gameObject(), 'u', eng::PadButton::LeftShoulder);
    KeyShortcut::Keys(gpm->btnSuggest->gameObject(), 'h', eng::PadButton::RightShoulder);
    KeyShortcut::Keys(gpm->btnShuffle->gameObject(), 's', eng::PadButton::Y);
    gpm->txtUndoCount = counts[0];
    gpm->txtSuggestCount = counts[1];
    gpm->txtShuffleCount = counts[2];
    gpm->txtUndoAdd = adds[0];
    gpm->txtSuggestAdd = adds[1];
    gpm->txtShuffleAdd = adds[2];
    gpm->objUndoBG = bgs[0];
    gpm->objSuggestBG = bgs[1];
    gpm->objShuffleBG = bgs[2];
    // The hint and shuffle guides start with play, before any tile can be taken: their line lies on
    // the empty slot bar, where it covers no tile of any board. The undo guide starts with a tile in
    // the bar, so its line stands above it.
    gpm->tut2Obj = TutOverlay(parent, "tut2Obj", specs[0].tutText, barAbove + 230);
    gpm->tut3Obj = TutOverlay(parent, "tut3Obj", specs[1].tutText, barAbove);
    gpm->tut4Obj = TutOverlay(parent, "tut4Obj", specs[2].tutText, barAbove);
}
} // namespace PlayHud
