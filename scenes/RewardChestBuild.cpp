// Scene content only: the star chest and the reward popup.
#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/ui/ui.h"
#include "rewards/ChestPopup.h"
#include "rewards/RewardPopup.h"
#include "rewards/StackLayout.h"
#include "rewards/UIParticleBurst.h"
#include "scenes/PlayHud.h"
#include "scenes/RewardPopupBuilders.h"
#include "scenes/RewardPopupParts.h"
#include "ui/KeyShortcut.h"
#include "ui/PopupLook.h"
#include "ui/TalUIButton.h"

namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using S = Config::SHOPITEM;

// The paths come from RewardItemPath, which reads the same table RegisterTemplates registers its
// builders under, so a renamed path stays in step on both sides. Chest and Reward share this, so
// both popups offer the same four item cards.
void SetTemplates(RewardTemplates& t) {
    t.rewardItem_Coin_Template = eng::Template{RewardBuild::RewardItemPath(static_cast<int>(S::COIN))};
    t.rewardItem_Undo_Template = eng::Template{RewardBuild::RewardItemPath(static_cast<int>(S::UNDO))};
    t.rewardItem_Suggest_Template = eng::Template{RewardBuild::RewardItemPath(static_cast<int>(S::SUGGEST))};
    t.rewardItem_Shuffle_Template = eng::Template{RewardBuild::RewardItemPath(static_cast<int>(S::SHUFFLE))};
}

// The rays are far wider than what they shine behind (1100 units against a 560 unit chest), so
// they must not be raycast targets, or they would take touches over much of the popup. Callers add
// them before the pictures they should stand behind, since later siblings draw on top.
GameObject* Light(Transform* parent, float side, Vec2 position) {
    GameObject* go = PlayHud::Element("objLight", parent, {0.5f, 0.5f}, {side, side}, position);
    auto* rays = go->AddComponent<eng::Image>();
    rays->sprite = "Sprite/ui/light_rays";
    rays->color = Color::Hex(0xffe27a, 0.9f);
    rays->raycastTarget = false;
    return go;
}

// Holds reward cards side by side, centred on `position`. A card from BuildRewardItem is 230 wide,
// so three take 3 x 230 + 2 x 24 = 738 of the 900 units, while four would need 992.
Transform* Row(Transform* parent, Vec2 position) {
    GameObject* go = PlayHud::Element("contentReward", parent, {0.5f, 0.5f}, {900, 260}, position);
    auto* stack = go->AddComponent<StackLayout>();
    stack->axis = StackLayout::Axis::Horizontal;
    stack->spacing = 24;
    return go->transform();
}

// The burst is switched off as soon as it is made, so the caller can set colours, counts and
// angles through the returned pointer before the object first becomes active.
UIParticleBurst* Fx(const std::string& name, Transform* parent, Vec2 position) {
    GameObject* go = PlayHud::Element(name, parent, {0.5f, 0.5f}, {10, 10}, position);
    auto* fx = go->AddComponent<UIParticleBurst>();
    go->SetActive(false);
    return fx;
}
} // namespace

// Builds the tree from back to front and hands ChestPopup a pointer to each part it drives. The
// order of creation is the drawing order: the bursts come after the chest pictures but before the
// card and buttons, so particles fly in front of the chest and behind the texts.
ChestPopup* RewardBuild::Chest(Transform* parent) {
    // The open chest's rays and rewards stand over the menu or the play screen: none of their labels
    // may read through.
    GameObject* root = RewardUI::PopupRoot("ChestPopup", parent, RewardUI::kDeepDim);
    auto* chest = root->AddComponent<ChestPopup>();
    Transform* r = root->transform();
    // Shared centre of the rays and both chest pictures, so swapping one picture for the other
    // does not make the chest jump. The bursts start 40 to 60 units above it.
    constexpr float kChestY = 260;
    RewardUI::Ribbon(r, N_("STAR CHEST"), {0, 720});
    chest->objLight = Light(r, 1100, {0, kChestY});
    chest->objChest2 =
        PlayHud::Picture("objChest2", r, "Sprite/ui/chest", {560, 560}, {0, kChestY})->gameObject();
    chest->objChest =
        PlayHud::Picture("objChest", r, "Sprite/ui/chest_open", {600, 600}, {0, kChestY})->gameObject();
    // The two pictures lie on the same spot, so just one may show at a time. The scene starts with
    // objChest, the open one, active.
    chest->objChest2->SetActive(false);

    chest->fx1 = Fx("fx1", r, {0, kChestY + 60});
    chest->fx1->colors = {Color::Hex(0xff5a6e), Color::Hex(0xffd23f), Color::Hex(0x3fc1ff),
                          Color::Hex(0x7be35a), Color::Hex(0xb37cff)};
    chest->fx1->count = 60;
    // The range is centred on 90 and reaches 70 to either side; fx3 below uses 50 to 130, a
    // narrower fan of 40 to either side.
    chest->fx1->angleMin = 20;
    chest->fx1->angleMax = 160;
    chest->fx1->sizeMin = 18;
    chest->fx1->sizeMax = 34;
    chest->fx2 = Fx("fx2", r, {0, kChestY + 60});
    chest->fx2->sprites = {"Sprite/ui/star"};
    chest->fx2->count = 16;
    chest->fx2->speedMin = 500;
    chest->fx2->speedMax = 1000;
    chest->fx2->gravity = -600;
    chest->fx2->sizeMin = 50;
    chest->fx2->sizeMax = 90;
    chest->fx3 = Fx("fx3", r, {0, kChestY + 40});
    chest->fx3->sprites = {"Sprite/ui/coin"};
    chest->fx3->count = 14;
    chest->fx3->angleMin = 50;
    chest->fx3->angleMax = 130;
    chest->fx3->sizeMin = 60;
    chest->fx3->sizeMax = 90;

    // The card spans y -500 to -100, which leaves 60 units under the open chest (its lower edge is
    // at -40) and 55 above the claim button (its upper edge is at -555).
    GameObject* popup =
        RewardUI::Card("popup", r, {960, 400}, {0, -300}, Color::Hex(0xfff8ea), Color::Hex(0xf3dcb4));
    PopupLook::PopView(popup, true);
    chest->popup = popup;
    chest->txtCaption = RewardUI::Text(popup->transform(), "Caption", N_("Watch a video to claim!"), 48,
                                       {900, 70}, {0, 150}, RewardUI::kInk);
    chest->contentReward = Row(popup->transform(), {0, -30});
    SetTemplates(chest->templates);

    chest->btnWatchAds = RewardUI::Button("btnWatchAds", r, {560, 170}, {0, -640}, RewardUI::kGreen.top,
                                          RewardUI::kGreen.bottom, N_("CLAIM"), "Sprite/ui/video", 68);
    // Both lookups depend on the child names RewardUI::Button gives, "icon" and "Text". The icon
    // child exists because a picture is passed above; with an empty icon string there would be
    // nothing to find here.
    chest->videoIcon = chest->btnWatchAds->transform()->Find("icon")->gameObject();
    chest->claimLabel =
        chest->btnWatchAds->transform()->Find("Text")->gameObject()->GetComponent<eng::RectTransform>();
    chest->btnClose = RewardUI::Button("btnClose", r, {360, 100}, {0, -820}, Color::Hex(0x9a8fb0),
                                       Color::Hex(0x6d6385), N_("No, thanks"), "", 44);
    KeyShortcut::Back(chest->btnClose->gameObject()); // the chest stays full for later, as for the tap
    // Made after everything else so that, once active, it lies over both buttons and stops their
    // taps.
    chest->lockGroup = RewardUI::LockGroup(r);
    // The popup starts closed. It is switched off after all parts are wired, and IsOpen in
    // RewardPopups.cpp reports it as closed until the root is active again.
    root->SetActive(false);
    return chest;
}

// Unlike in the chest popup, the rays, ribbon and rewards hang under one `popup` object that
// animates as a whole, while the two buttons are children of the root and keep their places apart
// from it. Positions under `popup` are therefore shifted by its y of 120: the hint at -270 stands
// at -150 on the root.
RewardPopup* RewardBuild::Reward(Transform* parent) {
    // It opens over the wheel: a dim this deep keeps the wheel's labels from showing through the rays.
    GameObject* root = RewardUI::PopupRoot("RewardPopup", parent, RewardUI::kDeepDim);
    auto* reward = root->AddComponent<RewardPopup>();
    Transform* r = root->transform();
    GameObject* popup = PlayHud::Element("popup", r, {0.5f, 0.5f}, {1080, 1200}, {0, 120});
    PopupLook::PopView(popup, true);
    reward->popup = popup;
    Transform* p = popup->transform();
    reward->objLight = Light(p, 1000, {0, 0});
    RewardUI::Ribbon(p, N_("YOU WON!"), {0, 420});
    reward->contentReward = Row(p, {0, 0});
    // Enlarges the cards without a second template: three of them grow from 738 to about 996
    // units, still inside the 1080 reference width.
    reward->contentReward->SetLocalScale({1.35f, 1.35f, 1});
    reward->txtCollect = RewardUI::Text(p, "txtCollect", N_("Collect it, or watch a video for double!"), 44,
                                        {960, 70}, {0, -270}, Color::Hex(0xfff3d6), 2);
    SetTemplates(reward->templates);
    reward->btnClose = RewardUI::Button("btnClose", r, {520, 160}, {0, -400}, RewardUI::kGreen.top,
                                        RewardUI::kGreen.bottom, N_("COLLECT"));
    KeyShortcut::Back(reward->btnClose->gameObject()); // back collects: the prize is never lost
    reward->btnWatchAds = RewardUI::Button("btnWatchAds", r, {520, 160}, {0, -590}, RewardUI::kOrange.top,
                                           RewardUI::kOrange.bottom, N_("COLLECT x2"), "Sprite/ui/video", 56);
    reward->lockGroup = RewardUI::LockGroup(r);
    root->SetActive(false);
    return reward;
}
