/*
 * Gives the reward screens one way to open the shop, show a toast and run a rewarded video. The
 * video call locks the screen, checks that a video is ready, and at the ad's first answer unlocks
 * and runs the success step.
 */
#include "rewards/RewardCalls.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "ui/NotificationPopup.h"
#include "ui/RewardScreens.h"

void RewardCalls::OpenShopPopup() {
    // The shop holds no play state of its own: the scene's screens open it, in play as in the menu.
    RewardScreens::instance().OpenShopPopup();
}

void RewardCalls::Toast(const std::string& text) {
    if (NotificationPopup::instance) NotificationPopup::instance->AddNotification(text);
}

void RewardCalls::WatchAdsForReward(eng::Component* owner, eng::GameObject* lockGroup,
                                    const std::string& type, std::function<void()> onSuccess) {
    if (lockGroup) lockGroup->SetActive(true);
    AdsGateway& ads = AdsGateway::instance();
    if (!ads.isRewardAds_Avaiable()) {
        if (lockGroup) lockGroup->SetActive(false);
        Toast(N_("No Video Available!"));
        return;
    }
    // The answer comes later, when the lock object may be gone, so a reference is kept and tested
    // then instead of a raw pointer.
    eng::Ref<eng::GameObject> lock = lockGroup ? lockGroup->ref() : eng::Ref<eng::GameObject>();
    ads.ShowRewardAd_CallBack(owner,
                              AdsGateway::FirstAnswerOnly([lock, type, onSuccess = std::move(onSuccess)](
                                                              AdsGateway::ADS_CALLBACK_STATE state) {
                                  // Unlocked before onSuccess, so that a success step can lock the
                                  // screen again while its popup closes, as RewardPopup's does.
                                  if (eng::GameObject* g = lock.get()) g->SetActive(false);
                                  if (state != AdsGateway::ADS_CALLBACK_STATE::SUCCESS) return;
                                  if (onSuccess) onSuccess();
                                  AnalyticsGateway::instance().LogShowReward(type);
                              }),
                              "", 0);
}
