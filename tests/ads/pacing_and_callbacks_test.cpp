// Interstitial pacing, the rewarded video's outcome, and the stored callbacks tied to their owners.
#include <vector>

#include "ads_fixture.h"
#include "engine/log.h"
#include "engine/ui/text.h"

using PacingTest = AdsTest;

// The gaps are measured on nowSeconds, which the test sets by hand, so no real or engine time has
// to pass between the cases.
TEST_F(PacingTest, AnInterstitialNeedsMoreThan45sAfterTheLastAndMoreThan30sAfterAReward) {
    AdmobManager& ads = Launch();
    EXPECT_TRUE(ads.isInterstititalAds_Avaiable()) << "right after launch both gaps are met";
    std::vector<STATE> got;
    eng::GameObject* screen = Screen();
    ads.ShowInterstitialAd_CallBack(screen, [&](STATE s) { got.push_back(s); });
    CloseInterstitial();
    // Comparing the whole vector checks the count as well as the outcome: a second call would fail
    // here too.
    EXPECT_EQ(got, std::vector<STATE>{STATE::SUCCESS});
    EXPECT_EQ(ads.timeLastShowIntertitial, Stamp());
    engine->AdvanceSeconds(1); // the next one has loaded
    const std::int64_t closedAt = nowSeconds;
    // Both sides of the limit are tried: 45 s after the close is still refused, and 46 s is the
    // first second accepted.
    struct Case {
        int after;
        bool available;
    } afterInterstitial[] = {{1, false}, {45, false}, {46, true}};
    for (const Case& c : afterInterstitial) {
        nowSeconds = closedAt + c.after;
        EXPECT_EQ(ads.isInterstititalAds_Avaiable(), c.available) << "t + " << c.after;
    }

    // A reward earned at t: refused (with its log line) up to t + 30, offered at t + 31.
    ASSERT_TRUE(ads.isRewardAds_Avaiable());
    ads.ShowRewardAd_CallBack(
        screen, [&](STATE s) { got.push_back(s); }, "Revive", 3);
    WatchVideo(true);
    EXPECT_EQ(got.back(), STATE::SUCCESS);
    // The loop left the clock 46 s past the interstitial, so that gap is already met. A refusal at
    // rewardAt + 30 can therefore come only from the reward's own gap.
    const std::int64_t rewardAt = nowSeconds;
    EXPECT_EQ(ads.timeLastShowReward, Stamp());
    // The capture is made before the check, because it is that check which writes the line looked
    // for below.
    eng::LogCapture log;
    nowSeconds = rewardAt + 30;
    EXPECT_FALSE(ads.isInterstititalAds_Avaiable());
    EXPECT_TRUE(log.Contains("NOT Show    InterstitialAd"));
    nowSeconds = rewardAt + 31;
    EXPECT_TRUE(ads.isInterstititalAds_Avaiable());
}

// An unearned video must not start the 30 s reward gap. The reward time stays 0, so an
// interstitial is still available straight after the close.
TEST_F(PacingTest, AVideoClosedEarlyEarnsNothingReportsFailAndLeavesTheRewardTimeAlone) {
    AdmobManager& ads = Launch();
    std::vector<STATE> got;
    ASSERT_TRUE(ads.isRewardAds_Avaiable());
    ads.ShowRewardAd_CallBack(
        Screen(), [&](STATE s) { got.push_back(s); }, "Spin", 1);
    // The countdown is looked up after one frame, while the video has hardly begun and the label
    // still shows its starting number.
    engine->StepFrames(1);
    auto* countdown = eng::GameObject::Find("AdNetwork/FullScreen/RewardedAd/Countdown/Text");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<eng::Text>()->text, "Reward in 10");
    WatchVideo(false);
    EXPECT_EQ(got, std::vector<STATE>{STATE::FAIL}) << "the waiting screen hears of it once";
    EXPECT_EQ(ads.timeLastShowReward, 0);
    EXPECT_TRUE(ads.isInterstititalAds_Avaiable());
}

TEST_F(PacingTest, ChecksWithNothingLoadedStartOneLoadAndAFailedLoadIsTriedAgain) {
    AdsSettings::current().mode = AdsMode::no_fill;
    AdmobManager& ads = Launch();
    // Held by reference, so the lambda below also counts the requests sent after this line.
    const auto& sent = adsdk::MobileAds::ReceivedRequests();
    auto rewardedLoads = [&] {
        int n = 0;
        for (const auto& r : sent)
            n += r.kind == adsdk::AdKind::Rewarded;
        return n;
    };
    // Launching may already have sent requests, so the test compares against this count and not
    // against zero.
    const int before = rewardedLoads();
    EXPECT_FALSE(ads.isRewardAds_Avaiable());
    // Kept only to compare addresses: a second check during the load must not swap the pending
    // object for a new one.
    auto* first = ads.rewardedAd.get();
    EXPECT_FALSE(ads.isRewardAds_Avaiable());
    EXPECT_EQ(rewardedLoads(), before + 1) << "the second check waits for the load under way";
    EXPECT_EQ(ads.rewardedAd.get(), first);
    // Running just past the latency lets the pending load end in failure. Until then a check would
    // go on waiting for it and send nothing.
    engine->AdvanceSeconds(AdsSettings::current().latencySeconds + 0.1);
    EXPECT_FALSE(ads.isRewardAds_Avaiable());
    EXPECT_EQ(rewardedLoads(), before + 2) << "the failed load ended: the next check asks again";
}

// The callback stays stored after it has reported the reward, so one show can answer more than
// once. Here it hears SUCCESS from the video and then FAIL from the reload that follows the close.
// What ends this is the death of the owner object passed with it.
TEST_F(PacingTest, TheStoredCallbackHearsALaterFailedReloadWhileItsOwnerLivesAndNeverAfter) {
    AdmobManager& ads = Launch();
    int calls = 0;
    std::vector<STATE> got;
    eng::GameObject* shop = Screen("CoinShop");
    ASSERT_TRUE(ads.isRewardAds_Avaiable());
    ads.ShowRewardAd_CallBack(
        shop, [&](STATE s) { ++calls, got.push_back(s); }, "RewardPopUp", 1);
    AdsSettings::current().mode = AdsMode::no_fill; // the reload after closing will fail
    WatchVideo(true);
    engine->AdvanceSeconds(1);
    EXPECT_EQ(got, (std::vector<STATE>{STATE::SUCCESS, STATE::FAIL}));

    eng::Destroy(shop);
    // A frame passes so that the owner is gone before the next load begins and fails.
    engine->StepFrames(1);
    EXPECT_FALSE(ads.isRewardAds_Avaiable()); // another load, which fails too
    engine->AdvanceSeconds(1);
    EXPECT_EQ(calls, 2) << "the destroyed owner is never called";
}

// No frame is stepped between the two shows and the check, so both FAIL answers must arrive inside
// the calls themselves. A screen may therefore hear its answer before the show call returns.
TEST_F(PacingTest, ShowingWithNothingLoadedAnswersFailSoNoScreenWaitsForever) {
    AdsSettings::current().mode = AdsMode::no_fill;
    AdmobManager& ads = Launch();
    std::vector<STATE> got;
    ads.ShowInterstitialAd_CallBack(Screen(), [&](STATE s) { got.push_back(s); });
    ads.ShowRewardAd_CallBack(
        Screen(), [&](STATE s) { got.push_back(s); }, "FreeItem", 1);
    EXPECT_EQ(got, (std::vector<STATE>{STATE::FAIL, STATE::FAIL}));
}

TEST_F(PacingTest, TheInterstitialCloseButtonAppearsOnlyAfterItsDelayAndTheAdTakesEveryTouch) {
    AdmobManager& ads = Launch();
    int calls = 0;
    ads.ShowInterstitialAd_CallBack(Screen(), [&](STATE) { ++calls; });
    engine->AdvanceSeconds(1);
    // The tap lands on the advert, which must swallow it: the callback stays silent and the advert
    // stays up.
    eng::Harness::TapObject(*engine, "btnCloseAd"); // where it will be: only the timer is there yet
    EXPECT_EQ(calls, 0);
    EXPECT_NE(eng::GameObject::Find("InterstitialAd"), nullptr);
    CloseInterstitial();
    engine->StepFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(eng::GameObject::Find("InterstitialAd"), nullptr);
}

// Asking for a new video replaces the manager's rewardedAd while the old one is still playing. The
// old one must stay alive until it is closed and still deliver its single SUCCESS.
TEST_F(PacingTest, AnAdvertOnScreenSurvivesACheckThatReplacesItsObject) {
    AdmobManager& ads = Launch();
    std::vector<STATE> got;
    ads.ShowRewardAd_CallBack(
        Screen(), [&](STATE s) { got.push_back(s); }, "Revive", 2);
    engine->StepFrames(1);
    ads.RequestAndLoadRewardedAd(); // e.g. a screen's check while the video plays
    WatchVideo(true);
    EXPECT_EQ(got, std::vector<STATE>{STATE::SUCCESS});
}

// The bot (and a screen that asks every frame) checks for a video thousands of times a game; with no
// fill each check is a new request. The SDK keeps only the latest of them, so memory stays flat.
TEST_F(PacingTest, ALongRunOfRequestsKeepsOnlyTheLatestOnRecord) {
    AdsSettings::current().mode = AdsMode::no_fill;
    AdmobManager& ads = Launch();
    for (int i = 0; i < 20000; ++i) {
        EXPECT_FALSE(ads.isRewardAds_Avaiable());
        // Stepping on every hundredth check, starting with i = 0, gives 200 frames for the 20000
        // checks. Pending loads get their chance to end while the run stays short.
        if (i % 100 == 0) engine->StepFrames(1);
    }
    const auto& sent = adsdk::MobileAds::ReceivedRequests();
    EXPECT_LE(sent.size(), adsdk::MobileAds::kKeptRequests);
    // This is a fatal check because calling back() on an empty container is undefined.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().kind, adsdk::AdKind::Rewarded);
}
