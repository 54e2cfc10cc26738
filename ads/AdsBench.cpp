/*
 * Drives the advert gateway by hand. Each button asks whether an advert is available and, if so,
 * shows it with a callback that writes the outcome into lastResult; Update rebuilds the status
 * text and copies lastResult to the screen. Requests go through AdsGateway, while readiness is
 * read straight from AdmobManager.
 */
#include "ads/AdsBench.h"

#include <nlohmann/json.hpp>

#include "ads/AdmobManager.h"
#include "ads/AdsSettings.h"
#include "engine/ui/text.h"
#include "ui/TalUIButton.h"

namespace {
const char* Name(AdsGateway::ADS_CALLBACK_STATE s) {
    return s == AdsGateway::ADS_CALLBACK_STATE::SUCCESS ? "SUCCESS" : "FAIL";
}
const char* Readiness(bool loaded) {
    return loaded ? "ready" : "not loaded";
}
} // namespace

void AdsBench::Awake() {
    if (btnInterstitial)
        btnInterstitial->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchInterstitial(); });
    if (btnRewarded)
        btnRewarded->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchRewarded(); });
    if (btnPersonalised)
        btnPersonalised->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchPersonalised(); });
}

void AdsBench::TouchInterstitial() {
    AdsGateway& ads = AdsGateway::instance();
    // The check is more than a question: with nothing loaded or loading, AdmobManager starts a
    // load here, so a later press may succeed.
    if (!ads.isInterstititalAds_Avaiable()) {
        lastResult = "Interstitial: not available now";
        return;
    }
    // Set before the call, because the callback can run inside it (FAIL when no advert is loaded)
    // and would otherwise be overwritten.
    lastResult = "Interstitial: showing";
    ads.ShowInterstitialAd_CallBack(this, [this](AdsGateway::ADS_CALLBACK_STATE s) {
        lastResult = std::string("Interstitial: ") + Name(s);
    });
}

void AdsBench::TouchRewarded() {
    AdsGateway& ads = AdsGateway::instance();
    if (!ads.isRewardAds_Avaiable()) {
        lastResult = "Video: not available now";
        return;
    }
    lastResult = "Video: showing";
    // The gateway keeps this callback after the video ends. A watched video gives SUCCESS, but if
    // the next load then fails, the text turns to FAIL.
    ads.ShowRewardAd_CallBack(
        this, [this](AdsGateway::ADS_CALLBACK_STATE s) { lastResult = std::string("Video: ") + Name(s); },
        "Bench", 0);
}

void AdsBench::TouchPersonalised() {
    AdsGateway& ads = AdsGateway::instance();
    ads.SetPersonalisedAds(!ads.GetPersonalisedAds());
}

void AdsBench::Update() {
    const AdmobManager* m = AdmobManager::instance;
    std::string status = std::string("Mode: ") + AdsSettings::ModeName(AdsSettings::current().mode);
    // "ready" means loaded, not allowed: within the pacing times after an earlier advert, a ready
    // interstitial is still refused by TouchInterstitial.
    if (m) {
        status +=
            "\nInterstitial: " + std::string(Readiness(m->interstitialAd && m->interstitialAd->IsLoaded()));
        status += "\nVideo: " + std::string(Readiness(m->rewardedAd && m->isRewardAd_Loaded));
    } else {
        status += "\nNo adverts in this run";
    }
    const int npa = AdsGateway::GetNpa();
    status += std::string("\nPersonalised ads: ") + (npa == -1 ? "not asked" : npa == 0 ? "on" : "off");
    if (txtStatus) txtStatus->text = status;
    if (txtResult) txtResult->text = lastResult;
}

void AdsBench::Describe(nlohmann::json& entry) const {
    entry["lastResult"] = lastResult;
}
