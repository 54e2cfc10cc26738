// Scene content only: the objects of the play scene's popups and where they stand; behaviour lives
// in play/.
#include "scenes/PlayPopups.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "play/BuyItemPopup.h"
#include "play/FreeItemPopup.h"
#include "play/GamePlayManager.h"
#include "play/LosePopup2.h"
#include "play/PausePopup2.h"
#include "play/WinPopup2.h"
#include "scenes/PlayHud.h"
#include "scenes/PopupLook.h"
#include "ui/BackLightRotateEffect.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"

namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using namespace PopupLook;

const char* kCoin = "Sprite/ui/coin";
const char* kVideo = "Sprite/ui/video";

// A coin picture just right of a button's label, so the price reads "+10 (coin)".
void CoinAfterLabel(TalUIButton* button, Vec2 buttonSize) {
    PlayHud::Picture("coin", button->transform(), kCoin, {buttonSize.y * 0.5f, buttonSize.y * 0.5f},
                     {buttonSize.x / 2 - buttonSize.y * 0.45f, 4});
}

// Turning light rays behind `holder`'s content while the card is shown.
void Rays(Transform* holder, TalUIView* card, Vec2 position, float side) {
    GameObject* light = PlayHud::Element("BackLight", holder, {0.5f, 0.5f}, {side, side}, position);
    auto* rays = light->AddComponent<eng::Image>();
    rays->sprite = "Sprite/ui/light_rays";
    rays->color = Color::Hex(0xffd35c, 0.75f);
    rays->raycastTarget = false;
    light->AddComponent<BackLightRotateEffect>()->view = card->ref<TalUIView>();
}

// The multiplier bar: its seven bands drawn to scale, with their labels, and the pointer above.
eng::Slider* MultiplierBar(Transform* parent, Vec2 position) {
    const Vec2 size{820, 96};
    GameObject* bar = PlayHud::Element("sliderReward", parent, {0.5f, 0.5f}, size, position);
    auto* frame = PlayHud::Panel(bar, Color::Hex(0x5b3a22), 48, 10);
    frame->outlineWidth = 8;
    frame->outlineColor = Color::White();
    struct BandLook {
        float from, to;
        int x;
        Color color;
    };
    const BandLook bands[] = {
        {0, 0.114f, 2, Color::Hex(0x4aa8ff)},   {0.114f, 0.24f, 3, Color::Hex(0x3fc46a)},
        {0.24f, 0.4f, 4, Color::Hex(0xffa229)}, {0.4f, 0.6f, 5, Color::Hex(0xf0445a)},
        {0.6f, 0.76f, 4, Color::Hex(0xffa229)}, {0.76f, 0.886f, 3, Color::Hex(0x3fc46a)},
        {0.886f, 1.0f, 2, Color::Hex(0x4aa8ff)}};
    GameObject* track = eng::UI::CreateElement("Bands", bar->transform());
    track->GetComponent<eng::RectTransform>()->StretchToParent(12);
    for (const BandLook& b : bands) {
        GameObject* band = eng::UI::CreateElement("x" + std::to_string(b.x), track->transform());
        auto* rt = band->GetComponent<eng::RectTransform>();
        rt->anchorMin = {b.from, 0};
        rt->anchorMax = {b.to, 1};
        rt->sizeDelta = {-4, 0}; // a thin gap between bands
        auto* p = band->AddComponent<eng::RoundedPanel>();
        p->color = b.color;
        p->radius = 18;
        p->raycastTarget = false;
        PlayHud::Label(band->transform(), "Label", "\u00d7" + std::to_string(b.x), 46, Color::White(), 3);
    }
    auto* slider = bar->AddComponent<eng::Slider>();
    slider->interactable = false; // the pointer moves by itself
    GameObject* handle = eng::UI::CreateElement("Pointer", bar->transform());
    auto* hr = handle->GetComponent<eng::RectTransform>();
    hr->anchorMin = hr->anchorMax = {0, 0.5f};
    hr->pivot = {0.5f, 0.5f};
    hr->sizeDelta = {30, 136};
    hr->anchoredPosition = {0, 0};
    auto* needle = PlayHud::Panel(handle, Color::White(), 12, 8);
    needle->outlineWidth = 5;
    needle->outlineColor = Color::Hex(0x5b3a22);
    needle->raycastTarget = false;
    PlayHud::Picture("tip", handle->transform(), "Sprite/ui/wheel_pointer", {80, 80}, {0, 100});
    slider->handleRect = hr->ref<eng::RectTransform>();
    return slider;
}

// The end panel of a game: a picture (with turning light for a win) over the way on and home.
TalUIView* ActionCard(Transform* root, const std::string& title, const std::string& picture, bool rays) {
    TalUIView* card = Card("popupAction", root, {860, 900}, {0, 20}, title);
    if (rays) Rays(card->transform(), card, {0, 150}, 560);
    PlayHud::Picture("picture", card->transform(), picture, {280, 280}, {0, 150});
    return card;
}

// The big button on (next level, retry) and the smaller home button under it.
TalUIButton* ActionButtons(TalUIView* card, const std::string& name, const std::string& icon,
                           const std::string& text, TalUIButton** home) {
    *home = BigButton("btnHome", card->transform(), {480, 140}, {0, -320}, kBlue, "Sprite/ui/home", "Home");
    return BigButton(name, card->transform(), {660, 180}, {0, -120}, kGreen, icon, text);
}

void BuildWin(Transform* canvas, GamePlayManager* gpm) {
    GameObject* root = Root("WinPopup", canvas);
    auto* win = root->AddComponent<WinPopup2>();

    const Vec2 rewardSize{940, 1240};
    win->popupReward = Card("popupReward", root->transform(), rewardSize, {0, 20}, "Level Complete!");
    Transform* reward = win->popupReward->transform();
    Rays(reward, win->popupReward, {0, 330}, 680);
    const Vec2 slots[3] = {{-250, 300}, {0, 350}, {250, 300}};
    const float sides[3] = {210, 260, 210};
    for (int i = 0; i < 3; ++i) {
        eng::Image* dark = PlayHud::Picture("starSlot" + std::to_string(i + 1), reward,
                                            "Sprite/ui/star_empty", {sides[i], sides[i]}, slots[i]);
        eng::Image* star =
            PlayHud::Picture("star", dark->transform(), "Sprite/ui/star", {sides[i], sides[i]});
        AddPopView(star->gameObject());
        win->listStars.push_back(star->gameObject());
    }
    Line(reward, "txtHint", "Stop the pointer to multiply your coins!", {860, 70}, {0, 150}, 44, kInk);
    win->sliderReward = MultiplierBar(reward, {0, -30});
    const Vec2 claimX{720, 180}, claim{520, 140};
    win->btnClaimxReward = BigButton("btnClaimxReward", reward, claimX, {0, -250}, kGreen, kVideo, "+10",
                                     &win->txtClaimxRewardCoin);
    CoinAfterLabel(win->btnClaimxReward, claimX);
    win->btnClaim = BigButton("btnClaim", reward, claim, {0, -460}, kBlue, "", "+5", &win->txtClaimCoin);
    CoinAfterLabel(win->btnClaim, claim);

    win->popupAction = ActionCard(root->transform(), "Well Done!", "Sprite/ui/trophy", true);
    win->btnNextLevel =
        ActionButtons(win->popupAction, "btnNextLevel", "Sprite/ui/play", "Next Level", &win->btnHome);

    win->lockGroup = LockGroup(root->transform());
    root->SetActive(false);
    gpm->winPopup = win;
}

void BuildLose(Transform* canvas, GamePlayManager* gpm) {
    GameObject* root = Root("LosePopup", canvas);
    auto* lose = root->AddComponent<LosePopup2>();

    lose->popupReward = Card("popupReward", root->transform(), {900, 1060}, {0, 60}, "Out of Space!");
    Transform* reward = lose->popupReward->transform();
    PlayHud::Picture("heart", reward, "Sprite/ui/heart", {230, 230}, {0, 270});
    Line(reward, "txtOffer", "Continue?", {800, 90}, {0, 110}, 66, kInk);
    Line(reward, "txtHow", "The bar is emptied and the tiles are mixed", {820, 60}, {0, 40}, 38,
         Color::Hex(0x8a6a4a));
    const Vec2 offer{700, 170};
    lose->btnContinue_Video =
        BigButton("btnContinue_Video", reward, offer, {0, -130}, kGreen, kVideo, "Free");
    lose->btnContinue_Coin = BigButton("btnContinue_Coin", reward, offer, {0, -330}, kOrange, kCoin,
                                       std::to_string(LosePopup2::REVIVE_COIN_PRICE));
    // The decline is a quiet text under the card.
    GameObject* no = PlayHud::Element("btnNoThanks", reward, {0.5f, 0.5f}, {520, 110}, {0, -640});
    auto* noBack = PlayHud::Panel(no, Color::Hex(0x000000, 0.28f), 55, 0);
    (void)noBack;
    PlayHud::Label(no->transform(), "Label", "No, thanks", 54, Color::White(), 3);
    no->AddComponent<eng::Button>();
    lose->btnNoThanks = no->AddComponent<TalUIButton>();
    lose->btnNoThanks->UseOnPointerClick = true;
    lose->btnNoThanks->OnPointerClick_TalUIButtonBehavior.uiAnimationData =
        eng::UIAnimationData::Load("ScalePunchPress");
    AddPopView(no);

    lose->popupAction = ActionCard(root->transform(), "Level Failed", "Sprite/ui/sad", false);
    lose->btnRestart =
        ActionButtons(lose->popupAction, "btnRestart", "Sprite/ui/retry", "Retry", &lose->btnHome);

    lose->lockGroup = LockGroup(root->transform());
    root->SetActive(false);
    gpm->losePopup = lose;
}

void BuildPause(Transform* canvas, GamePlayManager* gpm) {
    GameObject* root = Root("PausePopup", canvas);
    auto* pause = root->AddComponent<PausePopup2>();
    pause->popup = Card("popup", root->transform(), {860, 1000}, {0, 40}, "Paused");
    Transform* card = pause->popup->transform();
    pause->btnClose = CornerClose(card);
    pause->soundOn = "Sprite/ui/sound_on";
    pause->soundOff = "Sprite/ui/sound_off";
    pause->musicOn = "Sprite/ui/music_on";
    pause->musicOff = "Sprite/ui/music_off";
    const float side = 200;
    pause->btnSound =
        RoundButton("btnSound", card, side, {-240, 200}, kBlue, pause->soundOn, &pause->iconSound);
    pause->btnMusic =
        RoundButton("btnMusic", card, side, {0, 200}, kPurple, pause->musicOn, &pause->iconMusic);
    pause->btnRate = RoundButton("btnRate", card, side, {240, 200}, kOrange, "Sprite/ui/star");
    Line(card, "txtSound", "Sound", {220, 60}, {-240, 60}, 42, kInk);
    Line(card, "txtMusic", "Music", {220, 60}, {0, 60}, 42, kInk);
    Line(card, "txtRate", "Rate", {220, 60}, {240, 60}, 42, kInk);
    pause->btnRestart =
        BigButton("btnRestart", card, {640, 170}, {0, -130}, kOrange, "Sprite/ui/retry", "Restart");
    pause->btnHome = BigButton("btnHome", card, {640, 170}, {0, -330}, kBlue, "Sprite/ui/home", "Home");
    pause->lockGroup = LockGroup(root->transform());
    root->SetActive(false);
    gpm->pausePopup = pause;
}

// The two item popups share their look; the free one pays with a video instead of coins.
void BuildItemOffer(ItemOfferPopup* offer, GameObject* root, bool byVideo) {
    TalUIView* card = Card("popup", root->transform(), {840, 960}, {0, 40}, "Hint", &offer->txtTitle);
    Transform* t = card->transform();
    offer->popup = card->gameObject();
    offer->btnClose = CornerClose(t);
    Line(t, "txtOffer", byVideo ? "Watch a video for a free one!" : "Out of it? Get one more!", {760, 70},
         {0, 250}, 46, kInk);
    GameObject* disc = PlayHud::Element("IconDisc", t, {0.5f, 0.5f}, {320, 320}, {0, 20});
    auto* dp = PlayHud::Panel(disc, Color::Hex(0xffe7b0), 160, 10);
    dp->outlineWidth = 8;
    dp->outlineColor = Color::White();
    dp->raycastTarget = false;
    offer->icon = PlayHud::Picture("icon", disc->transform(), "Sprite/ui/bulb", {220, 220});
    offer->sprite_Undo = "Sprite/ui/undo";
    offer->sprite_Suggest = "Sprite/ui/bulb";
    offer->sprite_Shuffle = "Sprite/ui/shuffle";
    GameObject* badge = PlayHud::Element("CountBadge", disc->transform(), {1, 0}, {110, 110}, {-10, 10});
    auto* bp = PlayHud::Panel(badge, Color::Hex(0xe5484d), 55, 6);
    bp->outlineWidth = 6;
    bp->outlineColor = Color::White();
    bp->raycastTarget = false;
    offer->txtCount = PlayHud::Label(badge->transform(), "txtCount", "1", 60, Color::White());
    const Vec2 size{600, 170};
    if (byVideo) {
        offer->btnWatchAds = BigButton("btnWatchAds", t, size, {0, -280}, kGreen, kVideo, "Free");
    } else {
        offer->btnWatchAds =
            BigButton("btnWatchAds", t, size, {0, -280}, kGreen, kCoin, "100", &offer->txtPrice);
    }
    offer->lockGroup = LockGroup(root->transform());
    root->SetActive(false);
}
} // namespace

void BuildPlayPopups(Transform* canvas, GamePlayManager* gpm) {
    BuildWin(canvas, gpm);
    BuildLose(canvas, gpm);
    BuildPause(canvas, gpm);
    GameObject* buyRoot = Root("BuyItemPopup", canvas);
    gpm->buyItemPopup = buyRoot->AddComponent<BuyItemPopup>();
    BuildItemOffer(gpm->buyItemPopup, buyRoot, false);
    GameObject* freeRoot = Root("FreeItemPopup", canvas);
    gpm->freeItemPopup = freeRoot->AddComponent<FreeItemPopup>();
    BuildItemOffer(gpm->freeItemPopup, freeRoot, true);
}
