// The consent panel on first launch only, the frozen game behind it, and what every request carries.
#include <thread>

#include "ads/FirebaseManager.h"
#include "ads_fixture.h"
#include "engine/main_loop.h"
#include "engine/ui/ui.h"
#include "engine/url.h"
#include "menu/ProgressReset.h"
#include "state/GameLinks.h"

using ConsentTest = AdsTest;

namespace {
// A banner that was never created counts as not on screen, the same as one that is inactive or
// sits under an inactive parent.
bool BannerOnScreen() {
    eng::GameObject* b = eng::GameObject::Find("BannerAd");
    return b && b->activeInHierarchy();
}
} // namespace

// Goes through a first launch once per answer: the panel is up, game time stands still and no
// banner shows; after the tap the answer is stored, the panel is gone and time runs again.
TEST_F(ConsentTest, FirstLaunchAsksOnceWithTheGameFrozenAndEachAnswerIsStored) {
    struct Case {
        const char* button;
        int npa;
    } cases[] = {{"Accept", 0}, {"Cancle", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TearDown();
        SetUp();
        // Passing false leaves the answer out of the store, which is what makes this a first
        // launch.
        AdmobManager& ads = Launch(false);
        eng::GameObject* panel = eng::GameObject::Find("GDPR");
        ASSERT_TRUE(panel && panel->activeSelf());
        EXPECT_EQ(eng::Time::timeScale(), 0);
        EXPECT_FALSE(BannerOnScreen());
        const double frozen = eng::Time::time();
        // The engine is driven for two seconds, but with a time scale of 0 none of it may reach
        // the game's time.
        engine->AdvanceSeconds(2);
        EXPECT_EQ(eng::Time::time(), frozen) << "game time stands still behind the panel";
        ASSERT_TRUE(eng::Harness::TapObject(*engine, c.button));
        engine->AdvanceSeconds(1); // the press animation, then the banner's load
        // The fallback -9 is neither answer, so a missing key cannot pass for a stored 0 or 1.
        EXPECT_EQ(eng::Store::Current().GetInt("npa", -9), c.npa);
        EXPECT_EQ(eng::GameObject::Find("GDPR"), nullptr);
        EXPECT_EQ(ads.GDPR, nullptr);
        EXPECT_EQ(eng::Time::timeScale(), 1);
        EXPECT_TRUE(BannerOnScreen());
    }
}

// "Reset progress" starts the save afresh, with no answer in it: the question comes in the same run,
// whether the old answer was given in an earlier run or in this one.
TEST_F(ConsentTest, AResetOfProgressAsksAgainInTheSameRunAndTheAnswerIsStored) {
    // In the first round Launch stores the answer before the managers exist, so the panel never
    // had to be tapped; in the second the panel itself is answered in this run. Both rounds reach
    // the reset with the answer 0.
    for (bool answeredBefore : {true, false}) {
        SCOPED_TRACE(answeredBefore ? "answered in an earlier run" : "answered in this run");
        TearDown();
        SetUp();
        Launch(answeredBefore);
        if (!answeredBefore) {
            ASSERT_TRUE(eng::Harness::TapObject(*engine, "Accept"));
            engine->AdvanceSeconds(1);
            ASSERT_EQ(AdsGateway::GetNpa(), 0);
        }
        engine->AdvanceSeconds(1);
        ASSERT_TRUE(BannerOnScreen());
        ResetProgress();
        engine->AdvanceSeconds(1); // the panel and its buttons come in
        eng::GameObject* panel = eng::GameObject::Find("GDPR");
        ASSERT_TRUE(panel && panel->activeSelf());
        EXPECT_EQ(eng::Time::timeScale(), 0);
        EXPECT_FALSE(BannerOnScreen()) << "no advert before the answer, as on a first launch";
        // This answer is the opposite of the earlier one: the store must go to 1, so a 0 left over
        // from before the reset would be noticed.
        ASSERT_TRUE(eng::Harness::TapObject(*engine, "Cancle"));
        engine->AdvanceSeconds(1);
        EXPECT_TRUE(BannerOnScreen());
        EXPECT_EQ(eng::Store::Current().GetInt("npa", -9), 1);
        EXPECT_EQ(eng::GameObject::Find("GDPR"), nullptr);
        EXPECT_EQ(eng::Time::timeScale(), 1);
        // A save that holds an answer is not asked again.
        AdsGateway::instance().AskConsentIfUnanswered();
        engine->StepFrames(2);
        EXPECT_EQ(eng::GameObject::Find("GDPR"), nullptr);
    }
}

// The panel's privacy button opens the address the settings screen opens too (GameLinks).
TEST_F(ConsentTest, ThePrivacyButtonOpensTheGamesPrivacyAddress) {
    // An address other than the default proves that the button uses the current setting and not
    // the built-in constant.
    GameLinks::SetPrivacyPolicy("https://privacy.example.test/tiletrio");
    std::vector<std::string> opened;
    // The opener stands in for the system's: it records the address and reports success, so no
    // browser starts during the test.
    eng::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Launch(false);
    ASSERT_TRUE(eng::Harness::TapObject(*engine, "ShowPP"));
    engine->AdvanceSeconds(1);
    // The opener refers to the local vector and must not outlive it. The address is global as well
    // and would carry over into later tests.
    eng::SetUrlOpener(nullptr);
    GameLinks::SetPrivacyPolicy(GameLinks::DEFAULT_PRIVACY_POLICY);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://privacy.example.test/tiletrio"}));
}

TEST_F(ConsentTest, ALaterLaunchGoesStraightToTheBannerAndTheLayoutKeepsItsRoom) {
    Launch(true);
    // After a launch with a stored answer the panel object is still there, only inactive; after a
    // tap on an answer it is gone altogether.
    EXPECT_FALSE(eng::GameObject::Find("GDPR")->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(BannerOnScreen());
    const float strip = eng::Screen::bottomInset();
    EXPECT_GT(strip, 0);
    // The strip kept free at the bottom is exactly as high as the banner, and the safe area begins
    // where the strip ends.
    EXPECT_EQ(eng::UI::ScreenRectOf(eng::GameObject::Find("BannerAd")).h, strip);
    EXPECT_EQ(eng::Screen::safeArea().y, strip);
}

// Checks the handover between threads: the SDK's own thread may only queue its completion, and the
// manager changes state when the main loop runs the queue in the next frame.
TEST_F(ConsentTest, TheSdkThreadsCompletionReachesTheGameOnlyOnTheMainLoopAtTheNextFrame) {
    AdsSettings::current().initOnThread = true;
    AdsGateway::SetNpa(1);
    EnsureAdManagers();
    // Launch is not used here because it steps several frames at once, which would hide the moment
    // between the thread's end and the handover.
    engine->StepFrames(1); // Start: the SDK starts its thread
    // Waiting for the thread to end makes the next checks independent of timing: the completion is
    // surely queued, and no frame has run yet to take it out.
    adsdk::MobileAds::JoinInitThread();
    AdmobManager& ads = *AdmobManager::instance;
    EXPECT_FALSE(ads.initialised()) << "the thread only hands over";
    EXPECT_EQ(eng::MainLoop::PendingCount(), 1u);
    engine->StepFrames(1);
    EXPECT_TRUE(ads.initialised());
    EXPECT_NE(ads.interstitialAd, nullptr);
}

TEST_F(ConsentTest, EveryRequestCarriesTheTestDeviceNotChildDirectedAndTheCurrentNpa) {
    AdmobManager& ads = Launch(false); // not asked yet: "1"
    // This is a reference to the live list, so the requests sent further down appear in it without
    // another call.
    const auto& sent = adsdk::MobileAds::ReceivedRequests();
    EXPECT_EQ(adsdk::MobileAds::requestConfiguration().tagForChildDirectedTreatment, -1);
    ASSERT_EQ(sent.size(), 2u) << "an interstitial and a rewarded video; the banner waits for consent";
    ASSERT_TRUE(eng::Harness::TapObject(*engine, "Accept"));
    engine->AdvanceSeconds(1);
    ads.SetPersonalisedAds(false); // the settings switch: the next request follows at once
    ads.RequestAndLoadRewardedAd();
    // In order of sending: the interstitial and the rewarded video before any answer count as "1",
    // the banner after "Accept" carries "0", and the rewarded video after the switch carries "1"
    // again.
    const char* npa[] = {"1", "1", "0", "1"};
    ASSERT_EQ(sent.size(), 4u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].request.testDevices, std::vector<std::string>{"SIMULATOR"});
        EXPECT_EQ(sent[i].request.tagForChildDirectedTreatment, 0);
        EXPECT_EQ(sent[i].request.extras, (std::map<std::string, std::string>{{"npa", npa[i]}}));
    }
    EXPECT_EQ(sent[0].adUnitId, AdsSettings::current().interstitialUnitId);
    EXPECT_EQ(sent[2].kind, adsdk::AdKind::Banner);
}

// Covers both ways to a second manager: calling EnsureAdManagers again, and adding the component
// to another object by hand. The first manager must stay the instance either way.
TEST_F(ConsentTest, ASecondCallMakesNoSecondManagerAndAStrayOneDestroysItself) {
    AdmobManager& ads = Launch();
    EnsureAdManagers();
    eng::GameObject* stray = eng::GameObject::Create("AdmobManager2");
    stray->AddComponent<AdmobManager>();
    // The frames let the stray component start, find that an instance exists and be removed with
    // its object.
    engine->StepFrames(2);
    EXPECT_EQ(AdmobManager::instance, &ads);
    EXPECT_EQ(eng::GameObject::Find("AdmobManager2"), nullptr);
    EXPECT_EQ(&AdsGateway::instance(), static_cast<AdsGateway*>(&ads));
    EXPECT_NE(FirebaseManager::instance, nullptr);
}
