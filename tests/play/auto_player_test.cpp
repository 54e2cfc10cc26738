// The demo player on the real play scene: it plays at the pace it is given, goes on from the win
// popup to the next level, and on a loss revives with coins or retries the level.
#include "engine/time.h"
#include "play/AutoPlayer.h"
#include "play/LosePopup2.h"
#include "play_scene_fixture.h"
#include "state/AdsGateway.h"

namespace {
// A video loads as the advert manager loads one: the first load starts with it, an ask that finds none
// starts a fresh load, which is ready after `loadSeconds` unless another ask starts it again; showing
// it pays at once.
class LoadingVideo : public AdsGateway {
public:
    LoadingVideo() : loadStarted_(eng::Time::unscaledTime()) {}
    double loadSeconds = 0.8;
    int shows = 0;
    bool isInterstititalAds_Avaiable() override { return false; }
    void ShowInterstitialAd_CallBack(eng::OwnerLink, CallBack cb) override { cb(ADS_CALLBACK_STATE::FAIL); }
    bool isRewardAds_Avaiable() override {
        const double now = eng::Time::unscaledTime();
        if (loadStarted_ >= 0 && now - loadStarted_ >= loadSeconds) return true;
        loadStarted_ = now;
        return false;
    }
    void ShowRewardAd_CallBack(eng::OwnerLink owner, CallBack cb, const std::string&, int) override {
        ++shows;
        loadStarted_ = -1;
        if (owner.Alive()) cb(ADS_CALLBACK_STATE::SUCCESS);
    }

private:
    double loadStarted_;
};
} // namespace

class AutoPlayerTest : public PlaySceneTest {
protected:
    AutoPlayer* Demo(float moveInterval, float popupDelay) {
        eng::GameObject* go = eng::GameObject::Create("AutoPlayer");
        eng::DontDestroyOnLoad(go);
        auto* demo = go->AddComponent<AutoPlayer>();
        demo->moveInterval = moveInterval;
        demo->popupDelay = popupDelay;
        return demo;
    }
    // Steps until `done` or `seconds` of game time have passed.
    template <typename Done> void AdvanceUntil(double seconds, Done done) {
        for (double t = 0; t < seconds && !done(); t += kStep)
            engine->StepFrames(1, kStep);
    }
};

TEST_F(AutoPlayerTest, TapsTilesAtTheGivenPace) {
    LoadPlaying(6);
    AutoPlayer* demo = Demo(0.4f, 1.0f);
    Advance(4.0);
    // One tap per 0.4 s at most; waiting for tiles to land may only make it slower.
    EXPECT_LE(demo->stats().moves, 11);
    EXPECT_GE(demo->stats().moves, 5);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
}

TEST_F(AutoPlayerTest, WinsAndGoesOnFromTheWinPopupLevelAfterLevel) {
    LoadPlaying(6);
    AutoPlayer* demo = Demo(0, 0.1f);
    AdvanceUntil(300,
                 [&] { return demo->stats().won >= 2 && Config::gameState == Config::GAME_STATE::PLAYING; });
    EXPECT_EQ(demo->stats().won, 2);
    EXPECT_EQ(demo->stats().lost, 0);
    // The win popup's coins were taken and "Play" was loaded afresh on the next stored level.
    EXPECT_GT(Config::currCoin, 0);
    ASSERT_NE(GamePlayManager::instance, nullptr);
    EXPECT_EQ(GamePlayManager::instance->level, 8);
    EXPECT_EQ(eng::Store::Current().GetInt("CURR_LEVEL", 0), 8);
}

TEST_F(AutoPlayerTest, OnALossRevivesWithCoinsElseRetriesTheLevel) {
    Config::SetCurrLevel(6); // a retry plays the stored level
    LoadPlaying(6);
    AutoPlayer* demo = Demo(0, 0.1f);
    const eng::Ref<GamePlayManager> game = gpm->ref<GamePlayManager>();

    // 100 coins buy the revive: the same game goes on.
    Config::SetCoin(LosePopup2::REVIVE_COIN_PRICE);
    gpm->SetGameLose();
    AdvanceUntil(30, [&] { return Config::gameState == Config::GAME_STATE::PLAYING; });
    EXPECT_EQ(game.get(), gpm);
    EXPECT_TRUE(gpm->isRevive);
    EXPECT_EQ(Config::currCoin, 0);
    EXPECT_EQ(demo->stats().lost, 0);

    // Without coins (and no video) the revive is declined and the level played again.
    gpm->SetGameLose();
    AdvanceUntil(30, [&] {
        return !game.get() && GamePlayManager::instance && Config::gameState == Config::GAME_STATE::PLAYING;
    });
    EXPECT_EQ(demo->stats().lost, 1); // one game, lost once for good
    EXPECT_EQ(game.get(), nullptr);
    ASSERT_NE(GamePlayManager::instance, nullptr);
    EXPECT_EQ(GamePlayManager::instance->level, 6);
}

TEST_F(AutoPlayerTest, AsksForAVideoOnlyWhereOneIsOfferedSoItsLoadCanEnd) {
    Config::SetCurrLevel(6);
    LoadPlaying(6);
    LoadingVideo ads;
    AdsGateway::Register(&ads);
    AutoPlayer* demo = Demo(0, 0.1f);
    const eng::Ref<GamePlayManager> game = gpm->ref<GamePlayManager>();
    Config::SetCoin(0);
    Advance(2); // play on for a while: asking at every move would restart the load each frame
    gpm->SetGameLose();
    AdvanceUntil(30, [&] { return Config::gameState == Config::GAME_STATE::PLAYING; });
    AdsGateway::Register(nullptr);
    EXPECT_EQ(ads.shows, 1) << "the revive video was watched";
    EXPECT_EQ(game.get(), gpm);
    EXPECT_TRUE(gpm->isRevive);
    EXPECT_EQ(demo->stats().lost, 0);
}
