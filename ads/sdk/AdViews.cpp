/*
 * Draws the adverts and runs their clocks. The builders assemble a view from panels, pictures and
 * labels and store the moving parts in the view component; its Update then advances the elapsed
 * time, and Refresh derives texts, progress and button visibility from that time alone. The end of
 * the video and the player's close leave through the onEarned and onClosed callbacks, which the
 * owner sets after building. The banner has no clock and only refits its height when the screen
 * changes.
 */
#include "ads/sdk/AdViews.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "ads/AdUiParts.h"
#include "engine/app_focus.h"
#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/ui.h"
#include "ui/GradientSprite.h"
#include "ui/KeyShortcut.h"
#include "ui/UIBuild.h"

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using UIBuild::Element;
using UIBuild::Panel;
using UIBuild::Picture;

// ---- full-screen views ----

int FullScreenAdView::SecondsLeft() const {
    // Rounding up keeps a started second on show: 3 s in total with 0.4 s elapsed leaves 2.6,
    // shown as 3. The 1e-9 absorbs rounding error in the summed frame times, so a remainder a hair
    // above 2 shows 2 and not 3. Time past the end, such as 12 s of a 10 s video, clamps to 0.
    const double total = rewarded ? videoSeconds : closeAfterSeconds;
    return std::max(0, static_cast<int>(std::ceil(total - elapsed - 1e-9)));
}

void FullScreenAdView::Update() {
    // Closing stops the clock for good, so no reward can be earned after onClosed has run.
    if (closed_) return;
    // Put away, the video holds where it is (and with it the reward still to come).
    if (eng::AppFocus::putAway()) return;
    elapsed += eng::Time::unscaledDeltaTime();
    if (rewarded && !earned && elapsed >= videoSeconds) {
        // Set before the callback so that the reward is reported once, and so that a Close made
        // from inside the handler already reports it as earned.
        earned = true;
        if (onEarned) onEarned();
    }
    Refresh();
}

// Safe to repeat at any moment because it computes everything from elapsed and earned and keeps no
// state of its own. Each part is tested for null since the two kinds of advert fill in different
// fields.
void FullScreenAdView::Refresh() {
    const int left = SecondsLeft();
    if (rewarded) {
        if (txtCountdown)
            txtCountdown->text = earned ? N_("Reward earned!") : eng::Lang::Format("Reward in %d", {left});
        if (txtCaption)
            txtCaption->text = earned ? N_("Close the video to collect your reward")
                                      : N_("Watch to the end for your reward.\nClosing now earns nothing.");
        // Runs from 0 to 1: 4 s of a 10 s video gives 0.4. A video of no length counts as
        // complete, which also avoids dividing by zero.
        const float progress =
            videoSeconds > 0 ? static_cast<float>(std::min(1.0, elapsed / videoSeconds)) : 1;
        if (imgProgress) imgProgress->SetFillAmount(progress);
        // The "video": the tiles bob in turn while it plays.
        if (videoTiles) {
            int i = 0;
            for (Transform* t : videoTiles->children()) {
                auto* r = t->gameObject()->GetComponent<eng::RectTransform>();
                // The phase advances 4 radians a second, one bob in about 1.57 s, and each tile
                // trails its left neighbour by 0.7 radians, or 0.175 s, which makes a wave run
                // along the row. Only y changes, within 26 units either way; x stays as TileRow
                // placed it. Once the reward is earned the tiles settle at 0.
                const float phase = static_cast<float>(elapsed) * 4.0f - i * 0.7f;
                r->anchoredPosition.y = earned ? 0 : 26 * std::sin(phase);
                ++i;
            }
        }
        // A rewarded video leaves here, so its close button is not touched and stays available
        // from the first frame.
        return;
    }
    // The button and the timer share one spot, and exactly one of them is active at a time.
    const bool canClose = left == 0;
    if (btnCloseAd) btnCloseAd->SetActive(canClose);
    if (closeTimer) closeTimer->SetActive(!canClose);
    if (txtCloseTimer) txtCloseTimer->text = std::to_string(left);
}

// Does not look at the countdown: an interstitial relies on its button staying inactive until
// then. The first call wins and later ones do nothing. The callback comes last because its owner
// may destroy this view, so nothing here may use the members after it.
void FullScreenAdView::Close() {
    if (closed_) return;
    closed_ = true;
    if (onClosed) onClosed(earned);
}

void FullScreenAdView::Describe(nlohmann::json& entry) const {
    entry["ad"] = rewarded ? "rewarded" : "interstitial";
    entry["secondsLeft"] = SecondsLeft();
    entry["earned"] = earned;
}

namespace {
const Color kShade = Color::Hex(0x140e24); // opaque: an advert hides the game
const Color kCard = Color::Hex(0xfff8ea);
const Color kPurple = Color::Hex(0x4b3385);

// Every full-screen advert starts as a shade over the whole screen that takes every touch.
GameObject* Backdrop(const std::string& name, Transform* parent) {
    GameObject* root = UIBuild::Stretched(name, parent);
    auto* shade = root->AddComponent<eng::Image>();
    shade->color = kShade;
    // Without this, touches beside the card would reach the game behind the advert.
    shade->raycastTarget = true;
    return root;
}

void AdBadge(Transform* parent) {
    GameObject* badge = Element("AdBadge", parent, {0, 1}, {104, 64}, {40, -48});
    Panel(badge, Color::Hex(0xffc93c), 14);
    UIBuild::Label(badge->transform(), "Text", N_("Ad"), 44, AdUi::kInk);
}

// The round close button at the top right.
GameObject* CloseButton(Transform* parent, FullScreenAdView* view) {
    GameObject* go = Element("btnCloseAd", parent, {1, 1}, {124, 124}, {-36, -36});
    auto* p = Panel(go, Color::Hex(0x2a2140, 0.92f), 62, 10);
    p->outlineWidth = 5;
    p->outlineColor = Color::Hex(0xffffff, 0.9f);
    p->raycastTarget = true;
    Picture("icon", go->transform(), "Sprite/ui/close", {64, 64});
    // The raw view pointer is sound because the button sits below the object that carries the
    // view, so the two go together.
    go->AddComponent<eng::Button>()->onClick.AddListener([view] { view->Close(); });
    return go;
}

// A row of the game's fruit tiles, white rounded squares with a picture each.
Transform* TileRow(Transform* parent, Vec2 position, const int* fruits, int count, float side) {
    GameObject* row = Element("Tiles", parent, {0.5f, 0.5f}, {count * (side + 20), side}, position);
    for (int i = 0; i < count; ++i) {
        // Centres the row on its parent with a gap of 20 units: three tiles of 170 stand at -190,
        // 0 and 190, four at -285, -95, 95 and 285. The array must hold at least count entries.
        const float x = (i - (count - 1) / 2.0f) * (side + 20);
        GameObject* tile =
            Element("tile" + std::to_string(i + 1), row->transform(), {0.5f, 0.5f}, {side, side}, {x, 0});
        auto* face = Panel(tile, Color::White(), side * 0.2f, 10);
        face->outlineWidth = 4;
        face->outlineColor = Color::Hex(0xe3c9a0);
        Picture("fruit", tile->transform(), "Sprite/fruits/" + std::to_string(fruits[i]),
                {side * 0.78f, side * 0.78f});
    }
    return row->transform();
}
} // namespace

// The button and the timer are both built active; the view's first Refresh hides the one that does
// not apply yet.
FullScreenAdView* AdViews::BuildInterstitial(Transform* parent, double closeAfterSeconds) {
    GameObject* root = Backdrop("InterstitialAd", parent);
    auto* view = root->AddComponent<FullScreenAdView>();
    view->closeAfterSeconds = closeAfterSeconds;

    GameObject* card = Element("Card", root->transform(), {0.5f, 0.5f}, {900, 1320}, {0, -20});
    auto* cp = Panel(card, kCard, 56, 30);
    cp->outlineWidth = 8;
    cp->outlineColor = Color::Hex(0xffd27a);
    GameObject* head = Element("Header", card->transform(), {0.5f, 1}, {900, 300});
    Picture("bg", head->transform(),
            UISprites::Gradient("ads/house_header", 900, 300, 56, Color::Hex(0x7a5cc9), kPurple), {900, 300})
        ->preserveAspect = false;
    Picture("logo", head->transform(), "Sprite/logo", {760, 240});
    // Only the middle row holds three of a kind, the match the tagline speaks of. The rows lie 200
    // units apart, which leaves 30 between tiles of 170.
    const int top[3] = {1, 5, 9}, mid[3] = {3, 3, 3}, bottom[3] = {12, 7, 16};
    Transform* body = Element("Body", card->transform(), {0.5f, 0.5f}, {900, 640}, {0, 60})->transform();
    TileRow(body, {0, 200}, top, 3, 170);
    TileRow(body, {0, 0}, mid, 3, 170);
    TileRow(body, {0, -200}, bottom, 3, 170);
    UIBuild::Label(Element("Tagline", card->transform(), {0.5f, 0}, {820, 150}, {0, 250})->transform(),
                   "Text", N_("Match three alike.\n1000 levels, free to play!"), 56, AdUi::kInk);
    AdUi::Pill("btnInstall", card->transform(), {560, 140}, {0, -530}, Color::Hex(0x8fd86a),
               Color::Hex(0x3f9f3a), N_("Play now"), 64);

    AdBadge(root->transform());
    view->btnCloseAd = CloseButton(root->transform(), view);
    // Back closes an interstitial once its close button shows; a rewarded video ignores it (closed
    // early it would earn nothing).
    KeyShortcut::Back(view->btnCloseAd);
    // Same anchor, size and offset as the close button, so the button appears exactly where the
    // number was. Change both together.
    GameObject* timer = Element("closeTimer", root->transform(), {1, 1}, {124, 124}, {-36, -36});
    auto* tp = Panel(timer, Color::Hex(0x2a2140, 0.75f), 62);
    tp->outlineWidth = 5;
    tp->outlineColor = Color::Hex(0xffffff, 0.5f);
    // Refresh overwrites this text with SecondsLeft, so it need not follow closeAfterSeconds.
    view->txtCloseTimer = UIBuild::Label(timer->transform(), "Text", "3", 60, Color::White());
    view->closeTimer = timer;
    return view;
}

// Leaves closeTimer and txtCloseTimer null, since this kind can be closed from the start and
// counts down to the reward instead.
FullScreenAdView* AdViews::BuildRewarded(Transform* parent, double videoSeconds) {
    GameObject* root = Backdrop("RewardedAd", parent);
    auto* view = root->AddComponent<FullScreenAdView>();
    view->rewarded = true;
    view->videoSeconds = videoSeconds;

    GameObject* count = Element("Countdown", root->transform(), {0.5f, 1}, {560, 110}, {0, -42});
    auto* cp = Panel(count, Color::Hex(0x2a2140, 0.92f), 55, 10);
    cp->outlineWidth = 5;
    cp->outlineColor = Color::Hex(0xffc93c);
    view->txtCountdown = UIBuild::Label(count->transform(), "Text", eng::Lang::Format("Reward in %d", {10}),
                                        56, Color::White());

    GameObject* screen = Element("Video", root->transform(), {0.5f, 0.5f}, {980, 1100}, {0, 40});
    auto* sp = Panel(screen, Color::Hex(0x2d2250), 48, 30);
    sp->outlineWidth = 6;
    sp->outlineColor = Color::Hex(0x8d74e0);
    Picture("logo", screen->transform(), "Sprite/logo", {720, 230}, {0, 360});
    // Three alike and one other, to go with the tagline. The view keeps the row in videoTiles
    // because Refresh moves its children.
    const int fruits[4] = {2, 2, 2, 11};
    view->videoTiles = TileRow(screen->transform(), {0, 30}, fruits, 4, 170);
    UIBuild::Label(Element("Tagline", screen->transform(), {0.5f, 0}, {900, 120}, {0, 150})->transform(),
                   "Text", N_("Three alike vanish!"), 64, Color::White(), 3);
    Picture("icon", screen->transform(), "Sprite/ui/video", {110, 110}, {0, -170})->color =
        Color::Hex(0xffffff, 0.8f);

    GameObject* track = Element("Progress", root->transform(), {0.5f, 0.5f}, {900, 40}, {0, -560});
    Panel(track, Color::Hex(0xffffff, 0.18f), 20);
    eng::Image* fill = Picture(
        "fill", track->transform(),
        UISprites::Gradient("ads/progress_fill", 900, 40, 20, Color::Hex(0xffe066), Color::Hex(0xf59f00)),
        {900, 40});
    fill->preserveAspect = false;
    // The picture has the full size of the track and is uncovered from one side, so its gradient
    // and rounded corners are not squeezed. At 0.4 progress, 360 of the 900 units show.
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    view->imgProgress = fill;
    view->txtCaption = UIBuild::Label(
        Element("Caption", root->transform(), {0.5f, 0.5f}, {960, 160}, {0, -680})->transform(), "Text", "",
        48, Color::Hex(0xf2ecff));

    AdBadge(root->transform());
    view->btnCloseAd = CloseButton(root->transform(), view);
    return view;
}

// ---- banner ----

float BannerStrip::HeightPixels(int screenWidth, int screenHeight) {
    // The smaller limit wins. On 1080 x 1920 the width gives 150 and the height 144, so 144; on
    // 1080 x 2400 it is 150 against 180, so 150; on 1920 x 1080 the height holds it to 81.
    return std::round(std::min(screenWidth * 50.0f / 360.0f, screenHeight * 0.075f));
}

void BannerStrip::Update() {
    // Its height follows the screen alone: nothing to do in a frame the screen did not change.
    if (fittedScreen_ != eng::Screen::version()) Fit();
}

void BannerStrip::Fit() {
    fittedScreen_ = eng::Screen::version();
    const float px = HeightPixels(eng::Screen::width(), eng::Screen::height());
    auto* rect = gameObject()->GetComponent<eng::RectTransform>();
    eng::Canvas* canvas = rect ? rect->canvas() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1;
    // Pixels become canvas units by dividing by the scale: 144 px at scale 0.5 is 288 units. A
    // scale of 0 would divide by zero, so the old height stays. sizeDelta.y is the height itself
    // because both anchors lie on the bottom edge.
    if (rect && scale > 0) rect->sizeDelta.y = px / scale;
}

GameObject* AdViews::BuildBanner(Transform* parent) {
    GameObject* go = eng::UI::CreateElement("BannerAd", parent);
    auto* rect = go->GetComponent<eng::RectTransform>();
    // Anchored to both bottom corners with the pivot at the bottom, the strip spans any screen
    // width and grows upwards when its height changes.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    // The width of 0 adds nothing to the stretched anchors. The height holds only until
    // BannerStrip::Fit sets the real one.
    rect->sizeDelta = {0, 144};
    auto* bg = go->AddComponent<eng::Image>();
    bg->color = Color::Hex(0xfdfbff);
    // The strip takes the touches on it, so they do not fall through to the game below.
    bg->raycastTarget = true;
    GameObject* line = eng::UI::CreateElement("Edge", go->transform());
    auto* lr = line->GetComponent<eng::RectTransform>();
    lr->anchorMin = {0, 1};
    lr->anchorMax = {1, 1};
    lr->pivot = {0.5f, 1};
    lr->sizeDelta = {0, 4};
    line->AddComponent<eng::Image>()->color = Color::Hex(0xd8cfee);

    GameObject* icon = Element("Icon", go->transform(), {0, 0.5f}, {104, 104}, {28, 0});
    auto* ip = Panel(icon, Color::Hex(0x7a5cc9), 24);
    ip->raycastTarget = false;
    Picture("fruit", icon->transform(), "Sprite/fruits/5", {80, 80});
    GameObject* title = Element("Title", go->transform(), {0, 0.5f}, {640, 60}, {152, 22});
    eng::Text* t =
        UIBuild::Label(title->transform(), "Text", N_("Tiletrio: match three fruits!"), 42, AdUi::kInk);
    t->alignH = eng::TextAlignH::Left;
    GameObject* sub = Element("Subtitle", go->transform(), {0, 0.5f}, {640, 50}, {152, -30});
    eng::Text* s = UIBuild::Label(sub->transform(), "Text", N_("Test ad \xC2\xB7 1000 free levels"), 34,
                                  Color::Hex(0x8a7fa6));
    s->alignH = eng::TextAlignH::Left;
    AdUi::Pill("btnOpen", go->transform(), {190, 86}, {0, 0}, Color::Hex(0x8fd86a), Color::Hex(0x3f9f3a),
               N_("Play"), 44);
    // The pill is found again by the name given just above, so the two strings must match. Moving
    // its anchors and pivot to the right keeps its right edge 28 units inside the strip at any
    // width.
    auto* open = go->transform()->Find("btnOpen")->gameObject()->GetComponent<eng::RectTransform>();
    open->anchorMin = open->anchorMax = {1, 0.5f};
    open->pivot = {1, 0.5f};
    open->anchoredPosition = {-28, 0};
    GameObject* badge = Element("AdBadge", go->transform(), {0, 1}, {58, 34}, {0, 0});
    Panel(badge, Color::Hex(0xffc93c), 6);
    UIBuild::Label(badge->transform(), "Text", N_("Ad"), 26, AdUi::kInk);
    go->AddComponent<BannerStrip>();
    return go;
}
