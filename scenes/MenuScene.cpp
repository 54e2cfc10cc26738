// Scene content only: which objects "Menu" holds and where; behaviour lives in menu/.
#include "scenes/MenuScene.h"

#include "ads/AdManagers.h"

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/named_values.h"
#include "engine/scene.h"
#include "engine/ui/ui.h"
#include "menu/CoinGroup.h"
#include "menu/LevelPopup.h"
#include "menu/MenuManager.h"
#include "menu/RatePopup.h"
#include "menu/SettingPopup.h"
#include "rewards/StarChestButton.h"
#include "scenes/DailyPopups.h"
#include "scenes/FlowScenes.h"
#include "scenes/MenuPopups.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PlayHud.h"
#include "scenes/RewardPopups.h"
#include "ui/KeyFocus.h"
#include "ui/LateFilesWait.h"
#include "ui/NotificationPopup.h"
#include "ui/PopupLook.h"
#include "ui/SaveWarning.h"
#include "ui/TalUIButton.h"
#include "ui/UIBuild.h"

namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using Tone = PopupLook::Tone;

// Height of the row of round buttons above the bottom of the screen (reference units).
constexpr float kRowY = 300;

// A big rounded square button of the bottom row, in the play screen's button style.
TalUIButton* Tile(const std::string& name, Transform* root, float x, Color top, Color bottom,
                  const std::string& icon) {
    return PlayHud::IconButton(name, root, {0.5f, 0}, {x, kRowY}, 220, top, bottom, icon);
}

// A caption under a round button.
void Caption(Transform* parent, const std::string& text, Vec2 position) {
    // Room above and below the line, so a larger text has somewhere to grow; no wider than the row's
    // step (250), so a long caption shrinks before it meets its neighbour's.
    GameObject* cap =
        PlayHud::Element("Caption", parent, {0.5f, 0}, {240, 96}, {position.x, position.y - 13});
    PlayHud::Label(cap->transform(), "Text", text, 50, Color::White(), 5);
}

Menu_CoinGroup* BuildCoinGroup(Transform* root) {
    GameObject* go = PlayHud::Element("coinGroup", root, {1, 1}, {400, 120}, {-36, -50});
    auto* pill = PlayHud::Panel(go, Color::Hex(0x5b3a22, 0.9f), 60, 10);
    pill->outlineWidth = 6;
    pill->outlineColor = Color::Hex(0xffe2a6);
    pill->raycastTarget = false;
    PlayHud::AddView(go);
    auto* coins = go->AddComponent<Menu_CoinGroup>();
    PlayHud::Picture("icon", go->transform(), "Sprite/ui/coin", {124, 124}, {-150, 4});
    // Between the coin (its right edge at -88) and the "+" (its left edge at 92), a little clear of both:
    // a long balance shrinks to this box.
    GameObject* num = PlayHud::Element("txtCoin", go->transform(), {0.5f, 0.5f}, {164, 110}, {2, 0});
    coins->txtCoin = PlayHud::Label(num->transform(), "Text", "0", 62, Color::White(), 3);
    coins->btnAddCoin = PopupLook::RoundButton(go->transform(), "btnAddCoin", {1, 0.5f}, {-8, 0}, 100,
                                               Tone::Green, "Sprite/ui/plus");
    return coins;
}

// The chest button's own component draws the count on a fill bar under the chest.
void BuildChestButton(MenuManager* menu, TalUIButton* btnChest) {
    Transform* chest = btnChest->transform();
    GameObject* bar = PlayHud::Element("ChestProgress", chest, {0.5f, 0}, {220, 48}, {0, -34});
    auto* track = PlayHud::Panel(bar, Color::Hex(0x5b3a22), 24, 6);
    track->outlineWidth = 4;
    track->outlineColor = Color::Hex(0xfff3d6);
    track->raycastTarget = false;
    eng::Image* fill = PlayHud::Picture(
        "imgProgress", bar->transform(),
        PlayHud::GradientSprite("menu/chest_fill", 204, 32, 16, Color::Hex(0xffe066), Color::Hex(0xf59f00)),
        {204, 32});
    fill->preserveAspect = false;
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    auto* button = btnChest->gameObject()->AddComponent<StarChestButton>();
    button->btnChest = btnChest;
    button->imgChest = fill;
    button->txtChest = PlayHud::Label(bar->transform(), "txtChestProgress", "0/15", 34, Color::White(), 3);
    menu->chestIdleAnimation = [button] { button->SetAnimation(); };
}

void BuildPlayButton(MenuManager* menu, Transform* root) {
    menu->btnPlay = PopupLook::BigButton(root, "btnPlay", {0, -150}, Tone::Green, "Sprite/ui/play",
                                         N_("Play"), {700, 270});
    Transform* bt = menu->btnPlay->transform();
    if (auto* label = bt->Find("label")) {
        auto* rt = label->gameObject()->GetComponent<eng::RectTransform>();
        rt->anchoredPosition.y = 36;
        if (auto* t = label->gameObject()->GetComponentInChildren<eng::Text>()) t->fontSize = 118;
    }
    GameObject* level = PlayHud::Element("txtLevel", bt, {0.5f, 0.5f}, {460, 80}, {60, -72});
    menu->txtLevel = PlayHud::Label(level->transform(), "Text", eng::Lang::Format("Level:%d", {1}), 58,
                                    Color::Hex(0xfffbe0), 3);
}

// The daily challenge's tile in the bottom row, with the running streak on a flame badge on its corner.
void BuildDailyButton(MenuManager* menu, Transform* root) {
    menu->btnDaily =
        Tile("btnDaily", root, -125, Color::Hex(0x7fe0c8), Color::Hex(0x1f9e8a), "Sprite/ui/calendar");
    Caption(menu->btnDaily->transform(), N_("Daily"), {0, -80});
    GameObject* badge = PlayHud::Element("streak", menu->btnDaily->transform(), {1, 1}, {120, 76}, {10, 30});
    auto* pill = PlayHud::Panel(badge, Color::Hex(0x5b3a22, 0.92f), 38, 6);
    pill->outlineWidth = 4;
    pill->outlineColor = Color::Hex(0xffe2a6);
    pill->raycastTarget = false;
    PlayHud::Picture("flame", badge->transform(), "Sprite/ui/flame", {56, 56}, {-28, 3});
    GameObject* count = PlayHud::Element("txtStreak", badge->transform(), {0.5f, 0.5f}, {60, 70}, {26, 0});
    menu->txtDailyStreak = PlayHud::Label(count->transform(), "Text", "0", 44, Color::White(), 3);
}

void RegisterValues() {
    eng::NamedValues::Register("menu.txtLevel", [] {
        return MenuManager::instance && MenuManager::instance->txtLevel
                   ? nlohmann::json(MenuManager::instance->txtLevel->text)
                   : nlohmann::json();
    });
}

void BuildMenu() {
    EnsureAdManagers(); // a run started straight into "Menu" has its adverts too
    KeyFocus::Ensure();
    eng::ConstructionScope scope;
    BuildMenuBackdrop();
    Transform* root = MenuWidgets::CanvasRoot();
    GameObject* control = eng::UI::CreateElement("MenuManager", root);
    control->GetComponent<eng::RectTransform>()->StretchToParent();
    auto* menu = control->AddComponent<MenuManager>();

    menu->btnSetting = PlayHud::IconButton("btnSetting", root, {0, 1}, {36, -36}, 150, Color::Hex(0x7ad3ff),
                                           Color::Hex(0x2f8fdc), "Sprite/ui/gear");
    menu->coinGroup = BuildCoinGroup(root);

    GameObject* logo = PlayHud::Element("logo", root, {0.5f, 1}, {920, 460}, {0, -250});
    PlayHud::Picture("Image", logo->transform(), "Sprite/logo", {920, 460});
    PlayHud::AddView(logo);
    menu->logo = logo;

    BuildPlayButton(menu, root);

    menu->btnLevel =
        Tile("btnLevel", root, -375, Color::Hex(0xc39bff), Color::Hex(0x7b4fe0), "Sprite/ui/star");
    Caption(menu->btnLevel->transform(), N_("Levels"), {0, -80});
    BuildDailyButton(menu, root);
    menu->btnChest =
        Tile("btnChest", root, 125, Color::Hex(0xffc25c), Color::Hex(0xef7a1a), "Sprite/ui/chest");
    BuildChestButton(menu, menu->btnChest);
    menu->btnShop = Tile("btnShop", root, 375, Color::Hex(0xff8a7a), Color::Hex(0xdc3d3d), "Sprite/ui/shop");
    Caption(menu->btnShop->transform(), N_("Shop"), {0, -80});

    // Popups over everything, then the toasts, then the touch blocker.
    menu->levelPopup = BuildLevelPopup(root);
    menu->settingPopup = BuildSettingPopup(root);
    menu->ratePopup = BuildRatePopup(root);
    menu->quitPopup = BuildQuitPopup(root);
    menu->dailyPopup = BuildDailyPopup(root);
    GameObject* toasts = eng::UI::CreateElement("NotificationPopup", root);
    toasts->GetComponent<eng::RectTransform>()->StretchToParent();
    toasts->AddComponent<NotificationPopup>();
    SaveWarning::AddTo(toasts); // once per run: progress cannot be saved
    menu->lockGroup = MenuWidgets::LockGroup(root);
    BuildRewardPopups(nullptr);
    LateFilesWait::Build(); // Play tapped before the page has brought its pictures
}
} // namespace

void BuildMenuScene() {
    BuildMenu();
}

void RegisterMenuValues() {
    RegisterValues();
}
