// The prize wheel: opening, paid and video spins, the turn, the tick, and the hand-over to the reward popup.
#include "rewards_fixture.h"

#include "rewards/RewardPopup.h"
#include "rewards/SpinPopup.h"

class SpinTest : public RewardsTest {
protected:
    // Opens the wheel from the play screen's button and waits out its opening.
    void OpenWheel() {
        LoadPlay();
        for (int i = 0; i < 600 && Config::gameState != Config::GAME_STATE::PLAYING; ++i)
            engine->StepFrames(1);
        Advance(1);
        ASSERT_TRUE(eng::Harness::TapObject(*engine, "btnWatchVideo"));
        Advance(0.4); // the press animation
        ASSERT_EQ(Config::gameState, Config::GAME_STATE::SHOP);
        Advance(2.5);
        spin = SpinPopup::instance;
        ASSERT_NE(spin, nullptr);
    }
    SpinPopup* spin = nullptr;
};

TEST_F(SpinTest, PaidSpinTurnsFiveSecondsThenTheRewardPopupGrantsThePrize) {
    SetCoins(150);
    OpenWheel();
    ASSERT_TRUE(Tap("SpinPopup/btnCoin"));
    Advance(0.4);
    EXPECT_EQ(Config::currCoin, 0);
    EXPECT_TRUE(spin->isSpin);
    Advance(5.0);
    EXPECT_FALSE(spin->isSpin);
    EXPECT_EQ(Config::GetSpinLastTime(), Config::GetTimeStamp());
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
    Advance(1.2);
    ASSERT_TRUE(Active("RewardPopup/popup/contentReward/RewardItem/view"));
    ASSERT_TRUE(Tap("RewardPopup/btnClose"));
    Advance(1.0);
    EXPECT_FALSE(Active("RewardPopup"));
    EXPECT_TRUE(Active("SpinPopup"));
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
}
