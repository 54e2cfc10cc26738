// The lose and pause popups in the real play scene: one revive per game (video or 100 coins), the
// decline to retry or home, the pause switches and its interstitial rule.
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rounded_panel.h"
#include "menu/MusicManager.h"
#include "play/LosePopup2.h"
#include "play/PausePopup2.h"
#include "play/WinPopup2.h"
#include "popup_fixture.h"
#include "ui/SwitchLook.h"

namespace {

class LosePopupTest : public PopupTest {
protected:
    LosePopup2* lose() { return gpm->losePopup; }
    // Loses the running game and lets the offers come in (the decline button not yet).
    void LoseAndWaitForTheOffers() {
        gpm->SetGameLose();
        Advance(0.9);
    }
};

TEST_F(LosePopupTest, TheFirstLossOffersAReviveWithTheDeclineLaterAndASecondLossOffersNone) {
    LoadPlaying(6);
    gpm->SetGameLose();
    EXPECT_EQ(sound->PlayCount("Sound/game_over"), 1);
    Advance(0.35);
    EXPECT_TRUE(Shown(lose()->popupReward));
    EXPECT_TRUE(Shown(lose()->btnContinue_Video));
    EXPECT_TRUE(Shown(lose()->btnContinue_Coin));
    EXPECT_FALSE(Shown(lose()->lockGroup));
    Advance(2.4);
    EXPECT_FALSE(Shown(lose()->btnNoThanks));
    Advance(0.2);
    EXPECT_TRUE(Shown(lose()->btnNoThanks));

    Config::SetCoin(100);
    Press(lose()->btnContinue_Coin);
    Advance(0.5);
    EXPECT_EQ(Config::currCoin, 0);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    EXPECT_TRUE(gpm->isRevive);
    EXPECT_FALSE(Shown(lose()));

    gpm->SetGameLose();
    Advance(0.3);
    EXPECT_FALSE(Shown(lose()->popupReward));
    EXPECT_TRUE(Shown(lose()->popupAction));
    EXPECT_TRUE(Shown(lose()->btnRestart));
}

// A video that can never come (adverts off) is not offered; one that is only not ready yet is.
TEST_F(LosePopupTest, TheVideoReviveIsOfferedOnlyWhileAdvertsRun) {
    for (const bool advertsOn : {true, false}) {
        SCOPED_TRACE(advertsOn ? "adverts on, no video ready" : "adverts off");
        AdsGateway::Register(advertsOn ? &ads : nullptr);
        ads.rewardReady = false;
        LoadPlaying(6);
        LoseAndWaitForTheOffers();
        EXPECT_EQ(Shown(lose()->btnContinue_Video), advertsOn);
        EXPECT_TRUE(Shown(lose()->btnContinue_Coin));
    }
}

TEST_F(LosePopupTest, WithNinetyNineCoinsTheCoinReviveOpensTheShopAndTakesNothing) {
    LoadPlaying(6);
    Config::SetCoin(99);
    LoseAndWaitForTheOffers();
    Press(lose()->btnContinue_Coin);
    EXPECT_TRUE(ShopOpen());
    EXPECT_EQ(Config::currCoin, 99);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::LOSE);
    EXPECT_TRUE(Shown(lose()->popupReward));
}

TEST_F(LosePopupTest, AVideoReviveStoresTheDayAndAFailedOrMissingVideoKeepsTheOffer) {
    LoadPlaying(6);
    LoseAndWaitForTheOffers();
    Press(lose()->btnContinue_Video);
    ads.Finish(AdsGateway::ADS_CALLBACK_STATE::FAIL);
    EXPECT_TRUE(Toasted("Revive Fail!"));
    EXPECT_FALSE(Shown(lose()->lockGroup));
    ads.rewardReady = false;
    Press(lose()->btnContinue_Video);
    EXPECT_TRUE(Toasted("No Video Available!"));
    EXPECT_FALSE(Shown(lose()->lockGroup));
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::LOSE);
    EXPECT_FALSE(eng::Store::Current().HasKey("daily_freerevive"));

    ads.rewardReady = true;
    Press(lose()->btnContinue_Video);
    ads.Finish(AdsGateway::ADS_CALLBACK_STATE::SUCCESS);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    EXPECT_EQ(eng::Store::Current().GetInt("daily_freerevive", 0), Config::GetCurrDayTime());
    Advance(0.5);
    EXPECT_FALSE(Shown(lose()));
    // The next game of the same day is offered the video again.
    gpm->SetReplayGame();
    engine->StepFrames(2);
    gpm = GamePlayManager::instance;
    gpm->SetGameLose();
    Advance(0.35);
    EXPECT_TRUE(Shown(gpm->losePopup->btnContinue_Video));
}

TEST_F(LosePopupTest, DecliningLeadsToRetryThenHomeAndRetryReplaysTheLevelPlayed) {
    Config::SetCurrLevel(8); // the level was picked in the list
    LoadPlaying(6);
    LoseAndWaitForTheOffers();
    Advance(2.5);
    Press(lose()->btnNoThanks);
    for (int i = 0; i < 120 && !Shown(lose()->btnRestart); ++i)
        Advance(kStep);
    ASSERT_TRUE(Shown(lose()->btnRestart));
    EXPECT_FALSE(Shown(lose()->popupReward)); // only after the revive panel has left
    Advance(1.95);
    EXPECT_FALSE(Shown(lose()->btnHome));
    Advance(0.1);
    EXPECT_TRUE(Shown(lose()->btnHome));
    ads.interstitialReady = true;
    Press(lose()->btnRestart);
    EXPECT_EQ(ads.interstitialShows, 1);
    ads.Finish(AdsGateway::ADS_CALLBACK_STATE::SUCCESS);
    engine->StepFrames(2);
    ASSERT_NE(GamePlayManager::instance, nullptr);
    EXPECT_EQ(GamePlayManager::instance->level, 6);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
}

class PausePopupTest : public PopupTest {
protected:
    PausePopup2* pause() { return gpm->pausePopup; }
    void OpenPause() {
        Press(gpm->btnPause);
        Advance(0.6);
    }
};

TEST_F(PausePopupTest, PauseHoldsPlayAndContinueGivesItBack) {
    LoadPlaying(6);
    for (int i = 0; i < 3; ++i) {
        OpenPause();
        EXPECT_EQ(Config::gameState, Config::GAME_STATE::PAUSE);
        EXPECT_FALSE(Shown(pause()->lockGroup));
        Press(pause()->btnClose);
        EXPECT_EQ(Config::gameState, Config::GAME_STATE::PAUSE); // until the panel has left
        Advance(0.5);
        EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
        EXPECT_FALSE(Shown(pause()));
    }
    EXPECT_EQ(Config::interstitialAd_countPause, 3);
}

TEST_F(PausePopupTest, APauseOpenedJustBeforeTheWinDoesNotPutTheGameBackIntoPlay) {
    LoadPlaying(6);
    OpenPause();
    gpm->SetGameWin(); // the board's last match lands behind the pause panel
    Advance(1.5);
    ASSERT_TRUE(Shown(gpm->winPopup));
    Press(pause()->btnClose);
    Advance(0.5);
    EXPECT_FALSE(Shown(pause()));
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
    Advance(12); // no idle hand over the win popup
    EXPECT_FALSE(gpm->handGuild.get());
    EXPECT_TRUE(Shown(gpm->winPopup->btnClaim));
}

// Sound and music read as Settings' switches do: the picture stays what it switches, off greys the face
// and turns the badge's tick into a grey cross; a switch left off shows off when the popup opens again.
TEST_F(PausePopupTest, TheSwitchesActAtOnceAndShowTheirStateAsInSettings) {
    LoadPlaying(6);
    OpenPause();
    auto expectLook = [](SwitchLook* s, bool on, const char* what) {
        ASSERT_NE(s, nullptr) << what;
        EXPECT_EQ(s->on(), on) << what;
        EXPECT_EQ(s->mark->sprite, on ? SwitchLook::kOnMark : SwitchLook::kOffMark) << what;
        EXPECT_EQ(s->badge->color, on ? s->badgeOn : s->badgeOff) << what;
        EXPECT_EQ(s->face->sprite, on ? s->faceOn : s->faceOff) << what;
        EXPECT_NE(s->faceOn, s->faceOff) << what;
    };
    expectLook(pause()->switchMusic, true, "music");
    const std::string musicPicture = pause()->switchMusic->icon->sprite;
    Press(pause()->btnMusic);
    EXPECT_FALSE(Config::isMusic);
    expectLook(pause()->switchMusic, false, "music");
    EXPECT_EQ(pause()->switchMusic->icon->sprite, musicPicture);
    EXPECT_FALSE(MusicManager::instance->audioMusic->isPlaying());
    Press(pause()->btnMusic);
    EXPECT_TRUE(Config::isMusic);
    expectLook(pause()->switchMusic, true, "music");
    EXPECT_TRUE(MusicManager::instance->audioMusic->isPlaying());
    Press(pause()->btnSound);
    EXPECT_FALSE(Config::isSound);
    expectLook(pause()->switchSound, false, "sound");
    EXPECT_EQ(eng::Store::Current().GetInt("sound", 1), 0);

    Press(pause()->btnClose);
    Advance(0.5);
    OpenPause();
    expectLook(pause()->switchSound, false, "sound after reopening");
    expectLook(pause()->switchMusic, true, "music after reopening");
}

struct PauseAdCase {
    int currLevel;
    bool home; // home (else restart)
    bool advert;
};
class PauseAdvertTest : public PausePopupTest, public ::testing::WithParamInterface<PauseAdCase> {};

TEST_P(PauseAdvertTest, HomeShowsNoInterstitialToAPlayerOnLevelOne) {
    const PauseAdCase c = GetParam();
    Config::SetCurrLevel(c.currLevel);
    LoadPlaying(6);
    ads.interstitialReady = true;
    OpenPause();
    Press(c.home ? pause()->btnHome : pause()->btnRestart);
    EXPECT_EQ(ads.interstitialShows, c.advert ? 1 : 0);
    if (c.advert) ads.Finish(AdsGateway::ADS_CALLBACK_STATE::SUCCESS);
    engine->StepFrames(2);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), c.home ? "Menu" : "Play");
    // Restart replays the level being played, not the stored one.
    if (!c.home) {
        EXPECT_EQ(GamePlayManager::instance->level, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Rule, PauseAdvertTest,
                         ::testing::Values(PauseAdCase{1, true, false}, PauseAdCase{2, true, true},
                                           PauseAdCase{1, false, true}));
} // namespace
