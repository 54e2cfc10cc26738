#pragma once
// The scene's reward screens as the play and menu controllers reach them: one per scene, registered
// while it lives, forwarding to the popups it was given (a missing popup opens nothing).
#include "engine/component.h"
#include "ui/RewardScreens.h"

class SpinPopup;
class ChestPopup;
class RewardPopup;
class ShopPopup2;

class RewardScreensHost : public eng::Component, public RewardScreens {
public:
    SpinPopup* spinPopup = nullptr;
    ChestPopup* chestPopup = nullptr;
    RewardPopup* rewardPopup = nullptr;
    ShopPopup2* shopPopup = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void OpenSpinPopup(std::function<void()> onClosed, PrizeShower showPrize) override;
    void OpenChestPopup(bool isFullStar, std::function<void()> onClosed) override;
    void OpenRewardPopup(const std::vector<std::shared_ptr<ConfigItemShopData>>& list, bool isShowCollectx2,
                         RewardPopupCompletion done) override;
    void OpenShopPopup() override;
};
