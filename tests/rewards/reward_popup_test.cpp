// The reward popup: collect grants, collect twice doubles the caller's own record for a video.
#include "rewards_fixture.h"

#include "rewards/RewardPopup.h"
#include "ui/RewardScreens.h"

namespace {
std::shared_ptr<ConfigItemShopData> Coins(int n) {
    auto d = std::make_shared<ConfigItemShopData>();
    d->countItem = n;
    return d;
}
} // namespace

TEST_F(RewardsTest, RewardPopupShowsItsRewardAndCollectGrantsIt) {
    LoadPlay();
    SetCoins(10);
    auto prize = Coins(100);
    GamePlayManager::instance->OpenRewardPopup({prize}, true);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
    Advance(1.2);
    EXPECT_TRUE(Active("RewardPopup/popup/contentReward/RewardItem/view"));
    ASSERT_TRUE(Active("RewardPopup/btnClose"));
    ASSERT_TRUE(Tap("RewardPopup/btnClose"));
    Advance(1.0);
    EXPECT_EQ(Config::currCoin, 110);
    EXPECT_EQ(prize->countItem, 100);
    EXPECT_FALSE(Active("RewardPopup"));
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
}

// The advert manager answers the kept callback again with FAIL when the next video fails to load:
// a doubled prize must not be unlocked and collected a second time while the popup closes.
TEST_F(RewardsTest, RewardPopupLateVideoFailureAfterCollectTwiceGrantsNothingMore) {
    LoadPlay();
    SetCoins(10);
    auto prize = Coins(100);
    GamePlayManager::instance->OpenRewardPopup({prize}, true);
    Advance(1.2);
    ASSERT_TRUE(Tap("RewardPopup/btnWatchAds"));
    Advance(0.4); // the press animation
    ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
    EXPECT_EQ(Config::currCoin, 210);
    ads.AnswerAgain(AdsGateway::ADS_CALLBACK_STATE::FAIL);
    EXPECT_TRUE(Active("RewardPopup/lockGroup"));
    Tap("RewardPopup/btnClose");
    Advance(1.0);
    EXPECT_EQ(Config::currCoin, 210);
    EXPECT_FALSE(Active("RewardPopup"));
}

// An opener that grants itself hears how the player collected, and when the popup closed; the popup
// then grants nothing of its own.
TEST_F(RewardsTest, RewardPopupHandsTheCollectionAndTheCloseToItsOpener) {
    LoadPlay();
    SetCoins(10);
    for (const bool twice : {false, true}) {
        std::vector<bool> collected;
        int closed = 0;
        RewardScreens::instance().OpenRewardPopup(
            {Coins(100)}, true, {[&](bool t) { collected.push_back(t); }, [&] { ++closed; }});
        Advance(1.2);
        if (twice) {
            ASSERT_TRUE(Tap("RewardPopup/btnWatchAds"));
            Advance(0.4);
            ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
        } else {
            ASSERT_TRUE(Tap("RewardPopup/btnClose"));
        }
        Advance(1.0);
        EXPECT_EQ(collected, std::vector<bool>{twice});
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Config::currCoin, 10);
        EXPECT_FALSE(Active("RewardPopup"));
    }
}

// The play screen's badges follow the stored counts, whoever grants: the popup's collect, its doubled
// collect, and a grant from anywhere else while play is up. Level 7 has every power-up unlocked.
TEST_F(RewardsTest, PowerUpBadgesFollowEveryGrantOverThePlayScreen) {
    LoadPlay();
    GamePlayManager* gpm = GamePlayManager::instance;
    const auto hintBadge = [&] { return gpm->txtSuggestCount->text; };
    const auto hints = [] { return Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST); };
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "collect twice" : "collect");
        auto prize = std::make_shared<ConfigItemShopData>();
        prize->shopItemType = Config::SHOPITEM::SUGGEST;
        prize->countItem = 2;
        const int before = hints();
        gpm->OpenRewardPopup({prize}, true);
        Advance(1.2);
        if (twice) {
            ASSERT_TRUE(Tap("RewardPopup/btnWatchAds"));
            Advance(0.4);
            ASSERT_TRUE(ads.Answer(AdsGateway::ADS_CALLBACK_STATE::SUCCESS));
        } else {
            ASSERT_TRUE(Tap("RewardPopup/btnClose"));
            Advance(0.4); // the press animation
        }
        EXPECT_EQ(hints(), before + (twice ? 4 : 2));
        EXPECT_EQ(hintBadge(), std::to_string(hints()));
        Advance(1.0);
    }
    ConfigItemShopData undo;
    undo.shopItemType = Config::SHOPITEM::UNDO;
    undo.countItem = 5;
    Config::Grant({undo});
    EXPECT_EQ(gpm->txtUndoCount->text,
              std::to_string(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO)));
}
