#include "state/AdsGateway.h"

namespace {

class NoAdverts final : public AdsGateway {
public:
    bool isInterstititalAds_Avaiable() override { return false; }
    void ShowInterstitialAd_CallBack(eng::OwnerLink owner, CallBack callBack) override {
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

AdsGateway* liveAds = nullptr;
AnalyticsGateway* liveAnalytics = nullptr;

} // namespace

AdsGateway& AdsGateway::instance() {
    static NoAdverts none;
    return liveAds ? *liveAds : none;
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
