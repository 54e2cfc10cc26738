#include "state/AdsGateway.h"

#include <memory>

#include "engine/store.h"

namespace {

class NoAdverts final : public AdsGateway {
public:
    bool isInterstititalAds_Avaiable() override { return false; }
    void ShowInterstitialAd_CallBack(eng::OwnerLink owner, CallBack callBack) override {
        // The answer arrives before this call returns, so a caller must finish its own set-up
        // before asking for a show.
        if (callBack && owner.Alive()) callBack(ADS_CALLBACK_STATE::FAIL);
    }
    bool isRewardAds_Avaiable() override { return false; }
    void ShowRewardAd_CallBack(eng::OwnerLink owner, CallBack callBack, const std::string&, int) override {
        if (callBack && owner.Alive()) callBack(ADS_CALLBACK_STATE::FAIL);
    }
};

class NoAnalytics final : public AnalyticsGateway {
public:
    void LogLevelStart(int) override {}
    void LogLevelLose(int) override {}
    void LogLevelWin(int) override {}
    void LogShowInter(int) override {}
    void LogShowReward(const std::string&) override {}
    void LogRewarded() override {}
    void LogUsePowerUp(const std::string&, int) override {}
};

// Registered by managers that live in an engine, so each thread has its own.
thread_local AdsGateway* liveAds = nullptr;
thread_local AnalyticsGateway* liveAnalytics = nullptr;

} // namespace

AdsGateway::CallBack AdsGateway::FirstAnswerOnly(CallBack callBack) {
    // Copies of the returned function share this flag, so an answer through one silences them all.
    // It is set before the call, which also drops an answer made from inside the callback.
    auto answered = std::make_shared<bool>(false);
    return [answered, callBack = std::move(callBack)](ADS_CALLBACK_STATE state) {
        if (*answered) return;
        *answered = true;
        if (callBack) callBack(state);
    };
}

AdsGateway& AdsGateway::instance() {
    static NoAdverts none;
    return liveAds ? *liveAds : none;
}

bool AdsGateway::AdvertsOff() {
    return liveAds == nullptr;
}

void AdsGateway::Register(AdsGateway* manager) {
    liveAds = manager;
}

AnalyticsGateway& AnalyticsGateway::instance() {
    static NoAnalytics none;
    return liveAnalytics ? *liveAnalytics : none;
}

void AnalyticsGateway::Register(AnalyticsGateway* hooks) {
    liveAnalytics = hooks;
}

int AdsGateway::GetNpa() {
    eng::KeyValueStore& store = eng::Store::Current();
    if (!store.HasKey(KEY_NPA)) return -1;
    const int npa = store.GetInt(KEY_NPA, 1);
    // -1 is how "not asked" was written by hand; anything else but 0 is read as a refusal.
    if (npa == -1) return -1;
    return npa == 0 ? 0 : 1;
}

// Any value but 0 is stored as 1, even -1, so this cannot put the choice back to "not asked".
void AdsGateway::SetNpa(int npa) {
    eng::KeyValueStore& store = eng::Store::Current();
    store.SetInt(KEY_NPA, npa == 0 ? 0 : 1);
    store.Save();
}
