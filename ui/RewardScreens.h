#pragma once
// The reward screens (prize wheel, star chest, reward popup, coin shop) as the play and menu scenes
// see them. Those popups live in rewards/, above the scenes' controllers, so the controllers reach
// them through this gateway. Each scene's reward popups register one implementation when they wake
// and unregister when destroyed, so a call never reaches a popup of a closed scene. With none
// registered a call opens nothing and logs why.
#include <functional>
#include <memory>
#include <vector>

#include "state/ConfigItemShopData.h"

// How an opener shows a wheel's prize (the reward popup, with the play held while it is open).
using PrizeShower = std::function<void(const std::vector<std::shared_ptr<ConfigItemShopData>>& list,
                                       bool isShowCollectx2, std::function<void(bool twice)> onCollected)>;

// What the opener of the reward popup hears back, instead of the popup calling its host.
struct RewardPopupCompletion {
    // The player collected: once, or twice after a video (the records are doubled by then). Empty:
    // the popup grants the records itself.
    std::function<void(bool twice)> onCollected;
    // The popup has closed.
    std::function<void()> onClosed;
};

class RewardScreens {
public:
    virtual ~RewardScreens() = default;

    // SpinPopup.OpenSpinPopup(): the prize wheel; `onClosed` (the opener's) runs once it has closed,
    // `showPrize` shows a won prize (without it the wheel opens the scene's reward popup itself).
    virtual void OpenSpinPopup(std::function<void()> onClosed = {}, PrizeShower showPrize = {}) = 0;
    // ChestPopup.OpenChestPopup(isFullStar): the star chest; `onClosed` as for the wheel.
    virtual void OpenChestPopup(bool isFullStar, std::function<void()> onClosed = {}) = 0;
    // RewardPopup.OpenRewardPopup(list, isShowCollectx2): the won rewards. The records are the caller's
    // own (shared), so a doubled reward shows doubled where it came from.
    virtual void OpenRewardPopup(const std::vector<std::shared_ptr<ConfigItemShopData>>& list,
                                 bool isShowCollectx2, RewardPopupCompletion done) = 0;
    // ShopPopup2.OpenPopup(): the coin shop.
    virtual void OpenShopPopup() = 0;

    // The live screens, or a stand-in that opens nothing. Never null.
    static RewardScreens& instance();
    static void Register(RewardScreens* screens);
    // Unregisters only if `screens` is the one registered (a later scene may have replaced it).
    static void Unregister(RewardScreens* screens);
};
