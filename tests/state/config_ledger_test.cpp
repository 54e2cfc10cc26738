// Config's intents: refusals write nothing, coin sums stay within 32 bits, a spin's coin prize is stored
// at once but shown when collected, and change events come after the one commit.
#include <climits>

#include "config_fixture.h"
#include "state/ConfigItemShopData.h"
#include "state/ConfigStore.h"

namespace {
using H = Config::ITEMHELP_TYPE;
using S = Config::SHOPITEM;

class LedgerTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        listener = Config::OnChangeCoin.AddListener([this](int coins) {
            events.push_back(coins);
            storedAtEvent = store().GetInt("coin", -1);
        });
    }
    std::vector<int> events;
    int storedAtEvent = 0;
    int listener = 0;
};

TEST_F(LedgerTest, AShortBalanceOrNoPowerUpWritesNothing) {
    Config::SetCoin(149);
    Config::SetCount_ItemHelp(H::SUGGEST, 0);
    events.clear();
    const std::vector<std::string> keys = store().Keys();
    EXPECT_FALSE(Config::Spend(150, {{S::UNDO, 1, 150}}));
    EXPECT_FALSE(Config::Spin(150, {S::COIN, 100, 0}));
    EXPECT_FALSE(Config::UsePowerUp(H::SUGGEST));
    EXPECT_FALSE(Config::Spend(-5)); // no price the game sells at
    EXPECT_EQ(store().Keys(), keys);
    EXPECT_EQ(Config::currCoin, 149);
    EXPECT_EQ(Config::GetCount_ItemHelp(H::UNDO), 3);
    EXPECT_EQ(Config::GetCount_ItemHelp(H::SUGGEST), 0);
    EXPECT_EQ(Config::GetSpinLastTime(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(LedgerTest, CoinSumsNearTheLimitStayAtIt) {
    Config::SetCoin(INT_MAX - 2);
    Config::Earn(5);
    EXPECT_EQ(Config::currCoin, INT_MAX);
    EXPECT_EQ(Config::GetCoin(), INT_MAX);
    Config::Grant({{S::COIN, 10, 0}, {S::SHUFFLE, INT_MAX, 0}});
    EXPECT_EQ(Config::GetCoin(), INT_MAX);
    EXPECT_EQ(Config::GetCount_ItemHelp(H::SHUFFLE), INT_MAX);
}

TEST_F(LedgerTest, APurchaseRaisesOneEventPerCoinChangeOnceItsCommitIsMade) {
    Config::SetCoin(300);
    events.clear();
    EXPECT_TRUE(Config::Spend(100, {{S::SUGGEST, 2, 100}}));
    EXPECT_EQ(events, std::vector<int>{200});
    EXPECT_EQ(storedAtEvent, 200);
    EXPECT_EQ(Config::GetCount_ItemHelp(H::SUGGEST), 6);
}

TEST_F(LedgerTest, ASpinsCoinPrizeIsStoredWithItsPriceAndShownWhenCollected) {
    StandAt(kEpoch2020 + 1000);
    Config::SetCoin(400);
    events.clear();
    ASSERT_TRUE(Config::Spin(150, {S::COIN, 100, 0}));
    EXPECT_EQ(Config::GetCoin(), 350);
    EXPECT_EQ(Config::GetSpinLastTime(), 1000);
    EXPECT_EQ(Config::currCoin, 250);                // on screen: paid, the prize still on the wheel
    EXPECT_EQ(events, (std::vector<int>{250, 250})); // price and prize, both after the commit
    // Only what is on screen can be spent meanwhile; the stored balance keeps the prize.
    EXPECT_FALSE(Config::Spend(300));
    ASSERT_TRUE(Config::Spend(200));
    EXPECT_EQ(Config::GetCoin(), 150);
    EXPECT_EQ(Config::currCoin, 50);
    Config::RevealPrize();
    EXPECT_EQ(Config::currCoin, 150);
    EXPECT_EQ(events.back(), 150);
    Config::RevealPrize(); // once only
    EXPECT_EQ(Config::currCoin, 150);
    // A power-up prize shows in its count at once.
    ASSERT_TRUE(Config::Spin(0, {S::UNDO, 2, 0}));
    EXPECT_EQ(Config::GetCount_ItemHelp(H::UNDO), 5);
    EXPECT_EQ(Config::currCoin, 150);
}

TEST_F(LedgerTest, AWinRecordsTheBestStarsTheChestsShareAndTheNextLevel) {
    Config::SetChestCountStar(1);
    EXPECT_EQ(Config::WinLevel(4, 2), 2);
    EXPECT_EQ(Config::GetChestCountStar(), 3);
    EXPECT_EQ(Config::currLevel, 5);
    EXPECT_EQ(Config::WinLevel(4, 3), 1);
    EXPECT_EQ(Config::WinLevel(4, 0), -3); // a worse replay takes the chest down to empty at most
    EXPECT_EQ(Config::GetChestCountStar(), 1);
    EXPECT_EQ(Config::LevelStar(4), 3);
    EXPECT_EQ(Config::currLevel, 5);
}

} // namespace
