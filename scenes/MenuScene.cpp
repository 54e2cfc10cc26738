// Scene content only: which objects "Menu" holds and where; behaviour lives in menu/.
#include "scenes/MenuScene.h"

#include "ads/AdManagers.h"

#include "engine/game_object.h"
#include "engine/named_values.h"
#include "engine/scene.h"
#include "engine/ui/ui.h"
#include "menu/CoinGroup.h"
#include "menu/LevelPopup.h"
#include "menu/MenuManager.h"
#include "menu/RatePopup.h"
#include "menu/SettingPopup.h"
#include "scenes/FlowScenes.h"
#include "scenes/MenuPopups.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PlayHud.h"
#include "ui/NotificationPopup.h"
#include "ui/SaveWarning.h"
#include "ui/TalUIButton.h"

namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using namespace MenuWidgets;

// Height of the row of round buttons above the bottom of the screen (reference units).
constexpr float kRowY = 300;

// A caption under a round button.
void Caption(Transform* parent, const std::string& text, Vec2 position) {
    GameObject* cap = PlayHud::Element("Caption", parent, {0.5f, 0}, {300, 70}, position);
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
    GameObject* num = PlayHud::Element("txtCoin", go->transform(), {0.5f, 0.5f}, {220, 110}, {-10, 0});
    coins->txtCoin = PlayHud::Label(num->transform(), "Text", "0", 62, Color::White(), 3);
    coins->btnAddCoin = PlayHud::IconButton("btnAddCoin", go->transform(), {1, 0.5f}, {-6, 0}, 104,
                                            Colors::greenTop, Colors::greenBottom, "Sprite/ui/plus");
    coins->btnAddCoin->gameObject()->GetComponent<eng::RectTransform>()->pivot = {1, 0.5f};
    return coins;
}

void BuildChestProgress(MenuManager* menu, Transform* chest) {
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
    menu->imgChestProgress = fill;
    menu->txtChestProgress =
        PlayHud::Label(bar->transform(), "txtChestProgress", "0/15", 34, Color::White(), 3);
}

void BuildPlayButton(MenuManager* menu, Transform* root) {
    menu->btnPlay = PillButton(root, "btnPlay", "Play", {0, -150}, {700, 270}, Colors::greenTop,
                               Colors::greenBottom, "Sprite/ui/play");
    Transform* bt = menu->btnPlay->transform();
    if (auto* label = bt->Find("Label")) {
        auto* rt = label->gameObject()->GetComponent<eng::RectTransform>();
        rt->anchoredPosition = {60, 36};
        if (auto* t = label->gameObject()->GetComponentInChildren<eng::Text>()) t->fontSize = 118;
    }
    GameObject* level = PlayHud::Element("txtLevel", bt, {0.5f, 0.5f}, {460, 80}, {60, -72});
    menu->txtLevel = PlayHud::Label(level->transform(), "Text", "Level:1", 58, Color::Hex(0xfffbe0), 3);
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
    eng::ConstructionScope scope;
    BuildMenuBackdrop();
    Transform* root = CanvasRoot();
    GameObject* control = eng::UI::CreateElement("MenuManager", root);
    control->GetComponent<eng::RectTransform>()->StretchToParent();
    auto* menu = control->AddComponent<MenuManager>();

    menu->btnSetting = PlayHud::IconButton("btnSetting", root, {0, 1}, {36, -36}, 150, Colors::blueTop,
                                           Colors::blueBottom, "Sprite/ui/gear");
    menu->coinGroup = BuildCoinGroup(root);

    GameObject* logo = PlayHud::Element("logo", root, {0.5f, 1}, {920, 460}, {0, -250});
    PlayHud::Picture("Image", logo->transform(), "Sprite/logo", {920, 460});
    PlayHud::AddView(logo);
    menu->logo = logo;

    BuildPlayButton(menu, root);

    menu->btnLevel = PlayHud::IconButton("btnLevel", root, {0.5f, 0}, {-320, kRowY}, 220, Colors::purpleTop,
                                         Colors::purpleBottom, "Sprite/ui/star");
    Caption(menu->btnLevel->transform(), "Levels", {0, -80});
    menu->btnChest = PlayHud::IconButton("btnChest", root, {0.5f, 0}, {0, kRowY}, 220, Colors::orangeTop,
                                         Colors::orangeBottom, "Sprite/ui/chest");
    BuildChestProgress(menu, menu->btnChest->transform());
    menu->btnShop = PlayHud::IconButton("btnShop", root, {0.5f, 0}, {320, kRowY}, 220, Colors::redTop,
                                        Colors::redBottom, "Sprite/ui/shop");
    Caption(menu->btnShop->transform(), "Shop", {0, -80});

    // Popups over everything, then the toasts, then the touch blocker.
    menu->levelPopup = BuildLevelPopup(root);
    menu->settingPopup = BuildSettingPopup(root);
    menu->ratePopup = BuildRatePopup(root);
    GameObject* toasts = eng::UI::CreateElement("NotificationPopup", root);
    toasts->GetComponent<eng::RectTransform>()->StretchToParent();
    toasts->AddComponent<NotificationPopup>();
    toasts->AddComponent<SaveWarning>(); // once per run: progress cannot be saved
    menu->lockGroup = LockGroup(root);
}
} // namespace

void RegisterMenuScene() {
    RegisterValues();
    eng::SceneManager::Register("Menu", BuildMenu);
}
