/*
 * Runs three kinds of shop row: a pack bought with coins, a daily gift and coins for a watched
 * video. Each Start hooks the buy button to TouchBuy, where Config decides whether the deal goes
 * through before the cash sound plays. The two daily rows also redraw from Config on enable and
 * after a claim, so the button follows the stored allowance.
 */
#include "rewards/ItemShop.h"

#include <string>

#include "engine/game_object.h"
#include "engine/lang.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "menu/SoundManager.h"
#include "rewards/NextDay.h"
#include "rewards/RewardCalls.h"
#include "state/AdsGateway.h"
#include "state/Config.h"
#include "ui/FitText.h"
#include "ui/TalUIButton.h"

namespace {
void Cash() {
    if (SoundManager::instance) SoundManager::instance->PlaySound_Cash();
}
} // namespace

void ItemShop::Start() {
    if (btnBuy) btnBuy->OnPointerClickCallBack_Completed.AddListener([this] { TouchBuy(); });
    if (txtCounItem) txtCounItem->text = "x" + std::to_string(itemShopData.countItem);
    if (txtPrice) txtPrice->text = std::to_string(itemShopData.price);
}

void ItemShop::TouchBuy() {
    // Price and pack go to Config in one call, so taking the coins and giving the goods are not
    // separate steps here.
    if (!Config::Spend(itemShopData.price, {itemShopData})) {
        RewardCalls::Toast(N_("Not enough Coin!"));
        eng::Log::Error("rewards", N_("Not enough Coin!"));
        return;
    }
    Cash();
    RewardCalls::Toast(N_("Buy Success!"));
}

void ItemShop_FreeCoin::Start() {
    if (btnBuy) btnBuy->OnPointerClickCallBack_Completed.AddListener([this] { TouchBuy(); });
    if (txtCounItem) txtCounItem->text = std::to_string(itemShopData.countItem);
}

void ItemShop_FreeCoin::Awake() {
    // Read in Awake, as Init_ItemShop, run from OnEnable, needs both sizes to fit its texts.
    if (txtBuy) buyFont_ = txtBuy->fontSize;
    if (txtName) nameFont_ = txtName->fontSize;
}

void ItemShop_FreeCoin::Init_ItemShop() {
    const bool free = Config::CheckDaily_FreeCoin();
    if (btnBuy) btnBuy->SetInteractable(free);
    if (txtBuy) FitText::Set(txtBuy, free ? N_("Free") : N_("Claimed"), buyFont_);
    if (txtName)
        FitText::Set(
            txtName,
            free ? N_("Daily gift")
                 : eng::Lang::Format("Next gift in %s", {NextDay::HoursAndMinutes(NextDay::SecondsUntil())}),
            nameFont_);
}

void ItemShop_FreeCoin::TouchBuy() {
    // A second tap queued before the first took effect gives nothing.
    if (!Config::ClaimDaily_FreeCoin(itemShopData)) return;
    // Asks Config again after the claim, so the button and title show the new state.
    Init_ItemShop();
    Cash();
}

void ItemShop_VideoCoin::Start() {
    if (btnBuy) btnBuy->OnPointerClickCallBack_Completed.AddListener([this] { TouchBuy(); });
    if (txtCounItem) txtCounItem->text = "x" + std::to_string(itemShopData.countItem);
}

void ItemShop_VideoCoin::Init_ItemShop() {
    // The refill must come before ShowCount, or the row would show the old count.
    if (Config::CheckDaily_VideoCoin()) Config::RenewDaily_VideoCoin(VIDEOS_PER_DAY);
    ShowCount();
}

void ItemShop_VideoCoin::ShowCount() {
    const int c = Config::GetDaily_VideoCoin_Count();
    // A count below 1 reads "0" and turns the button off.
    if (txtCountVideo) txtCountVideo->text = c >= 1 ? std::to_string(c) : "0";
    if (btnBuy) btnBuy->SetInteractable(c >= 1);
}

void ItemShop_VideoCoin::TouchBuy() {
    // Locked before the check, so both the early return and the ad's answer have to unlock.
    if (lockGroup) lockGroup->SetActive(true);
    AdsGateway& ads = AdsGateway::instance();
    if (!ads.isRewardAds_Avaiable()) {
        if (lockGroup) lockGroup->SetActive(false);
        RewardCalls::Toast(N_("No Video Available!"));
        return;
    }
    ads.ShowRewardAd_CallBack(
        this,
        // A failed reload answers again with FAIL after the video has paid: only the first answer counts.
        AdsGateway::FirstAnswerOnly([this](AdsGateway::ADS_CALLBACK_STATE state) {
            if (lockGroup) lockGroup->SetActive(false);
            if (state != AdsGateway::ADS_CALLBACK_STATE::SUCCESS) {
                RewardCalls::Toast(N_("Claim Reward Fail!"));
                return;
            }
            // The day's claims were used up meanwhile (another video answered late): grant nothing.
            if (!Config::ClaimDaily_VideoCoin(itemShopData)) return ShowCount();
            Cash();
            // The claim changed the stored count, so the number and the button are drawn again.
            ShowCount();
        }),
        "", 0);
}
