// Scene content only: which objects the reward screens hold and where; behaviour lives in rewards/.
#include "scenes/RewardPopups.h"

#include "engine/game_object.h"
#include "engine/named_values.h"
#include "engine/ui/ui.h"
#include "rewards/ChestPopup.h"
#include "rewards/RewardPopup.h"
#include "rewards/RewardScreensHost.h"
#include "rewards/RewardSettings.h"
#include "rewards/ShopPopup2.h"
#include "rewards/SpinPopup.h"
#include "scenes/RewardPopupBuilders.h"
#include "ui/NotificationPopup.h"
#include "ui/SafeArea.h"
#include "ui/TalCanvasScaler.h"

namespace {
// Above the scene's own canvas and its popups, so the shop opens over any of them.
constexpr int kRewardCanvasOrder = 50;
} // namespace

namespace {
// Null counts as closed, which covers scenes without that popup. The test is on the whole
// hierarchy, so a popup under an inactive parent is closed too.
bool IsOpen(const eng::Component* popup) {
    return popup && popup->gameObject()->activeInHierarchy();
}

// The lambdas look up the popup instances each time a value is read, so they can be registered
// before any scene exists. Without a wheel, "rewards.spin" is a null JSON value.
void RegisterValues() {
    eng::NamedValues::Register("rewards.spin", [] {
        const SpinPopup* s = SpinPopup::instance;
        if (!s) return nlohmann::json();
        return nlohmann::json{{"open", IsOpen(s)},
                              {"isSpin", s->isSpin},
                              {"indexResult", s->indexResult},
                              {"angle", s->WheelAngle()}};
    });
    // Names are listed in this fixed order, not in the order the popups were opened; with none
    // open the array is empty.
    eng::NamedValues::Register("rewards.open", [] {
        nlohmann::json open = nlohmann::json::array();
        if (IsOpen(SpinPopup::instance)) open.push_back("SpinPopup");
        if (IsOpen(RewardPopup::instance)) open.push_back("RewardPopup");
        if (IsOpen(ChestPopup::instance)) open.push_back("ChestPopup");
        if (IsOpen(ShopPopup2::instance)) open.push_back("ShopPopup2");
        return open;
    });
}
} // namespace

// Must run before BuildRewardPopups, because the shop builds its rows from the loaded settings.
void RegisterRewardPopups() {
    RewardSettings::Load();
    RewardBuild::RegisterTemplates();
    RegisterValues();
}

void BuildRewardPopups(TalUIButton* spinButton) {
    eng::GameObject* canvas = eng::UI::CreateCanvas("RewardCanvas", kRewardCanvasOrder);
    canvas->AddComponent<TalCanvasScaler>();
    eng::GameObject* safe = eng::UI::CreateElement("SafeArea", canvas->transform());
    safe->GetComponent<eng::RectTransform>()->StretchToParent();
    safe->AddComponent<SafeArea>();
    eng::Transform* root = safe->transform();

    // The host sits on the canvas, which stays active while the screens themselves are switched
    // off. The screens are siblings, so the order below also stacks them: the reward popup opens
    // over the wheel, and the shop over all three others.
    auto* host = canvas->AddComponent<RewardScreensHost>();
    host->spinPopup = RewardBuild::Spin(root);
    host->rewardPopup = RewardBuild::Reward(root);
    host->chestPopup = RewardBuild::Chest(root);
    host->shopPopup = RewardBuild::Shop(root);
    // Scenes without a wheel button pass nullptr and skip this.
    if (spinButton) RewardBuild::SpinButton(spinButton);

    // Toasts rise over the reward screens.
    eng::GameObject* toasts = eng::UI::CreateElement("NotificationPopup", root);
    toasts->GetComponent<eng::RectTransform>()->StretchToParent();
    toasts->AddComponent<NotificationPopup>();
}
