// Every mode of the simulated network, as --ads picks it.
#include "ads_fixture.h"
#include "state/GameLinks.h"

using AdsModeTest = AdsTest;

// Runs the same script in four modes: ask after the normal latency, ask again after the slow one,
// then show a rewarded ad and look at the first state its callback gets.
TEST_F(AdsModeTest, EachModeLoadsShowsOrFailsAsItSays) {
    struct Case {
        const char* name;
        bool loadedAtLatency, loadedLater, showSucceeds;
    } cases[] = {{"always-fill", true, true, true},
                 {"no-fill", false, false, false},
                 {"fail-to-show", true, true, false},
                 {"slow", false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture has already run SetUp for this test, so each case first takes that program
        // down and then starts with a fresh store, engine and settings.
        TearDown();
        SetUp();
        // The mode has to be in place before Launch, because the first loads start there.
        ASSERT_TRUE(AdsSettings::ParseMode(c.name, AdsSettings::current().mode));
        AdmobManager& ads = Launch();
        // Launch has waited 0.6 seconds (0.5 latency plus 0.1): enough for an ordinary load, far
        // too short for the 5 seconds of "slow".
        EXPECT_EQ(ads.isRewardAds_Avaiable(), c.loadedAtLatency);
        // The check above started a fresh load: "slow" needs its whole latency again.
        engine->AdvanceSeconds(AdsSettings::current().slowLatencySeconds + 1);
        EXPECT_EQ(ads.isRewardAds_Avaiable(), c.loadedLater);
        EXPECT_EQ(ads.isInterstititalAds_Avaiable(), c.loadedLater);
        std::vector<STATE> got;
        ads.ShowRewardAd_CallBack(
            eng::GameObject::Create("Screen"), [&](STATE s) { got.push_back(s); }, "Spin", 1);
        engine->StepFrames(2);
        if (c.showSucceeds) {
            EXPECT_NE(eng::GameObject::Find("RewardedAd"), nullptr);
            WatchVideo(true);
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(got.front(), STATE::SUCCESS);
        } else {
            // A failed show must still reach the callback, otherwise the screen that asked would
            // wait for good.
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(got.front(), STATE::FAIL);
            EXPECT_EQ(eng::GameObject::Find("RewardedAd"), nullptr);
        }
    }
}

TEST_F(AdsModeTest, ASlowLoadFillsWhileAScreenKeepsAsking) {
    // An open chest asks four times a second; each ask must not start the slow load over.
    AdsSettings::current().mode = AdsMode::slow;
    AdmobManager& ads = Launch();
    bool reward = false, interstitial = false;
    // With a latency of 5 the loop covers 6 seconds in 24 steps of 0.25. If each ask began the
    // load again, no load would get further than 0.25 seconds and both flags would stay false.
    for (double t = 0; t < AdsSettings::current().slowLatencySeconds + 1; t += 0.25) {
        // Once an ad has been seen ready, the short circuit stops asking for that kind.
        reward = reward || ads.isRewardAds_Avaiable();
        interstitial = interstitial || ads.isInterstititalAds_Avaiable();
        engine->AdvanceSeconds(0.25);
    }
    EXPECT_TRUE(reward);
    EXPECT_TRUE(interstitial);
}

TEST_F(AdsModeTest, NormalFillsAtItsRateAndOffMakesNoManagerAtAll) {
    AdsSettings::current().mode = AdsMode::normal;
    AdsSettings::current().fillRate = 0;
    AdmobManager& ads = Launch();
    EXPECT_FALSE(ads.isRewardAds_Avaiable()); // and a new load, drawn at the rate of its start
    AdsSettings::current().fillRate = 1;
    // The load begun at rate 0 comes back empty during this second although the rate is now 1. The
    // ask that follows starts another load, and that one fills in the next second.
    engine->AdvanceSeconds(1);
    EXPECT_FALSE(ads.isRewardAds_Avaiable());
    engine->AdvanceSeconds(1);
    EXPECT_TRUE(ads.isRewardAds_Avaiable());

    TearDown();
    SetUp();
    // SetUp puts the mode back to always_fill, so "off" is set after it and before the managers
    // are asked for.
    AdsSettings::current().mode = AdsMode::off;
    EnsureAdManagers();
    engine->AdvanceSeconds(2);
    EXPECT_EQ(AdmobManager::instance, nullptr);
    EXPECT_EQ(eng::GameObject::Find("GDPR"), nullptr);
    EXPECT_EQ(eng::Screen::bottomInset(), 0);
    EXPECT_FALSE(AdsGateway::instance().isInterstititalAds_Avaiable());
    EXPECT_FALSE(AdsGateway::instance().isRewardAds_Avaiable());
    int fails = 0;
    // Without a manager the gateway still answers a show request, with exactly one FAIL, so
    // callers need no special case for "off".
    AdsGateway::instance().ShowRewardAd_CallBack(
        {}, [&](STATE s) { fails += s == STATE::FAIL; }, "Revive", 1);
    EXPECT_EQ(fails, 1);
}

TEST_F(AdsModeTest, ModeNamesReadBackAndABadSettingsFileKeepsTheDefaults) {
    for (const char* name : {"normal", "always-fill", "no-fill", "fail-to-show", "slow", "off"}) {
        AdsMode m;
        ASSERT_TRUE(AdsSettings::ParseMode(name, m));
        EXPECT_STREQ(AdsSettings::ModeName(m), name);
    }
    AdsMode m;
    EXPECT_FALSE(AdsSettings::ParseMode("sometimes", m));
    AdsSettings::LoadFile("Ads/ads.json");
    EXPECT_FALSE(AdsSettings::current().interstitialUnitId.empty());
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(GameLinks::PrivacyPolicy().rfind("https://", 0), 0u);
    // A copy is needed: current() returns the shared settings that the next LoadFile call works
    // on, and a reference would compare them with themselves.
    const AdsSettings before = AdsSettings::current();
    AdsSettings::LoadFile("Ads/no-such-file.json");
    EXPECT_EQ(AdsSettings::current().bannerUnitId, before.bannerUnitId);
}
