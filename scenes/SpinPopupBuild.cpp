// Scene content only: the prize wheel and the wheel button's countdown.
#include <memory>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/ui/ui.h"
#include "rewards/CountDownTimeGroup.h"
#include "rewards/RewardSettings.h"
#include "rewards/SpinButtonManager.h"
#include "rewards/SpinPopup.h"
#include "rewards/StackLayout.h"
#include "scenes/PlayHud.h"
#include "scenes/RewardPopupBuilders.h"
#include "scenes/RewardPopupParts.h"
#include "ui/PopupLook.h"
#include "ui/TalUIButton.h"

namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;

// The wheel opens over the play screen, whose buttons show through the dimming: on every screen the
// fitted box puts the play screen's top row and star meter above y 760 (box units, centre origin, y up)
// and its power-up row below -640. So the title covers the star meter, the coin pill and the close
// button sit under the top row on either side of the pointer, and the hint stays above the buttons.
constexpr float kWheelY = 40, kWheelSize = 800;
constexpr float kChromeY = 550; // the coin pill's and the close button's row
constexpr float kHintY = -398;
} // namespace

SpinPopup* RewardBuild::Spin(Transform* parent) {
    GameObject* root = RewardUI::PopupRoot("SpinPopup", parent);
    auto* spin = root->AddComponent<SpinPopup>();

    GameObject* popup = PlayHud::Element("popup", root->transform(), {0.5f, 0.5f}, {1080, 1920});
    PopupLook::PopView(popup, true);
    spin->popup = popup;
    Transform* p = popup->transform();
    RewardUI::CoinPill(p, {-330, kChromeY});
    RewardUI::Ribbon(p, N_("LUCKY SPIN"), {0, 700});

    // The disc turns; the rim light and pointer stand still over it.
    GameObject* glow =
        PlayHud::Element("Glow", p, {0.5f, 0.5f}, {kWheelSize + 260, kWheelSize + 260}, {0, kWheelY});
    auto* rays = glow->AddComponent<eng::Image>();
    rays->sprite = "Sprite/ui/light_rays";
    rays->color = Color::Hex(0xffe27a, 0.35f);
    rays->raycastTarget = false;
    GameObject* disc = PlayHud::Element("spinObj", p, {0.5f, 0.5f}, {kWheelSize, kWheelSize}, {0, kWheelY});
    auto* board = disc->AddComponent<eng::Image>();
    board->sprite = "Sprite/ui/wheel_board";
    board->raycastTarget = false;
    spin->spinObj = disc->transform();

    const SpinWheelSettings& settings = RewardSettings::SpinWheel();
    for (const ConfigItemShopData& prize : settings.prizes)
        spin->listDatas.push_back(std::make_shared<ConfigItemShopData>(prize));
    spin->listPercents = settings.weights;
    const float radius = kWheelSize / 2;
    for (std::size_t k = 0; k < settings.positions.size(); ++k) {
        const Vec2 at = settings.positions[k];
        GameObject* pos = PlayHud::Element("pos" + std::to_string(k), disc->transform(), {0.5f, 0.5f},
                                           {190, 200}, {at.x * radius, at.y * radius});
        PopupLook::PopView(pos, false);
        pos->AddComponent<KeepUpright>();
        spin->listItemsPos.push_back(pos->transform());
    }
    using S = Config::SHOPITEM;
    spin->spinItem_Coin_Template = eng::Template{SpinItemPath(static_cast<int>(S::COIN))};
    spin->spinItem_Undo_Template = eng::Template{SpinItemPath(static_cast<int>(S::UNDO))};
    spin->spinItem_Suggest_Template = eng::Template{SpinItemPath(static_cast<int>(S::SUGGEST))};
    spin->spinItem_Shuffle_Template = eng::Template{SpinItemPath(static_cast<int>(S::SHUFFLE))};

    GameObject* pointer =
        PlayHud::Element("Pointer", p, {0.5f, 0.5f}, {170, 170}, {0, kWheelY + kWheelSize / 2 - 40});
    auto* arrow = pointer->AddComponent<eng::Image>();
    arrow->sprite = "Sprite/ui/wheel_pointer";
    arrow->raycastTarget = false;
    spin->btnHub = RewardUI::Button("btnHub", p, {230, 230}, {0, kWheelY}, RewardUI::kOrange.top,
                                    RewardUI::kOrange.bottom, N_("SPIN"), "", 60);

    Transform* r = root->transform();
    spin->btnWatchAds = RewardUI::Button("btnWatchAds", r, {440, 170}, {-245, -540}, RewardUI::kGreen.top,
                                         RewardUI::kGreen.bottom, N_("FREE"), "Sprite/ui/video");
    spin->btnCoin =
        RewardUI::Button("btnCoin", r, {440, 170}, {245, -540}, RewardUI::kOrange.top,
                         RewardUI::kOrange.bottom, std::to_string(Config::SPIN_PRICE), "Sprite/ui/coin");
    RewardUI::Text(p, "Hint", N_("A free spin every 24 hours"), 40, {700, 56}, {0, kHintY},
                   Color::Hex(0xfff3d6), 2);
    spin->btnClose = RewardUI::CloseButton(r, {455, kChromeY});
    spin->lockGroup = RewardUI::LockGroup(r);
    root->SetActive(false);
    return spin;
}

void RewardBuild::SpinButton(TalUIButton* button) {
    Transform* b = button->transform();
    auto* manager = button->gameObject()->AddComponent<SpinButtonManager>();
    if (Transform* icon = b->Find("icon")) manager->icon = icon->gameObject()->GetComponent<eng::Image>();
    // The countdown sits in a dark strip under the button.
    GameObject* bg = PlayHud::Element("BG", b, {0.5f, 0}, {190, 62}, {0, -34});
    auto* strip = PlayHud::Panel(bg, Color::Hex(0x2a1a48, 0.9f), 28, 6);
    strip->outlineWidth = 4;
    strip->outlineColor = Color::White();
    strip->raycastTarget = false;
    manager->BG = bg;
    GameObject* count = PlayHud::Element("CountDownTimeGroup", b, {0.5f, 0}, {190, 62}, {0, -34});
    auto* group = count->AddComponent<CountDownTimeGroup>();
    group->timeTxt = PlayHud::Label(count->transform(), "timeTxt", "24:00:00", 36, Color::White());
    manager->countDownTimeGroup = group;
}
