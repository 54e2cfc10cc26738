// The play screens that wait on an advert, on the real manager and network: a video closed early
// gives the screen back with its failure message, a watched one grants, an interstitial lets the
// screen take its step once closed. No advert path leaves a screen locked.
#include "ads/AdmobManager.h"
#include "ads/AdsSettings.h"
#include "ads/sdk/MobileAds.h"
#include "engine/app_focus.h"
#include "engine/scene.h"
#include "play/FreeItemPopup.h"
#include "play/LosePopup2.h"
#include "play/PausePopup2.h"
#include "play/popup_fixture.h"

namespace {
using H = Config::ITEMHELP_TYPE;

// The tests share one pattern: Start builds the play scene and lets the first adverts load, a
// button asks for an advert, and CloseAdvertAfter decides the outcome by how long it waits before
// closing.
class RealAdvertsTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        adsdk::MobileAds::ResetForTests();
        AdsSettings& s = AdsSettings::current();
        s = AdsSettings{};
        s.mode = AdsMode::always_fill;
        s.latencySeconds = 0.3;
        s.initOnThread = false;
        // With a three-second video, closing after 0.5 or 1 s is too early to earn, and 3.2 s is
        // just past the end.
        s.rewardedVideoSeconds = 3;
        AdsGateway::SetNpa(0);
    }
    void TearDown() override {
        PopupTest::TearDown();
        AdsSettings::current() = AdsSettings{};
    }
    // The play scene with the real manager (the scene makes it), its first adverts loaded.
    void Start(int level) {
        // A fatal assertion in this helper leaves only the helper, so the calling test carries on
        // after it.
        LoadPlaying(level);
        ASSERT_NE(AdmobManager::instance, nullptr);
        // Longer than the 0.3 s latency, so the first loads have ended before a test presses
        // anything.
        Advance(0.5);
        // Proves that the gateway the screens ask is the manager the scene made. The cast to the
        // base type makes the two addresses comparable.
        ASSERT_EQ(&AdsGateway::instance(), static_cast<AdsGateway*>(AdmobManager::instance));
    }
    void CloseAdvertAfter(double seconds) {
        Advance(seconds);
        ASSERT_TRUE(eng::Harness::TapObject(*engine, "btnCloseAd"));
        engine->StepFrames(2);
    }
};

// The same popup is used twice: after the failed video it must be unlocked and still in the LOSE
// state, or the second press could not revive the player.
TEST_F(RealAdvertsTest, ReviveVideoClosedEarlyGivesThePopupBackThenAWatchedOneRevives) {
    Start(6);
    gpm->SetGameLose();
    Advance(0.9);
    LosePopup2* lose = gpm->losePopup;
    Press(lose->btnContinue_Video);
    EXPECT_TRUE(Shown(lose->lockGroup)) << "waiting for the video";
    CloseAdvertAfter(1);
    EXPECT_TRUE(Toasted("Revive Fail!"));
    EXPECT_FALSE(Shown(lose->lockGroup));
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::LOSE);

    Advance(0.5); // the next video loads
    Press(lose->btnContinue_Video);
    CloseAdvertAfter(3.2);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    EXPECT_TRUE(gpm->isRevive);
}

TEST_F(RealAdvertsTest, AVideoPutAwayHoldsItsPlaceAndStillRevivesOnceWatchedToTheEnd) {
    Start(6);
    gpm->SetGameLose();
    Advance(0.9);
    LosePopup2* lose = gpm->losePopup;
    Press(lose->btnContinue_Video);
    Advance(1);
    eng::AppFocus::SetPutAway(true);
    // Ten seconds is far more than the whole video, so any progress made while away would finish
    // it and spoil the count read below.
    Advance(10); // a window out of focus keeps its frames: the video must not run on in them
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::LOSE);
    EXPECT_FALSE(Shown(gpm->pausePopup));
    eng::AppFocus::SetPutAway(false);
    Advance(1.5);
    const nlohmann::json dump = eng::Harness::Dump();
    // Stays -1 when the dump holds no rewarded advert, so a video that has vanished fails the
    // check below too.
    int left = -1;
    for (const auto& o : dump["objects"])
        if (o.value("ad", "") == "rewarded") left = o.value("secondsLeft", -1);
    EXPECT_EQ(left, 1) << "the video had a second and a half to go when it was put away";
    CloseAdvertAfter(0.7);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    EXPECT_TRUE(gpm->isRevive);
}

TEST_F(RealAdvertsTest, FreeItemVideoClosedEarlyLeavesTheOfferUsableAndAWatchedOneGrants) {
    Start(6);
    Config::SetCount_ItemHelp(H::SUGGEST, 0);
    Config::SetCoin(40);
    // The count was changed in the config after the scene was built, so the scene is told to
    // refresh before the button is pressed.
    gpm->SetUpdate_CountItem();
    Press(gpm->btnSuggest);
    FreeItemPopup* free = gpm->freeItemPopup;
    ASSERT_TRUE(Shown(free));
    Advance(1);
    Press(free->btnWatchAds);
    CloseAdvertAfter(0.5);
    EXPECT_FALSE(Shown(free->lockGroup));
    EXPECT_EQ(Config::GetCount_ItemHelp(H::SUGGEST), 0);
    // Time for the next video to load; pressing at once would find none ready.
    Advance(0.5);
    Press(free->btnWatchAds);
    CloseAdvertAfter(3.2);
    EXPECT_EQ(Config::GetCount_ItemHelp(H::SUGGEST), 1);
}

// Leaving is held back by the advert: the scene is still Play while the interstitial is up, and
// becomes Menu only after the close.
TEST_F(RealAdvertsTest, HomeFromPauseWaitsForTheInterstitialToCloseThenLeaves) {
    Config::SetCurrLevel(6);
    Start(6);
    gpm->TouchPause();
    Advance(1);
    PausePopup2* pause = gpm->pausePopup;
    Press(pause->btnHome);
    EXPECT_NE(eng::GameObject::Find("InterstitialAd"), nullptr);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Play");
    CloseAdvertAfter(3.2);
    Advance(1);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_NE(AdmobManager::instance, nullptr) << "the manager survives the scene change";
}

TEST_F(RealAdvertsTest, WhenNoVideoFillsTheScreensSayNoVideoAndStayUsable) {
    // Set before Start, because the scene's first loads go out there and would be filled under the
    // fixture's always_fill.
    AdsSettings::current().mode = AdsMode::no_fill;
    Start(6);
    gpm->SetGameLose();
    Advance(0.9);
    Press(gpm->losePopup->btnContinue_Video);
    EXPECT_TRUE(Toasted("No Video Available!"));
    // With nothing to wait for, the popup must not keep its lock, or the player could press
    // nothing else on it.
    EXPECT_FALSE(Shown(gpm->losePopup->lockGroup));
}
} // namespace
