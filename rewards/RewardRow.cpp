#include "rewards/RewardRow.h"

#include "engine/game_object.h"
#include "menu/SoundManager.h"
#include "rewards/RewardItem.h"

const eng::Template& RewardTemplates::For(Config::SHOPITEM type) const {
    switch (type) {
    case Config::SHOPITEM::UNDO:
        return rewardItem_Undo_Template;
    case Config::SHOPITEM::SUGGEST:
        return rewardItem_Suggest_Template;
    case Config::SHOPITEM::SHUFFLE:
        return rewardItem_Shuffle_Template;
    case Config::SHOPITEM::COIN:
        break;
    }
    return rewardItem_Coin_Template;
}

void RewardRow::Clear(eng::Transform* contentReward) {
    if (!contentReward) return;
    for (eng::Transform* child : contentReward->children())
        eng::Destroy(child->gameObject());
}

void RewardRow::InitListRewards(const RewardTemplates& templates, eng::Transform* contentReward,
                                const std::vector<std::shared_ptr<ConfigItemShopData>>& listDatas) {
    if (!contentReward) return;
    for (const auto& reward : listDatas) {
        eng::GameObject* item = templates.For(reward->shopItemType).Instantiate(contentReward);
        if (RewardItem* r = item ? item->GetComponent<RewardItem>() : nullptr) r->InitSpinItem(reward);
    }
}

void RewardRow::ShowItems(eng::Transform* contentReward, bool withSound) {
    if (!contentReward) return;
    for (eng::Transform* child : contentReward->children()) {
        RewardItem* r = child->gameObject()->GetComponent<RewardItem>();
        // Items of the previous opening wait for their destroy at the end of the frame.
        if (!r || !r->configItemShopData || child->gameObject()->IsDestroyed()) continue;
        if (withSound && SoundManager::instance) SoundManager::instance->PlaySound_WinStarPop();
        r->ShowView();
    }
}

eng::Tween RewardRow::SetRotateLight(eng::Transform* objLight) {
    if (!objLight) return {};
    eng::Tweens::Kill(objLight);
    return eng::DOLocalRotate(objLight, {0, 0, -90}, 1, eng::RotateMode::LocalAxisAdd)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Incremental)
        .SetDecorative();
}

void RewardRow::Grant(const std::vector<std::shared_ptr<ConfigItemShopData>>& listDatas) {
    std::vector<ConfigItemShopData> rewards;
    for (const auto& reward : listDatas)
        rewards.push_back(*reward);
    Config::Grant(rewards);
}
