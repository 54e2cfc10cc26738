#pragma once
// What the chest and the reward popup share: the row of rewards and the turning light behind them.
#include <memory>
#include <vector>

#include "engine/assets.h"
#include "engine/tween.h"
#include "state/ConfigItemShopData.h"

namespace eng {
class Transform;
}

// The four reward templates, by SHOPITEM.
struct RewardTemplates {
    eng::Template rewardItem_Coin_Template, rewardItem_Undo_Template, rewardItem_Suggest_Template,
        rewardItem_Shuffle_Template;
    const eng::Template& For(Config::SHOPITEM type) const;
};

namespace RewardRow {
// Destroys the row's old items.
void Clear(eng::Transform* contentReward);
// Copies one item per reward under `contentReward`, each with its view hidden.
void InitListRewards(const RewardTemplates& templates, eng::Transform* contentReward,
                     const std::vector<std::shared_ptr<ConfigItemShopData>>& listDatas);
// Shows every item of the row.
void ShowItems(eng::Transform* contentReward, bool withSound);
// A steady clockwise turn, 90 degrees a second, forever.
eng::Tween SetRotateLight(eng::Transform* objLight);
// Grants every reward, in order.
void Grant(const std::vector<std::shared_ptr<ConfigItemShopData>>& listDatas);
} // namespace RewardRow
