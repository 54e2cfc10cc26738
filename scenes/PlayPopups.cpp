// Scene content only: the objects of the play scene's popups and where they stand; behaviour lives
// in play/.
#include "scenes/PlayPopups.h"

#include <string>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/transform.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"
#include "play/BuyItemPopup.h"
#include "play/FreeItemPopup.h"
#include "play/GamePlayManager.h"
#include "play/LosePopup2.h"
#include "play/PausePopup2.h"
#include "play/ShowTheWay.h"
#include "play/WinPopup2.h"
#include "scenes/PlayHud.h"
#include "ui/BackLightRotateEffect.h"
#include "ui/KeyShortcut.h"
#include "ui/PopupLook.h"
#include "ui/SafeArea.h"
#include "ui/SwitchLook.h"
#include "ui/TalUIButton.h"
#include "ui/TalUIView.h"
#include "ui/UIBuild.h"

namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using PopupLook::Tone;

const char* kCoin = "Sprite/ui/coin";
const char* kVideo = "Sprite/ui/video";

// The label a big button was built with.
eng::Text* LabelOf(TalUIButton* button) {
    Transform* label = button->transform()->Find("label");
    Transform* text = label ? label->Find("Text") : nullptr;
    return text ? text->gameObject()->GetComponent<eng::Text>() : nullptr;
}

// A coin picture at the right end of a button, so a reward reads "+10 (coin)".
void CoinAtRight(TalUIButton* button, Vec2 size) {
    UIBuild::Picture("coin", button->transform(), kCoin, {size.y * 0.5f, size.y * 0.5f},
                     {size.x / 2 - size.y * 0.45f, 4});
}

// Turning light rays behind a picture while `card` is shown.
void Rays(Transform* parent, TalUIView* card, Vec2 position, float side) {
    GameObject* light = UIBuild::Element("BackLight", parent, {0.5f, 0.5f}, {side, side}, position);
    auto* rays = light->AddComponent<eng::Image>();
    rays->sprite = "Sprite/ui/light_rays";
    rays->color = Color::Hex(0xffd35c, 0.75f);
    rays->raycastTarget = false;
    light->AddComponent<BackLightRotateEffect>()->view = card->ref<TalUIView>();
}

// A second panel in the same popup (the end panel after the reward or revive panel).
PopupLook::Frame SecondPanel(const PopupLook::Frame& main, const std::string& title, Vec2 size) {
    PopupLook::Frame second = PopupLook::Build(main.root->transform(), "second", title, size, false);
    second.panel->gameObject()->name = "popupAction";
    second.panel->transform()->SetParent(main.root->transform(), false);
    eng::Destroy(second.root);
    return second;
}

// The lose card's extras: the offer to watch the deal's winning line, and its title (the way's end
// says its own).
struct WayParts {
    TalUIButton** button = nullptr;
    eng::Text** title = nullptr;
    eng::Image** picture = nullptr;
};

// The end panel of a game: a picture (with turning light for a win) over the way on and home; with
// `way`, the offer to watch the winning line between them, on a taller card.
TalUIView* ActionCard(const PopupLook::Frame& main, const std::string& title, const std::string& picture,
                      bool rays, const std::string& name, const std::string& icon, const std::string& text,
                      TalUIButton** first, TalUIButton** home, WayParts way = {}) {
    const bool withWay = way.button != nullptr;
    PopupLook::Frame f = SecondPanel(main, title, {860, withWay ? 1040.0f : 900.0f});
    if (way.title) *way.title = f.title;
    const float pictureY = withWay ? 215 : 150;
    if (rays) Rays(f.content, f.panel, {0, pictureY}, 540);
    const float side = withWay ? 200 : 250;
    eng::Image* image = UIBuild::Picture("picture", f.content, picture, {side, side}, {0, pictureY});
    if (way.picture) *way.picture = image;
    *first = PopupLook::BigButton(f.content, name, {0, withWay ? 30.0f : -85.0f}, Tone::Green, icon, text,
                                  {660, withWay ? 150.0f : 170.0f});
    if (withWay)
        *way.button = PopupLook::BigButton(f.content, "btnShowWay", {0, -135}, Tone::Orange, "Sprite/ui/bulb",
                                           N_("Show me the way"), {660, 130});
    *home = PopupLook::BigButton(f.content, "btnHome", {0, withWay ? -290.0f : -250.0f}, Tone::Blue,
                                 "Sprite/ui/home", N_("Home"), {480, withWay ? 120.0f : 130.0f});
    return f.panel;
}

// The multiplier bar: its seven bands drawn to scale with their labels, and the pointer.
eng::Slider* MultiplierBar(Transform* parent, Vec2 position) {
    GameObject* bar = UIBuild::Element("sliderReward", parent, {0.5f, 0.5f}, {820, 96}, position);
    auto* frame = UIBuild::Panel(bar, Color::Hex(0x5b3a22), 48, 10);
    frame->outlineWidth = 8;
    frame->outlineColor = Color::White();
    struct BandLook {
        float from, to;
        int x;
        Color color;
    };
    const Color x2 = Color::Hex(0x4aa8ff), x3 = Color::Hex(0x3fc46a), x4 = Color::Hex(0xffa229),
                x5 = Color::Hex(0xf0445a);
    const BandLook bands[] = {{0, 0.114f, 2, x2},   {0.114f, 0.24f, 3, x3}, {0.24f, 0.4f, 4, x4},
                              {0.4f, 0.6f, 5, x5},  {0.6f, 0.76f, 4, x4},   {0.76f, 0.886f, 3, x3},
                              {0.886f, 1.0f, 2, x2}};
    // The bands and the pointer's travel share one inset, so the pointer's centre is the value the
    // multiplier is read at; the inset at the ends is the pointer's half width, so it never hangs off.
    constexpr float kTipSide = 72, kEndInset = kTipSide / 2, kTopInset = 12;
    auto inset = [&](const std::string& name) {
        GameObject* go = UIBuild::Stretched(name, bar->transform(), 0);
        go->GetComponent<eng::RectTransform>()->SetOffsets({kEndInset, kTopInset}, {-kEndInset, -kTopInset});
        return go;
    };
    GameObject* track = inset("Bands");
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
        UIBuild::Label(band->transform(), "Label", "\u00d7" + std::to_string(b.x), 46, Color::White(), 3);
    }
    auto* slider = bar->AddComponent<eng::Slider>();
    slider->interactable = false; // the pointer moves by itself
    // The pointer is a pair of tips just above and below the bar: nothing of it lies over a label.
    GameObject* handle = eng::UI::CreateElement("Pointer", inset("Travel")->transform());
    auto* hr = handle->GetComponent<eng::RectTransform>();
    hr->anchorMin = hr->anchorMax = {0, 0.5f};
    hr->sizeDelta = {kTipSide, 96};
    const float bandsHalf = 48 - kTopInset; // the tips start where the bands end
    UIBuild::Picture("tip", handle->transform(), "Sprite/ui/wheel_pointer", {kTipSide, kTipSide},
                     {0, bandsHalf + kTipSide / 2});
    eng::Image* under =
        UIBuild::Picture("tipBelow", handle->transform(), "Sprite/ui/wheel_pointer",
                         {kTipSide * 0.75f, kTipSide * 0.75f}, {0, -bandsHalf - kTipSide * 0.375f});
    under->transform()->SetLocalEulerAngles({0, 0, 180});
    slider->handleRect = hr->ref<eng::RectTransform>();
    return slider;
}

void BuildWin(Transform* canvas, GamePlayManager* gpm) {
    PopupLook::Frame f = PopupLook::Build(canvas, "WinPopup", N_("Level Complete!"), {940, 1240}, false);
    auto* win = f.root->AddComponent<WinPopup2>();
    win->lockGroup = f.lockGroup;
    win->popupReward = f.panel;
    f.panel->gameObject()->name = "popupReward";
    Transform* c = f.content;
    Rays(c, f.panel, {0, 300}, 640);
    const Vec2 slots[3] = {{-250, 280}, {0, 330}, {250, 280}};
    const float sides[3] = {200, 250, 200};
    for (int i = 0; i < 3; ++i) {
        eng::Image* dark = UIBuild::Picture("starSlot" + std::to_string(i + 1), c, "Sprite/ui/star_empty",
                                            {sides[i], sides[i]}, slots[i]);
        eng::Image* star =
            UIBuild::Picture("star", dark->transform(), "Sprite/ui/star", {sides[i], sides[i]});
        GameObject* go = star->gameObject();
        go->AddComponent<eng::CanvasGroup>();
        auto* pop = go->AddComponent<TalUIView>();
        pop->UseShowBehavior = true;
        pop->ShowBehavior.uIAnimationData = eng::UIAnimationData::Load("PopIn");
        win->listStars.push_back(go);
    }
    win->txtHint = PopupLook::BodyText(c, "txtHint", N_("Stop the pointer to multiply your coins!"), {0, 135},
                                       {840, 70}, 44);
    win->sliderReward = MultiplierBar(c, {0, -40});
    const Vec2 claimX{720, 170}, claim{520, 140};
    win->btnClaimxReward =
        PopupLook::BigButton(c, "btnClaimxReward", {0, -215}, Tone::Green, kVideo, "+10", claimX);
    win->txtClaimxRewardCoin = LabelOf(win->btnClaimxReward);
    CoinAtRight(win->btnClaimxReward, claimX);
    win->btnClaim = PopupLook::BigButton(c, "btnClaim", {0, -405}, Tone::Blue, "", "+5", claim);
    win->txtClaimCoin = LabelOf(win->btnClaim);
    CoinAtRight(win->btnClaim, claim);

    win->popupAction = ActionCard(f, N_("Well Done!"), "Sprite/ui/trophy", true, "btnNextLevel",
                                  "Sprite/ui/play", N_("Next Level"), &win->btnNextLevel, &win->btnHome);
    win->txtTitle = f.title;
    win->txtNextLevel = LabelOf(win->btnNextLevel);
    gpm->winPopup = win;
}

// The decline: a quiet pill at the foot of the revive panel, inside it so it never lies over the
// power-up buttons below.
TalUIButton* QuietButton(Transform* parent, const std::string& name, const std::string& text, Vec2 position) {
    GameObject* go = UIBuild::Element(name, parent, {0.5f, 0.5f}, {480, 100}, position);
    UIBuild::Panel(go, Color::Hex(0x8a6a4a, 0.16f), 50, 0);
    UIBuild::Label(go->transform(), "Label", text, 50, Color::Hex(0x7a5a3a), 0);
    go->AddComponent<eng::Button>();
    auto* b = go->AddComponent<TalUIButton>();
    b->UseOnPointerClick = true;
    b->OnPointerClick_TalUIButtonBehavior.uiAnimationData = eng::UIAnimationData::Load("ScalePunchPress");
    go->AddComponent<eng::CanvasGroup>();
    auto* v = go->AddComponent<TalUIView>();
    v->UseShowBehavior = true;
    v->ShowBehavior.uIAnimationData = eng::UIAnimationData::Load("FadeIn");
    return b;
}

// N_("You have") and the balance, under a price, so the player sees both together.
void BalanceRow(Transform* parent, Vec2 position) {
    eng::Text* caption = PopupLook::BodyText(parent, "txtYouHave", N_("You have"),
                                             {position.x - 110, position.y}, {220, 64}, 40);
    caption->color = Color::Hex(0x8a6a4a);
    PlayHud::CoinPill(parent, "coinBalance", {0.5f, 0.5f}, {230, 68}, {position.x + 105, position.y});
}

void BuildLose(Transform* canvas, GamePlayManager* gpm) {
    PopupLook::Frame f = PopupLook::Build(canvas, "LosePopup", N_("Out of Space!"), {900, 1200}, false);
    f.panel->gameObject()->GetComponent<eng::RectTransform>()->anchoredPosition = {0, 80};
    auto* lose = f.root->AddComponent<LosePopup2>();
    lose->lockGroup = f.lockGroup;
    lose->popupReward = f.panel;
    f.panel->gameObject()->name = "popupReward";
    Transform* c = f.content;
    UIBuild::Picture("heart", c, "Sprite/ui/heart", {200, 200}, {0, 300});
    PopupLook::BodyText(c, "txtOffer", N_("Continue?"), {0, 150}, {780, 90}, 66);
    eng::Text* how = PopupLook::BodyText(c, "txtHow", N_("The bar is emptied and the tiles are mixed"),
                                         {0, 80}, {800, 60}, 38);
    how->color = Color::Hex(0x8a6a4a);
    const Vec2 offer{700, 160};
    lose->btnContinue_Video =
        PopupLook::BigButton(c, "btnContinue_Video", {0, -60}, Tone::Green, kVideo, N_("Free"), offer);
    lose->btnContinue_Coin = PopupLook::PriceButton(c, "btnContinue_Coin", {0, -240}, Tone::Orange,
                                                    LosePopup2::REVIVE_COIN_PRICE, offer);
    BalanceRow(c, {0, -355});
    lose->btnNoThanks = QuietButton(c, "btnNoThanks", N_("No, thanks"), {0, -475});
    KeyShortcut::Back(lose->btnNoThanks->gameObject()); // back declines the revive, as N_("No, thanks")

    lose->popupAction = ActionCard(f, LosePopup2::LOST_TITLE, LosePopup2::LOST_PICTURE, false, "btnRestart",
                                   "Sprite/ui/retry", N_("Retry"), &lose->btnRestart, &lose->btnHome,
                                   {&lose->btnShowWay, &lose->txtActionTitle, &lose->imgAction});
    gpm->losePopup = lose;
}

void BuildPause(Transform* canvas, GamePlayManager* gpm) {
    PopupLook::Frame f = PopupLook::Build(canvas, "PausePopup", N_("Paused"), {860, 1000});
    auto* pause = f.root->AddComponent<PausePopup2>();
    pause->lockGroup = f.lockGroup;
    pause->popup = f.panel;
    pause->btnClose = f.btnClose;
    Transform* c = f.content;
    auto caption = [c](const std::string& name, float x, const char* text) {
        PopupLook::BodyText(c, name + "Caption", text, {x, 50}, {240, 60}, 42);
    };
    // Sound and music show their state as Settings' switches do; Rate is a plain button.
    auto toggle = [&](const std::string& name, float x, Tone tone, const char* picture, const char* text) {
        SwitchLook* look = PopupLook::Switch(c, name, {x, 190}, 190, tone, picture);
        caption(name, x, text);
        return look;
    };
    pause->switchSound = toggle("btnSound", -240, Tone::Blue, "Sprite/ui/sound_on", N_("Sound"));
    pause->switchMusic = toggle("btnMusic", 0, Tone::Purple, "Sprite/ui/music_on", N_("Music"));
    pause->btnSound = pause->switchSound->gameObject()->GetComponent<TalUIButton>();
    pause->btnMusic = pause->switchMusic->gameObject()->GetComponent<TalUIButton>();
    pause->btnRate =
        PopupLook::RoundButton(c, "btnRate", {0.5f, 0.5f}, {240, 190}, 190, Tone::Orange, "Sprite/ui/star");
    caption("btnRate", 240, N_("Rate"));
    pause->btnRestart = PopupLook::BigButton(c, "btnRestart", {0, -110}, Tone::Orange, "Sprite/ui/retry",
                                             N_("Restart"), {640, 160});
    pause->btnHome =
        PopupLook::BigButton(c, "btnHome", {0, -290}, Tone::Blue, "Sprite/ui/home", N_("Home"), {640, 160});
    gpm->pausePopup = pause;
}

// The two item popups share their look; the free one pays with a video instead of coins.
template <class Popup> Popup* BuildItemOffer(Transform* canvas, const std::string& name, bool byVideo) {
    PopupLook::Frame f = PopupLook::Build(canvas, name, N_("Hint"), {840, 960});
    auto* offer = f.root->AddComponent<Popup>();
    offer->lockGroup = f.lockGroup;
    offer->popup = f.panel;
    offer->btnClose = f.btnClose;
    offer->txtTitle = f.title;
    Transform* c = f.content;
    PopupLook::BodyText(c, "txtOffer",
                        byVideo ? N_("Watch a video for a free one!") : N_("Out of it? Get one more!"),
                        {0, 290}, {760, 70}, 46);
    GameObject* disc = UIBuild::Element("IconDisc", c, {0.5f, 0.5f}, {360, 360}, {0, 50});
    auto* dp = UIBuild::Panel(disc, Color::Hex(0xffe7b0), 180, 10);
    dp->outlineWidth = 8;
    dp->outlineColor = Color::White();
    dp->raycastTarget = false;
    offer->icon = UIBuild::Picture("icon", disc->transform(), "Sprite/ui/bulb", {220, 220});
    offer->sprite_Undo = "Sprite/ui/undo";
    offer->sprite_Suggest = "Sprite/ui/bulb";
    offer->sprite_Shuffle = "Sprite/ui/shuffle";
    GameObject* badge = UIBuild::Element("CountBadge", disc->transform(), {1, 0}, {110, 110}, {-10, 10});
    auto* bp = UIBuild::Panel(badge, Color::Hex(0xe5484d), 55, 6);
    bp->outlineWidth = 6;
    bp->outlineColor = Color::White();
    bp->raycastTarget = false;
    offer->txtCount = UIBuild::Label(badge->transform(), "txtCount", "1", 60, Color::White());
    const Vec2 size{600, 160};
    offer->btnWatchAds =
        byVideo
            ? PopupLook::BigButton(c, "btnWatchAds", {0, -225}, Tone::Green, kVideo, N_("Free"), size)
            : PopupLook::PriceButton(c, "btnWatchAds", {0, -225}, Tone::Green, Config::COIN_PRICE_ITEM, size);
    if (!byVideo) BalanceRow(c, {0, -350});
    return offer;
}
} // namespace

// While the way plays: what the player watches, and Skip and Stop, where the power-ups stand (the way
// uses none), over the touch blocker that keeps the player's own taps off the board.
void BuildWayBar(Transform* canvas, GamePlayManager* gpm) {
    GameObject* safe = eng::UI::CreateElement("WaySafeArea", canvas);
    safe->GetComponent<eng::RectTransform>()->StretchToParent();
    safe->AddComponent<SafeArea>();
    GameObject* bar = eng::UI::CreateElement("WayBar", safe->transform());
    // Exactly on the power-ups' shelf: the slot bar above it stays in sight.
    auto* place = bar->GetComponent<eng::RectTransform>();
    if (eng::Transform* shelf = gpm->btnUndo ? gpm->btnUndo->transform()->parent() : nullptr) {
        const auto* from = shelf->gameObject()->GetComponent<eng::RectTransform>();
        place->anchorMin = from->anchorMin;
        place->anchorMax = from->anchorMax;
        place->pivot = from->pivot;
        place->anchoredPosition = from->anchoredPosition;
        place->sizeDelta = from->sizeDelta;
    }
    UIBuild::Panel(bar, Color::Hex(0xfff4e0), 70);
    GameObject* caption = UIBuild::Element("caption", bar->transform(), {0.5f, 1}, {900, 70}, {0, -14});
    UIBuild::Label(caption->transform(), "txtWatching", N_("Watch the way!"), 50, Color::Hex(0x7a4a2a), 0);
    auto* way = safe->AddComponent<WayReplay>();
    way->bar = bar;
    way->btnSkip = PopupLook::BigButton(bar->transform(), "btnSkip", {-215, -42}, Tone::Orange,
                                        "Sprite/ui/play", N_("Skip"), {400, 130});
    way->btnStop = PopupLook::BigButton(bar->transform(), "btnStop", {215, -42}, Tone::Blue,
                                        "Sprite/ui/close", N_("Stop"), {400, 130});
    gpm->wayReplay = way;
}

void BuildPlayPopups(Transform* canvas, GamePlayManager* gpm) {
    BuildWayBar(canvas, gpm);
    BuildWin(canvas, gpm);
    BuildLose(canvas, gpm);
    BuildPause(canvas, gpm);
    gpm->buyItemPopup = BuildItemOffer<BuyItemPopup>(canvas, "BuyItemPopup", false);
    gpm->buyItemPopup->txtPrice = LabelOf(gpm->buyItemPopup->btnWatchAds);
    gpm->freeItemPopup = BuildItemOffer<FreeItemPopup>(canvas, "FreeItemPopup", true);
}
