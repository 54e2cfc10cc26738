#pragma once
// The game's one gateway to the advertising SDK: starts it, asks the player once for consent, keeps
// one interstitial, one rewarded video and one banner loaded, paces interstitials, and reports each
// advert's outcome to the screen that asked, on the main loop. Lives for the whole run; a second one
// destroys itself.
#include <cstdint>
#include <memory>
#include <string>

#include "ads/sdk/AdObjects.h"
#include "engine/component.h"
#include "engine/current.h"
#include "engine/owner_link.h"
#include "state/AdsGateway.h"

namespace eng {
class GameObject;
}

class AdmobManager : public eng::Component, public AdsGateway {
public:
    static thread_local eng::Current<AdmobManager> instance;

    static constexpr std::int64_t TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL = 45;
    static constexpr std::int64_t TIME_SHOWREWARD_NOT_SHOWINTERTITIAL = 30;
    static constexpr const char* TEST_DEVICE = "SIMULATOR";

    std::string InterstitialAd_Android_ID;
    std::string RewardedAd_Android_ID;
    std::string Banner_Android_ID;
    std::shared_ptr<adsdk::BannerView> bannerView;
    std::shared_ptr<adsdk::InterstitialAd> interstitialAd;
    std::shared_ptr<adsdk::RewardedAd> rewardedAd;
    bool isRewardAd_Loaded = false;
    eng::GameObject* GDPR = nullptr; // the consent panel (carries the GDPR component), closed until needed
    std::int64_t timeLastShowIntertitial = 0;
    std::int64_t timeLastShowReward = 0;

    // A stored callback with the liveness of whoever gave it.
    struct OwnedCallBack {
        eng::OwnerLink owner;
        CallBack callBack;
        void operator()(ADS_CALLBACK_STATE state) const;
    };
    OwnedCallBack InterstitialAd_CallBack;
    OwnedCallBack RewardAd_CallBack;

    // AdsGateway.
    bool isInterstititalAds_Avaiable() override;
    void ShowInterstitialAd_CallBack(eng::OwnerLink owner, CallBack callBack) override;
    bool isRewardAds_Avaiable() override;
    void ShowRewardAd_CallBack(eng::OwnerLink owner, CallBack callBack, const std::string& where,
                               int level) override;

    void ShowRewardedAd();
    void Init_InterstitialAd();
    void RequestAndLoadInterstitialAd() { Init_InterstitialAd(); }
    void InitLoadRewardedAd();
    void RequestAndLoadRewardedAd();
    void Request_Banner();
    void Init_Banner() { Request_Banner(); }
    void ShowBannerAd();
    void HideBannerAd() {}
    void DestroyBanner();
    adsdk::AdRequest CreateAdRequest() const;

    void AskConsentIfUnanswered() override;

    // The consent panel's actions.
    void OnUserClickAccept();
    void OnUserClickCancel();
    void OnUserClickPrivacyPolicy();

    // True once the SDK's start-up has been handed to the main loop and run (tests, the dump).
    bool initialised() const { return initialised_; }

    void Awake() override;
    void Start() override;
    // Keeps the banner's strip free at the bottom of the screen (follows resizes).
    void Update() override;
    double SecondsUntilDue() const override { return kNeverDue; } // follows the screen only
    void OnDestroy() override;
    void Describe(nlohmann::json& entry) const override;

private:
    void OnInitialisationComplete();
    // Opens the consent panel, the game frozen behind it.
    void OpenConsent();
    void LoadRewarded(bool logLine);
    void AnswerConsent(int npa);
    void SubscribeInterstitial();
    void SubscribeRewarded();
    void SubscribeBanner();

    // The advert on screen, kept until it closes even if a check has replaced it meanwhile.
    std::shared_ptr<adsdk::InterstitialAd> showingInterstitial_;
    std::shared_ptr<adsdk::RewardedAd> showingRewarded_;
    bool claimed_ = false;
    bool initialised_ = false;
    bool rewardEarnedThisShow_ = false;
};
