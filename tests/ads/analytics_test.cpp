// The analytics hooks never change the game; switched on, each one appends a row to the store.
#include "ads/FirebaseManager.h"
#include "ads_fixture.h"

using AnalyticsTest = AdsTest;

// Calls a hook once with analytics off and then seven hooks with it on, and checks the rows in the
// order of the calls.
TEST_F(AnalyticsTest, HooksRecordRowsOnlyWhenSwitchedOnAndTouchNoKey) {
    EnsureAdManagers();
    AnalyticsGateway& hooks = AnalyticsGateway::instance();
    ASSERT_EQ(&hooks, static_cast<AnalyticsGateway*>(FirebaseManager::instance));
    hooks.LogLevelStart(4);
    EXPECT_TRUE(eng::Store::Current().Events().empty()) << "off by default";
    // The keys are taken after the managers exist, so the comparison at the end sees only what the
    // hooks themselves would add or remove.
    const auto keys = eng::Store::Current().Keys();

    AdsSettings::current().analytics = true;
    // LogShowReward is given no level, so its row has to take this one. The value 7 differs from
    // the 4 passed to the other hooks, so a mix-up would show.
    Config::currLevel = 7;
    hooks.LogLevelStart(4);
    hooks.LogUsePowerUp(AnalyticsGateway::POWERUP_HINT, 4);
    hooks.LogLevelLose(4);
    hooks.LogShowReward("Revive");
    hooks.LogRewarded();
    hooks.LogShowInter(4);
    hooks.LogLevelWin(4);
    const auto rows = eng::Store::Current().Events();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].name, "level_start");
    EXPECT_EQ(rows[0].time, Stamp());
    EXPECT_EQ(rows[1].argument, "Hint");
    EXPECT_EQ(rows[3].argument, "Revive");
    EXPECT_EQ(rows[3].level, 7) << "no game running: the player's level";
    EXPECT_EQ(rows[6].name, "level_win");
    EXPECT_EQ(eng::Store::Current().Keys(), keys);
}
