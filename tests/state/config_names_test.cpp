// Enumeration names and the values published for the harness.
#include "config_fixture.h"
#include "engine/named_values.h"
#include "state/ConfigItemShopData.h"

// Checks the text NameOf gives for enumeration values and the JSON snapshot built from Config's
// state. The name test uses no store or engine and so does without the fixture. The snapshot test
// registers the values first and changes the state afterwards, so the snapshot has to read the
// state when it is taken, not when it was registered.
TEST(ConfigNamesTest, ValueNamesAreTheStoreKeysAndPaths) {
    EXPECT_EQ(Config::NameOf(Config::THEME_TYPE::fruits), "fruits");
    EXPECT_EQ(Config::NameOf(Config::THEME_TYPE::test), "test");
    EXPECT_EQ(Config::NameOf(Config::ITEM_TYPE::ITEM_1), "ITEM_1");
    EXPECT_EQ(Config::NameOf(Config::ITEM_TYPE::ITEM_20), "ITEM_20");
    EXPECT_EQ(static_cast<int>(Config::ITEM_TYPE::ITEM_20), 20);
    EXPECT_EQ(Config::NameOf(Config::ITEMHELP_TYPE::SHUFFLE), "SHUFFLE");
    EXPECT_EQ(Config::NameOf(Config::SHOPITEM::COIN), "COIN");
    EXPECT_EQ(Config::NameOf(Config::GAME_STATE::REWARD), "REWARD");
    EXPECT_EQ(static_cast<int>(Config::GAME_STATE::REWARD), 7);
    EXPECT_EQ(Config::NameOf(Config::ITEMTILE_STATE::MOVE_TO_SLOT), "MOVE_TO_SLOT");
    EXPECT_EQ(Config::NameOf(Config::START_MOVE_TYPE::BOTTOM), "BOTTOM");
    EXPECT_EQ(Config::NameOf(Config::COUNTDOWN_TIME_TYPE::END), "END");
    EXPECT_EQ(Config::NameOf(Config::TUT::TUT_TOUCHSPIN_LEVEL5), "TUT_TOUCHSPIN_LEVEL5");
    // Values without a name give their number.
    EXPECT_EQ(Config::NameOf(static_cast<Config::ITEM_TYPE>(0)), "0");
    // A number outside the enumeration, even a negative one, comes back as its decimal text, so a
    // caller still gets something printable.
    EXPECT_EQ(Config::NameOf(static_cast<Config::GAME_STATE>(-1)), "-1");
    EXPECT_EQ(Config::NameOf(static_cast<Config::THEME_TYPE>(2)), "2");
}

TEST_F(ConfigTest, NamedValuesFollowTheState) {
    Config::RegisterNamedValues();
    Config::gameState = Config::GAME_STATE::PLAYING;
    Config::SetCoin(320);
    Config::SetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO, 1);
    Config::SetLevelStar(10, 2);
    Config::listStartMoveType = {Config::START_MOVE_TYPE::LEFT, Config::START_MOVE_TYPE::TOP};

    const nlohmann::json all = eng::NamedValues::Snapshot();
    EXPECT_EQ(all["config.gameState"], "PLAYING");
    EXPECT_EQ(all["config.currCoin"], 320);
    EXPECT_EQ(all["config.count"]["UNDO"], 1);
    // This count was never set, so the snapshot shows the getter's default of 4.
    EXPECT_EQ(all["config.count"]["SUGGEST"], 4);
    // JSON object keys are text, so level 10 is looked up as "10".
    EXPECT_EQ(all["config.levelStars"]["10"], 2);
    EXPECT_EQ(all["config.countStars"], 2);
    EXPECT_EQ(all["config.listStartMoveType"], nlohmann::json({"LEFT", "TOP"}));
    EXPECT_EQ(all["config.tutFinished"]["tut_2"], true);
    EXPECT_EQ(all["config.daily"]["videoCoinCount"], 10);
    // No spin is stored, so the last one counts as stamp 0, the start of 2020, which is more than
    // a day ago.
    EXPECT_TRUE(all["config.spin"]["avaiable"].get<bool>());
}
