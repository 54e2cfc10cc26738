// The level handed to the next play scene: taken once, within the game's levels, else the stored level.
#include "config_fixture.h"

namespace {

TEST_F(ConfigTest, ALevelRequestIsTakenOnceThenTheStoredLevelIsPlayed) {
    store().SetInt("CURR_LEVEL", 12);
    Config::RequestLevel(3, LevelFrom::LevelList);
    const LevelRequest picked = Config::TakeLevelRequest();
    EXPECT_EQ(picked.level, 3);
    EXPECT_EQ(picked.from, LevelFrom::LevelList);
    const LevelRequest next = Config::TakeLevelRequest();
    EXPECT_EQ(next.level, 12);
    EXPECT_EQ(next.from, LevelFrom::CurrentLevel);
    for (const auto& [asked, played] : {std::pair{0, 1}, {-4, 1}, {1001, 1000}}) {
        Config::RequestLevel(asked, LevelFrom::Start);
        EXPECT_EQ(Config::TakeLevelRequest().level, played) << "asked " << asked;
    }
}

} // namespace
