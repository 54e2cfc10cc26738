#include "rewards/RewardScreensHost.h"

#include "rewards/ChestPopup.h"
#include "rewards/RewardPopup.h"
#include "rewards/ShopPopup2.h"
#include "rewards/SpinPopup.h"

void RewardScreensHost::Awake() {
    RewardScreens::Register(this);
}

void RewardScreensHost::OnDestroy() {
    RewardScreens::Unregister(this);
}

void RewardScreensHost::OpenSpinPopup(std::function<void()> onClosed, PrizeShower showPrize) {
    if (spinPopup) spinPopup->OpenSpinPopup(std::move(onClosed), std::move(showPrize));
}

void RewardScreensHost::OpenChestPopup(bool isFullStar, std::function<void()> onClosed) {
    if (chestPopup) chestPopup->OpenChestPopup(isFullStar, std::move(onClosed));
}

void RewardScreensHost::OpenRewardPopup(const std::vector<std::shared_ptr<ConfigItemShopData>>& list,
                                        bool isShowCollectx2, RewardPopupCompletion done) {
    if (rewardPopup) rewardPopup->OpenRewardPopup(list, isShowCollectx2, std::move(done));
}

void RewardScreensHost::OpenShopPopup() {
    if (shopPopup) shopPopup->OpenPopup();
}
