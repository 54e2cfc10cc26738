#pragma once
// The advert manager as every screen sees it. The manager itself (ads/AdmobManager) sits above the
// screens that use it, so they reach it through this gateway; it registers itself when it wakes.
// With no manager alive no advert is available, and a show answers FAIL on the spot.
//
// Callbacks are tied to their owner: a callback whose owner has been destroyed is never called.
#include <functional>
#include <string>

#include "engine/owner_link.h"

class AdsGateway {
public:
    enum class ADS_CALLBACK_STATE { SUCCESS = 0, FAIL = 1 };
    using CallBack = std::function<void(ADS_CALLBACK_STATE)>;

    virtual ~AdsGateway() = default;

    // An interstitial is loaded and its pacing allows it now (starts a load when none is loaded).
    virtual bool isInterstititalAds_Avaiable() = 0;
    // Shows the interstitial; `callBack` runs on the main loop when it has closed or failed.
    virtual void ShowInterstitialAd_CallBack(eng::OwnerLink owner, CallBack callBack) = 0;
    // A rewarded video is loaded and its pacing allows it now (starts a load when none is loaded).
    virtual bool isRewardAds_Avaiable() = 0;
    // Shows a rewarded video: SUCCESS once the reward is earned, FAIL otherwise (never silence).
    virtual void ShowRewardAd_CallBack(eng::OwnerLink owner, CallBack callBack, const std::string& where,
                                       int level) = 0;

    // The save has started afresh ("Reset progress"): the consent question is asked again when the
    // new save holds no answer. Nothing without an advert manager.
    virtual void AskConsentIfUnanswered() {}

    // The manager keeps the last callback and may answer it again later (a FAIL after a failed
    // reload, even after a SUCCESS): a screen acts on the first answer only, so a late one cannot
    // unlock it while it closes after granting, nor say the video failed after it paid.
    static CallBack FirstAnswerOnly(CallBack callBack);

    // The live manager, or a stand-in that has no adverts. Never null.
    static AdsGateway& instance();
    // No manager runs (adverts off): no video will ever come in this run.
    static bool AdvertsOff();
    // Called by the manager when it wakes (this) and when it is destroyed (nullptr).
    static void Register(AdsGateway* manager);

    // The player's consent choice, kept in the store as "npa": 0 personalised adverts, 1 not,
    // absent (-1) not asked yet. Every request made after a change carries the new choice.
    static constexpr const char* KEY_NPA = "npa";
    static int GetNpa(); // -1 when not asked; a damaged value counts as 1 (non-personalised)
    static void SetNpa(int npa);
    // The settings popup's "Personalised ads" switch: on = "npa" 0, off = 1.
    bool GetPersonalisedAds() const { return GetNpa() == 0; }
    void SetPersonalisedAds(bool personalised) { SetNpa(personalised ? 0 : 1); }
};

// The analytics hooks (ads/FirebaseManager). They never change the game.
class AnalyticsGateway {
public:
    static constexpr const char* POWERUP_UNDO = "Undo";
    static constexpr const char* POWERUP_HINT = "Hint";
    static constexpr const char* POWERUP_SHUFFLE = "Shuffle";

    virtual ~AnalyticsGateway() = default;
    virtual void LogLevelStart(int level) = 0;
    virtual void LogLevelLose(int level) = 0;
    virtual void LogLevelWin(int level) = 0;
    virtual void LogShowInter(int curentLevel) = 0;
    virtual void LogShowReward(const std::string& type) = 0;
    virtual void LogRewarded() = 0;
    virtual void LogUsePowerUp(const std::string& type, int curentLevel) = 0;
    // "Show me the way": the player watches the winning line of the deal just lost.
    virtual void LogShowTheWay(int /*level*/) {}
    // The daily challenge: a day's game started, won or lost, and a missed day caught up (`paidWith`
    // "video" or "coins"); `date` is the day played ("2027-01-05"), `level` its level.
    virtual void LogDailyStart(const std::string& /*date*/, int /*level*/) {}
    virtual void LogDailyWin(const std::string& /*date*/, int /*level*/) {}
    virtual void LogDailyLose(const std::string& /*date*/, int /*level*/) {}
    virtual void LogDailyCatchUp(const std::string& /*date*/, int /*level*/,
                                 const std::string& /*paidWith*/) {}

    // The live hooks, or a stand-in that records nothing. Never null.
    static AnalyticsGateway& instance();
    static void Register(AnalyticsGateway* hooks);
};
