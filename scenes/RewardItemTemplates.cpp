// Scene content only: the prize on the wheel and the reward card of the chest and reward popups.
#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "rewards/RewardItem.h"
#include "rewards/SpinItem.h"
#include "scenes/PlayHud.h"
#include "scenes/RewardPopupBuilders.h"
#include "scenes/RewardPopupParts.h"
#include "ui/PopupLook.h"

namespace {
using eng::Color;
using eng::GameObject;
using eng::Transform;
using S = Config::SHOPITEM;

// Both tables are indexed by the number of the SHOPITEM value, so their order must follow the
// enum, and a new item needs an entry in each as well as a higher bound in the two path functions
// and the loop below.
const char* const kSpinPaths[] = {"Rewards/SpinItem_Coin", "Rewards/SpinItem_Undo",
                                  "Rewards/SpinItem_Suggest", "Rewards/SpinItem_Shuffle"};
const char* const kRewardPaths[] = {"Rewards/RewardItem_Coin", "Rewards/RewardItem_Undo",
                                    "Rewards/RewardItem_Suggest", "Rewards/RewardItem_Shuffle"};

// The icon is fixed when the template is built, one template per item type, so SpinItem is given
// just the count label. "+0" holds the place until a real count is set.
GameObject* BuildSpinItem(Transform* parent, S type) {
    GameObject* go = PlayHud::Element("SpinItem", parent, {0.5f, 0.5f}, {190, 200});
    auto* item = go->AddComponent<SpinItem>();
    PlayHud::Picture("icon", go->transform(), RewardUI::IconFor(type), {126, 126}, {0, 34});
    item->txtCountItem =
        RewardUI::Text(go->transform(), "txtCountItem", "+0", 56, {190, 86}, {0, -62}, Color::White(), 4);
    return go;
}

GameObject* BuildRewardItem(Transform* parent, S type) {
    GameObject* go = PlayHud::Element("RewardItem", parent, {0.5f, 0.5f}, {230, 260});
    auto* item = go->AddComponent<RewardItem>();
    // All visible parts hang on this stretched child and the animation is put on it, so the outer
    // 230 x 260 object, the one a reward row lays out, keeps its size and place while the card
    // animates.
    GameObject* view = eng::UI::CreateElement("view", go->transform());
    view->GetComponent<eng::RectTransform>()->StretchToParent();
    item->view = PopupLook::PopView(view, false);
    auto* card = PlayHud::Panel(view, Color::Hex(0xfffaf0), 40, 12);
    card->outlineWidth = 6;
    card->outlineColor = Color::Hex(0xffd36b);
    card->raycastTarget = false;
    PlayHud::Picture("icon", view->transform(), RewardUI::IconFor(type), {150, 150}, {0, 30});
    item->txtCountItem =
        RewardUI::Text(view->transform(), "txtCountItem", "+0", 60, {220, 76}, {0, -84}, RewardUI::kInk);
    return go;
}
} // namespace

// Any number outside 0 to 3 falls back to the coin entry: -1 and 7 both give
// "Rewards/SpinItem_Coin", so the table is never read out of bounds.
const char* RewardBuild::SpinItemPath(int shopItem) {
    return kSpinPaths[shopItem >= 0 && shopItem < 4 ? shopItem : 0];
}

const char* RewardBuild::RewardItemPath(int shopItem) {
    return kRewardPaths[shopItem >= 0 && shopItem < 4 ? shopItem : 0];
}

void RewardBuild::RegisterTemplates() {
    for (int i = 0; i < 4; ++i) {
        const S type = static_cast<S>(i);
        // The builders run later, whenever a template is instantiated, so `type` is captured by
        // value; a reference would dangle once the loop has ended.
        eng::Assets::RegisterTemplate(kSpinPaths[i],
                                      [type](Transform* parent) { return BuildSpinItem(parent, type); });
        eng::Assets::RegisterTemplate(kRewardPaths[i],
                                      [type](Transform* parent) { return BuildRewardItem(parent, type); });
    }
}
