/*
 * Trades a rewarded video for one power-up unit. A touch locks the popup until the video's first
 * answer; success grants the unit and starts the close, and the play controller is told only when
 * the panel has gone. isSuccess carries the outcome from the answer to that last step.
 */
#include "play/FreeItemPopup.h"

#include "engine/game_object.h"
#include "menu/SoundManager.h"
#include "play/GamePlayManager.h"
#include "state/AdsGateway.h"
#include "ui/TalUIButton.h"

thread_local eng::Current<FreeItemPopup> FreeItemPopup::instance;

void FreeItemPopup::Awake() {
    instance.Claim(this);
    ItemOfferPopup::Awake();
}

void FreeItemPopup::OnDestroy() {
    instance.Release(this);
}

void FreeItemPopup::OpenFreeItemPopup(Config::ITEMHELP_TYPE itemType) {
    // The popup can be opened again, and a success left from the last time would make a plain
    // close report a unit.
    isSuccess = false;
    OpenWith(itemType, 0);
}

bool FreeItemPopup::ActionAvailable() {
    return AdsGateway::instance().isRewardAds_Avaiable();
}

void FreeItemPopup::TouchWatchAds() {
    SetLock(true);
    // Only the first answer counts, since a second success would grant another unit for the same
    // video.
    AdsGateway::instance().ShowRewardAd_CallBack(
        this, AdsGateway::FirstAnswerOnly([this](AdsGateway::ADS_CALLBACK_STATE result) {
            // Any first result gives the popup back: a failed or unfinished video leaves the offer open.
            SetLock(false);
            if (result != AdsGateway::ADS_CALLBACK_STATE::SUCCESS) return;
            if (btnWatchAds) btnWatchAds->SetInteractable(false);
            WatchAds_Finished();
            AnalyticsGateway::instance().LogShowReward("FreeItem");
        }),
        "", 0);
}

void FreeItemPopup::WatchAds_Finished() {
    if (SoundManager::instance) SoundManager::instance->PlaySound_Cash();
    isSuccess = true;
    Config::BuySucces_ItemShop(configItemShop);
    if (btnWatchAds) btnWatchAds->SetInteractable(true);
    ClosePopup();
}

void FreeItemPopup::HideView_Finished() {
    // Closing without a finished video also ends here, so the play controller hears of a unit only
    // when one was granted.
    if (isSuccess && GamePlayManager::instance) GamePlayManager::instance->SetFreeItem_Success();
    FinishClose();
}
