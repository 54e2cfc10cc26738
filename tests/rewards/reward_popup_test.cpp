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
