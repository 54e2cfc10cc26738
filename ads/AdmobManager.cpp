#include "ads/AdmobManager.h"

#include "ads/AdsSettings.h"
#include "ads/GDPR.h"
#include "ads/sdk/AdViews.h"
#include "ads/sdk/MobileAds.h"
#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/screen.h"
#include "engine/single_instance.h"
#include "engine/time.h"
#include "engine/url.h"
#include "state/Config.h"
#include "state/GameLinks.h"

using adsdk::AdBase;

thread_local eng::Current<AdmobManager> AdmobManager::instance;

namespace {
void Log(const std::string& line) {
    eng::Log::Info("ads", line);
}

// A load under way is left to finish: a new request would replace it, and a network slower than the
// asking screen's refresh would then never fill at all.
bool Loading(const std::shared_ptr<AdBase>& ad) {
    return ad && ad->state() == AdBase::State::Loading;
}
} // namespace

void AdmobManager::OwnedCallBack::operator()(ADS_CALLBACK_STATE state) const {
    // A caller whose screen is gone is never called back.
    if (callBack && owner.Alive()) callBack(state);
}

void AdmobManager::Awake() {
    if (!eng::ClaimSingleInstance(instance, this, true)) return;
    claimed_ = true;
    const AdsSettings& s = AdsSettings::current();
    if (InterstitialAd_Android_ID.empty()) InterstitialAd_Android_ID = s.interstitialUnitId;
    if (RewardedAd_Android_ID.empty()) RewardedAd_Android_ID = s.rewardedUnitId;
    if (Banner_Android_ID.empty()) Banner_Android_ID = s.bannerUnitId;
    AdsGateway::Register(this);
    Update();
}

void AdmobManager::Update() {
    if (!claimed_) return;
    // Reserved from the start, so screens laid out before the banner has loaded already leave room.
    eng::Screen::SetBottomInset(BannerStrip::HeightPixels(eng::Screen::width(), eng::Screen::height()));
}

void AdmobManager::Start() {
    if (!claimed_) return;
    adsdk::RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = adsdk::TAG_FOR_CHILD_DIRECTED_TREATMENT_UNSPECIFIED;
    adsdk::MobileAds::SetRequestConfiguration(configuration);
    // The completion may come on the SDK's own thread: it only hands over to the main loop.
    eng::Ref<AdmobManager> self = ref<AdmobManager>();
    adsdk::MobileAds::Initialize([self](adsdk::InitializationStatus) {
        adsdk::MobileAdsEventExecutor::ExecuteInUpdate([self] {
            if (AdmobManager* m = self.get()) m->OnInitialisationComplete();
        });
    });
}

void AdmobManager::OnDestroy() {
    if (!claimed_) return;
    DestroyBanner();
    eng::Screen::SetBottomInset(0);
    if (GDPR) eng::Time::SetTimeScale(1); // never leave the game frozen behind a panel that is gone
    AdsGateway::Register(nullptr);
    eng::ReleaseSingleInstance(instance, this);
}

void AdmobManager::OnInitialisationComplete() {
    initialised_ = true;
    Init_InterstitialAd();
    InitLoadRewardedAd();
    if (GetNpa() != -1 || !GDPR) {
        Request_Banner();
        return;
    }
    OpenConsent();
}

void AdmobManager::OpenConsent() {
    if (auto* panel = GDPR->GetComponent<class GDPR>())
        panel->OpenGDPR();
    else
        GDPR->SetActive(true);
    eng::Time::SetTimeScale(0);
}

void AdmobManager::AskConsentIfUnanswered() {
    if (!claimed_ || GetNpa() != -1) return;
    // As on a first launch, no advert shows before the answer: the banner comes back with it.
    DestroyBanner();
    // The panel of the first answer is gone: a new one for the new save.
    if (!GDPR) GDPR = ::GDPR::Build()->gameObject();
    // Before the SDK is ready the question comes with its start-up.
    if (initialised_ && !GDPR->activeSelf()) OpenConsent();
}

adsdk::AdRequest AdmobManager::CreateAdRequest() const {
    const int npa = GetNpa();
    return adsdk::AdRequest::Builder()
        .AddTestDevice(TEST_DEVICE)
        .TagForChildDirectedTreatment(false)
        .AddExtra("npa", std::to_string(npa == -1 ? 1 : npa))
        .Build();
}

// ---- consent ----

void AdmobManager::AnswerConsent(int npa) {
    SetNpa(npa);
    if (GDPR) {
        GDPR->SetActive(false);
        eng::Time::SetTimeScale(1);
        eng::Destroy(GDPR);
        GDPR = nullptr;
    }
    Request_Banner();
}

void AdmobManager::OnUserClickAccept() {
    AnswerConsent(0);
}

void AdmobManager::OnUserClickCancel() {
    AnswerConsent(1);
}

void AdmobManager::OnUserClickPrivacyPolicy() {
    const std::string& url = GameLinks::PrivacyPolicy();
    if (!eng::OpenURL(url)) eng::Log::Warning("ads", "cannot open the privacy policy at " + url);
}

// ---- interstitial ----

bool AdmobManager::isInterstititalAds_Avaiable() {
    const std::int64_t now = Config::GetTimeStamp();
    if (now - timeLastShowReward <= TIME_SHOWREWARD_NOT_SHOWINTERTITIAL) {
        Log("NOT Show    InterstitialAd");
        return false;
    }
    Log("isInterstititalAds_AvaiableisInterstititalAds_AvaiableisInterstititalAds_Avaiable");
    Log(std::to_string(now));
    Log(std::to_string(timeLastShowIntertitial));
    Log(std::to_string(now - timeLastShowIntertitial));
    if (now - timeLastShowIntertitial <= TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL) return false;
    if (interstitialAd && interstitialAd->IsLoaded()) return true;
    if (!Loading(interstitialAd)) Init_InterstitialAd();
    return false;
}

void AdmobManager::ShowInterstitialAd_CallBack(eng::OwnerLink owner, CallBack callBack) {
    InterstitialAd_CallBack = {owner, std::move(callBack)};
    if (interstitialAd && interstitialAd->IsLoaded()) {
        interstitialAd->Show();
        AnalyticsGateway::instance().LogShowInter(Config::currLevel);
        return;
    }
    if (!Loading(interstitialAd)) Init_InterstitialAd();
    // The caller's next step waits on this answer; without an advert it goes on at once.
    InterstitialAd_CallBack(ADS_CALLBACK_STATE::FAIL);
}

void AdmobManager::Init_InterstitialAd() {
    // The advert on screen stays until the player closes it; only an idle one is destroyed.
    if (interstitialAd && interstitialAd->state() != AdBase::State::Showing) interstitialAd->Destroy();
    interstitialAd = std::make_shared<adsdk::InterstitialAd>(InterstitialAd_Android_ID);
    SubscribeInterstitial();
    interstitialAd->LoadAd(CreateAdRequest());
}

void AdmobManager::SubscribeInterstitial() {
    adsdk::InterstitialAd* ad = interstitialAd.get();
    ad->OnAdLoaded.AddListener([] { Log("HandleOnAdLoaded_InterstitialAd event received"); });
    ad->OnAdFailedToLoad.AddListener([](const std::string& message) {
        Log("HandleOnAdFailedToLoad_InterstitialAd event received with message: " + message);
    });
    ad->OnAdOpening.AddListener(this, [this, ad] {
        showingInterstitial_ = std::static_pointer_cast<adsdk::InterstitialAd>(ad->shared_from_this());
        Log("HandleOnAdOpened_InterstitialAd event received");
    });
    ad->OnAdFailedToShow.AddListener(this, [this](const std::string& message) {
        Log("HandleOnAdFailedToShow_InterstitialAd event received with message: " + message);
        InterstitialAd_CallBack(ADS_CALLBACK_STATE::FAIL);
        Init_InterstitialAd();
    });
    ad->OnAdClosed.AddListener(this, [this] {
        timeLastShowIntertitial = Config::GetTimeStamp();
        Log("HandleOnAdClosed_InterstitialAd event received");
        InterstitialAd_CallBack(ADS_CALLBACK_STATE::SUCCESS);
        Init_InterstitialAd();
        showingInterstitial_.reset();
    });
    ad->OnAdLeavingApplication.AddListener(
        [] { Log("HandleOnAdLeavingApplication_InterstitialAd event received"); });
}

// ---- rewarded ----

bool AdmobManager::isRewardAds_Avaiable() {
    if (rewardedAd && isRewardAd_Loaded) return true;
    if (!Loading(rewardedAd)) RequestAndLoadRewardedAd();
    return false;
}

void AdmobManager::ShowRewardAd_CallBack(eng::OwnerLink owner, CallBack callBack, const std::string&, int) {
    RewardAd_CallBack = {owner, std::move(callBack)};
    ShowRewardedAd();
}

void AdmobManager::ShowRewardedAd() {
    Log("ShowRewardedAdShowRewardedAdShowRewardedAd");
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardEarnedThisShow_ = false;
        rewardedAd->Show();
        return;
    }
    if (!Loading(rewardedAd)) RequestAndLoadRewardedAd();
    // The caller is waiting (often behind its own touch blocker): tell it now.
    RewardAd_CallBack(ADS_CALLBACK_STATE::FAIL);
}

void AdmobManager::RequestAndLoadRewardedAd() {
    LoadRewarded(true);
}

void AdmobManager::InitLoadRewardedAd() {
    LoadRewarded(false);
}

void AdmobManager::LoadRewarded(bool logLine) {
    if (logLine) Log("RequestAndLoadRewardedAdRequestAndLoadRewardedAd");
    isRewardAd_Loaded = false;
    rewardedAd = std::make_shared<adsdk::RewardedAd>(RewardedAd_Android_ID);
    SubscribeRewarded();
    rewardedAd->LoadAd(CreateAdRequest());
}

void AdmobManager::SubscribeRewarded() {
    adsdk::RewardedAd* ad = rewardedAd.get();
    // Events of an object that has been replaced still reach the handlers: the intended behaviour of
    // the stored callback (a later failure calls the last caller again) depends on that.
    ad->OnAdLoaded.AddListener(this, [this, ad] {
        Log("HandleRewardedAdLoaded event received");
        if (ad == rewardedAd.get()) isRewardAd_Loaded = true;
    });
    ad->OnAdFailedToLoad.AddListener(this, [this](const std::string& message) {
        Log("HandleRewardedAdFailedToLoad event received with message: " + message);
        RewardAd_CallBack(ADS_CALLBACK_STATE::FAIL);
    });
    ad->OnAdOpening.AddListener(this, [this, ad] {
        showingRewarded_ = std::static_pointer_cast<adsdk::RewardedAd>(ad->shared_from_this());
        Log("HandleRewardedAdOpening event received");
    });
    ad->OnAdFailedToShow.AddListener(this, [this, ad](const std::string& message) {
        Log("HandleRewardedAdFailedToShow event received with message: " + message);
        // It cannot be shown again: the next availability check loads a fresh one.
        if (ad == rewardedAd.get()) isRewardAd_Loaded = false;
        RewardAd_CallBack(ADS_CALLBACK_STATE::FAIL);
    });
    ad->OnUserEarnedReward.AddListener(this, [this](const adsdk::Reward& reward) {
        std::string amount = std::to_string(static_cast<long long>(reward.Amount));
        Log("HandleRewardedAdRewarded event received for " + amount + " " + reward.Type);
        rewardEarnedThisShow_ = true;
        timeLastShowReward = Config::GetTimeStamp();
        RewardAd_CallBack(ADS_CALLBACK_STATE::SUCCESS);
        AnalyticsGateway::instance().LogRewarded();
    });
    ad->OnAdClosed.AddListener(this, [this] {
        Log("HandleRewardedAdClosed event received");
        // Closed before the end: no reward, and the waiting screen must hear so.
        if (!rewardEarnedThisShow_) RewardAd_CallBack(ADS_CALLBACK_STATE::FAIL);
        rewardEarnedThisShow_ = false;
        RequestAndLoadRewardedAd();
        showingRewarded_.reset();
    });
}

// ---- banner ----

void AdmobManager::Request_Banner() {
    DestroyBanner();
    bannerView = std::make_shared<adsdk::BannerView>(Banner_Android_ID, adsdk::AdSize::Banner,
                                                     adsdk::AdPosition::Bottom);
    SubscribeBanner();
    bannerView->LoadAd(CreateAdRequest());
}

void AdmobManager::SubscribeBanner() {
    adsdk::BannerView* b = bannerView.get();
    b->OnAdLoaded.AddListener([] { Log("HandleAdLoaded event received"); });
    b->OnAdFailedToLoad.AddListener([](const std::string& message) {
        Log("HandleFailedToReceiveAd event received with message: " + message);
    });
    b->OnAdOpening.AddListener([] { Log("HandleAdOpened event received"); });
    b->OnAdClosed.AddListener([] { Log("HandleAdClosed event received"); });
    b->OnAdLeavingApplication.AddListener([] { Log("HandleAdLeavingApplication event received"); });
}

void AdmobManager::ShowBannerAd() {
    if (bannerView) bannerView->Show();
}

void AdmobManager::DestroyBanner() {
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
}

void AdmobManager::Describe(nlohmann::json& entry) const {
    entry["initialised"] = initialised_;
    entry["interstitialLoaded"] = interstitialAd && interstitialAd->IsLoaded();
    entry["isRewardAd_Loaded"] = isRewardAd_Loaded;
    entry["bannerLoaded"] = bannerView && bannerView->IsLoaded();
    entry["timeLastShowIntertitial"] = timeLastShowIntertitial;
    entry["timeLastShowReward"] = timeLastShowReward;
}
