// Scene content only: the settings, rating and level list popups; behaviour lives in menu/.
#include "scenes/MenuPopups.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "menu/BasicGridAdapter.h"
#include "menu/ItemLevel.h"
#include "menu/LevelPopup.h"
#include "menu/RatePopup.h"
#include "menu/SettingPopup.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PlayHud.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using namespace MenuWidgets;

// A round switch with its caption under it; the icon sits in a half-size holder, so an icon set to
// its picture's native 256 units shows at 128.
TalUIButton* Switch(Transform* parent, const std::string& name, const std::string& caption, Vec2 position,
                    Color top, Color bottom, eng::Image** icon) {
    TalUIButton* b = PlayHud::IconButton(name, parent, {0.5f, 0.5f}, position, 200, top, bottom, "");
    Transform* bt = b->transform();
    if (Transform* blank = bt->Find("icon")) blank->gameObject()->SetActive(false);
    GameObject* holder = PlayHud::Element("iconHolder", bt, {0.5f, 0.5f}, {256, 256});
    holder->transform()->SetLocalScale({0.5f, 0.5f, 1});
    *icon = PlayHud::Picture("icon", holder->transform(), "", {256, 256});
    GameObject* cap =
        PlayHud::Element("Caption", parent, {0.5f, 0.5f}, {330, 70}, {position.x, position.y - 150});
    PlayHud::Label(cap->transform(), "Text", caption, 46, kInk);
    return b;
}
} // namespace

SettingPopup* BuildSettingPopup(Transform* parent) {
    PopupParts parts = PopupFrame(parent, "SettingPopup", "Settings", {880, 1320});
    auto* sp = parts.root->AddComponent<SettingPopup>();
    sp->popup = parts.panel;
    sp->btnClose = parts.btnClose;
    sp->lockGroup = parts.lockGroup;
    Transform* body = parts.body;
    sp->sprite_SoundOn = "Sprite/ui/sound_on";
    sp->sprite_SoundOff = "Sprite/ui/sound_off";
    sp->sprite_MusicOn = "Sprite/ui/music_on";
    sp->sprite_MusicOff = "Sprite/ui/music_off";
    sp->sprite_ThemeFruits = "Sprite/fruits/1";
    sp->sprite_ThemeClear = "Sprite/test/1";

    sp->btnSound =
        Switch(body, "btnSound", "Sound", {-200, 360}, Colors::blueTop, Colors::blueBottom, &sp->icon_Sound);
    sp->btnMusic = Switch(body, "btnMusic", "Music", {200, 360}, Colors::purpleTop, Colors::purpleBottom,
                          &sp->icon_Music);
    sp->btnTheme = Switch(body, "btnTheme", "Clear pictures", {-200, 20}, Colors::greenTop,
                          Colors::greenBottom, &sp->icon_Theme);
    sp->btnPrivacy =
        PillButton(body, "btnPrivacy", "Privacy", {200, 20}, {300, 130}, Colors::blueTop, Colors::blueBottom);

    sp->btnRate = PillButton(body, "btnRate", "Rate us", {0, -270}, {640, 150}, Colors::orangeTop,
                             Colors::orangeBottom, "Sprite/ui/star");
    sp->btnReset = PillButton(body, "btnReset", "Reset progress", {0, -460}, {640, 130}, Colors::redTop,
                              Colors::redBottom, "Sprite/ui/retry");

    // The confirmation, over the panel.
    GameObject* confirm = PlayHud::Element("resetConfirm", parts.root->transform(), {0.5f, 0.5f}, {820, 640});
    confirm->AddComponent<eng::CanvasGroup>();
    {
        auto* v = confirm->AddComponent<TalUIView>();
        v->UseShowBehavior = true;
        v->ShowBehavior.uIAnimationData = eng::UIAnimationData::Load("PopIn");
        v->UseHideBehavior = true;
        v->HideBehavior.uIAnimationData = eng::UIAnimationData::Load("PopOut");
    }
    GameObject* shade = PlayHud::Element("Dim", confirm->transform(), {0.5f, 0.5f}, {6000, 6000});
    shade->AddComponent<eng::Image>()->color = Color::Hex(0x1b1020, 0.45f);
    GameObject* card = PlayHud::Element("Card", confirm->transform(), {0.5f, 0.5f}, {820, 640});
    auto* cp = PlayHud::Panel(card, kCream, 56, 30);
    cp->outlineWidth = 10;
    cp->outlineColor = Color::Hex(0xdc3d3d);
    Paragraph(card->transform(), "Title", "Reset progress?", {0, 210}, {740, 100}, 70, Color::Hex(0xc23030));
    Paragraph(
        card->transform(), "Text",
        "Levels, stars, coins and power-ups start again from the beginning. Your old save is kept aside.",
        {0, 40}, {700, 220}, 44, kInk);
    sp->btnResetNo = PillButton(card->transform(), "btnResetNo", "Cancel", {-190, -190}, {330, 130},
                                Colors::greenTop, Colors::greenBottom);
    sp->btnResetYes = PillButton(card->transform(), "btnResetYes", "Reset", {190, -190}, {330, 130},
                                 Colors::redTop, Colors::redBottom);
    sp->resetConfirm = confirm;
    confirm->SetActive(false);
    parts.lockGroup->transform()->SetAsLastSibling();
    return sp;
}

RatePopup* BuildRatePopup(Transform* parent) {
    PopupParts parts = PopupFrame(parent, "RatePopup", "Rate us", {860, 900});
    auto* rp = parts.root->AddComponent<RatePopup>();
    rp->popup = parts.panel;
    rp->btnClose = parts.btnClose;
    rp->lockGroup = parts.lockGroup;
    Transform* body = parts.body;
    Paragraph(body, "Question", "Enjoying Tiletrio?", {0, 250}, {760, 110}, 72, kInk);
    GameObject* stars = PlayHud::Element("Stars", body, {0.5f, 0.5f}, {760, 150}, {0, 90});
    for (int i = 0; i < 5; ++i)
        PlayHud::Picture("star" + std::to_string(i + 1), stars->transform(), "Sprite/ui/star", {130, 130},
                         {(i - 2) * 145.0f, i == 2 ? 14.0f : 0.0f});
    Paragraph(body, "Text", "Give us five stars in the store. It helps us make more levels!", {0, -70},
              {720, 160}, 44, kInk);
    rp->btnLike = PillButton(body, "btnLike", "Rate", {0, -270}, {520, 160}, Colors::greenTop,
                             Colors::greenBottom, "Sprite/ui/heart");
    parts.lockGroup->transform()->SetAsLastSibling();
    return rp;
}

namespace {
const Vec2 kCell{200, 230};

// One level cell: the root is placed by the grid; "itemLevelView" carries the drawing and the button.
GameObject* BuildLevelCell(Transform* content) {
    eng::ConstructionScope scope;
    GameObject* cell = eng::UI::CreateElement("Cell", content);
    cell->GetComponent<eng::RectTransform>()->sizeDelta = kCell;
    GameObject* view = eng::UI::CreateElement(ITEM_LEVEL_VIEW, cell->transform());
    view->GetComponent<eng::RectTransform>()->StretchToParent();
    auto* item = view->AddComponent<ItemLevel>();
    item->sprite_BG = PlayHud::GradientSprite("menu/level_open", 200, 230, 40, Color::Hex(0xffe7a8),
                                              Color::Hex(0xf7b84b), 6, Color::White());
    item->sprite_CurrentBG = PlayHud::GradientSprite("menu/level_current", 200, 230, 40, Color::Hex(0x9be870),
                                                     Color::Hex(0x38a63c), 6, Color::White());
    item->sprite_LockBG = PlayHud::GradientSprite("menu/level_locked", 200, 230, 40, Color::Hex(0xd9d2ca),
                                                  Color::Hex(0xa89e94), 6, Color::Hex(0xf4efe9));
    item->spriteStar_On = "Sprite/ui/star";
    item->spriteStar_Off = "Sprite/ui/star_empty";
    auto* bg = view->AddComponent<eng::Image>();
    bg->sprite = item->sprite_BG;
    item->BG = bg;
    view->AddComponent<eng::Button>();
    auto* b = view->AddComponent<TalUIButton>();
    b->UseOnPointerClick = true;
    b->OnPointerClick_TalUIButtonBehavior.uiAnimationData = eng::UIAnimationData::Load("ScalePunchPress");
    item->btnLevel = b;
    GameObject* num = PlayHud::Element("txtLevel", view->transform(), {0.5f, 0.5f}, {190, 110}, {0, 24});
    item->txtLevel = PlayHud::Label(num->transform(), "Text", "1", 76, Color::White(), 4);
    GameObject* starRow = PlayHud::Element("Stars", view->transform(), {0.5f, 0.5f}, {190, 60}, {0, -66});
    for (int i = 0; i < 3; ++i)
        item->listStars.push_back(PlayHud::Picture("star" + std::to_string(i + 1), starRow->transform(),
                                                   item->spriteStar_Off, {58, 58},
                                                   {(i - 1) * 56.0f, i == 1 ? 8.0f : 0.0f}));
    item->iconLock = PlayHud::Picture("iconLock", view->transform(), "Sprite/ui/lock", {110, 110}, {0, 22});
    return cell;
}
} // namespace

LevelPopup* BuildLevelPopup(Transform* parent) {
    PopupParts parts = PopupFrame(parent, "LevelPopup", "Levels", {1000, 1640});
    auto* lp = parts.root->AddComponent<LevelPopup>();
    lp->popup = parts.panel;
    lp->btnClose = parts.btnClose;
    lp->lockGroup = parts.lockGroup;
    Transform* body = parts.body;

    // The stars earned, in a pill under the title.
    GameObject* count = PlayHud::Element("StarCount", body, {0.5f, 1}, {400, 96}, {0, -110});
    auto* cp = PlayHud::Panel(count, Color::Hex(0x5b3a22), 48, 6);
    cp->raycastTarget = false;
    PlayHud::Picture("star", count->transform(), "Sprite/ui/star", {80, 80}, {-140, 2});
    GameObject* countText =
        PlayHud::Element("txtCounStar", count->transform(), {0.5f, 0.5f}, {300, 96}, {30, 0});
    lp->txtCounStar = PlayHud::Label(countText->transform(), "Text", "0/3000", 54, Color::White());

    // The grid: four columns in a clipped, scrolling viewport.
    GameObject* viewport = PlayHud::Element("Grid", body, {0.5f, 0.5f}, {920, 1360}, {0, -100});
    auto* well = PlayHud::Panel(viewport, Color::Hex(0xf3e2c4), 40, 0);
    well->raycastTarget = true;
    GameObject* content = eng::UI::CreateElement("Content", viewport->transform());
    auto* crt = content->GetComponent<eng::RectTransform>();
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 1360};
    auto* scroll = viewport->AddComponent<eng::ScrollRect>();
    scroll->content = crt->ref<eng::RectTransform>();
    auto* grid = viewport->AddComponent<eng::RecyclingGrid>();
    grid->columns = 4;
    grid->cellSize = kCell;
    grid->spacing = {22, 22};
    grid->paddingTop = 26;
    grid->paddingBottom = 26;
    grid->createCell = [](Transform* c) { return BuildLevelCell(c); };
    viewport->AddComponent<BasicGridAdapter>();
    parts.lockGroup->transform()->SetAsLastSibling();
    return lp;
}
