// The level-star table and its stored JSON form.
#include "config_fixture.h"
#include "engine/log.h"

// Compares the level-star table in memory with its stored form, a JSON array of "level_stars"
// strings in the order the levels were first recorded. SetLevelStar updates the table and then
// writes the whole of it, while GetLevelStar fills the table from the stored text. Loading drops
// elements it cannot use, cuts stars to three and leaves the text alone, so a corrected form
// reaches the store only with the next set.
TEST_F(ConfigTest, LevelStarsKeepFirstRecordOrderAndTheBestStars) {
    Config::SetLevelStar(1, 3);
    Config::SetLevelStar(2, 2);
    Config::SetLevelStar(3, 3);
    Config::SetLevelStar(1, 1);
    EXPECT_EQ(store().GetString("levelStar"), R"(["1_3","2_2","3_3"])");

    Config::SetLevelStar(2, 3);
    EXPECT_EQ(store().GetString("levelStar"), R"(["1_3","2_3","3_3"])")
        << "a better result replaces in place";

    // Empties the table in memory so that the entries checked next can only come from the stored
    // text.
    Config::currDic_LevelStars.Clear();
    Config::GetLevelStar();
    EXPECT_EQ(Config::currDic_LevelStars.entries(),
              (std::vector<LevelStarTable::Entry>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(Config::GetCountStars(), 9);
    EXPECT_EQ(Config::LevelStar(2), 3);
    EXPECT_EQ(Config::LevelStar(4), 0);
}

TEST_F(ConfigTest, ReloadKeepsTheStoredOrderNotNumericOrder) {
    store().SetString("levelStar", R"(["12_3","3_1","100_2"])");
    Config::GetLevelStar();
    // Level 5 is new, so it goes to the end, after level 100, and is not sorted in.
    Config::SetLevelStar(5, 2);
    EXPECT_EQ(store().GetString("levelStar"), R"(["12_3","3_1","100_2","5_2"])");
}

TEST_F(ConfigTest, NoBetterStarsStillRewritesTheTable) {
    Config::SetLevelStar(5, 3);
    // Changes the text behind the table's back. The set below works from memory, where level 5
    // still has 3 stars, and so replaces this text.
    store().SetString("levelStar", "stale");
    eng::LogCapture log;
    Config::SetLevelStar(5, 2);
    EXPECT_EQ(Config::LevelStar(5), 3);
    EXPECT_EQ(store().GetString("levelStar"), R"(["5_3"])");
    EXPECT_TRUE(log.Contains(R"(["5_3"])")) << "the table goes to the log";
}

// Stored texts the game never writes: the readable elements survive, the rest is logged once.
TEST_F(ConfigTest, BadLevelStarTextKeepsWhatItCan) {
    struct Case {
        std::string stored;
        std::vector<LevelStarTable::Entry> expected;
        const char* logged;
    };
    // With 100000 nested arrays, code that recursed once per bracket, in parsing or in printing
    // the element, could exhaust the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // A level listed twice keeps its first place and its best stars: 4_1, 2_2, 4_3, 4_0 becomes
    // {4,3}, {2,2}. Star counts that are too high are cut to 3, but a level number that is 0 or
    // too large drops the element. Text that is not a complete JSON array gives an empty table,
    // even if its first elements look readable.
    const Case cases[] = {
        {R"(["1_3","7","2_2"])", {{1, 3}, {2, 2}}, "\"7\""},
        {R"(["1_x","2_2"])", {{2, 2}}, "1_x"},
        {R"(["-1_2","+2_2","3_+1","4_ 1","5_2"])", {{5, 2}}, "-1_2"},
        {R"(["1_3_1","2_9","0_1","99999999999_1","3_1","4_99999999999"])", {{2, 3}, {3, 1}, {4, 3}}, "2_9"},
        {R"(["4_1","2_2","4_3","4_0"])", {{4, 3}, {2, 2}}, "listed twice"},
        {R"(["1_3",5,null,["2_2"],"6_1"])", {{1, 3}, {6, 1}}, "not a string"},
        {R"(["1_3",)" + deep + "]", {{1, 3}}, "not a string: array"}, // described, not dumped
        {R"(["1_3","2_2")", {}, "not a JSON array"},
        {R"({"1":3})", {}, "not a JSON array"},
        {"", {}, "not a JSON array"},
    };
    for (const Case& c : cases) {
        Config::ResetForTests();
        store().SetString("levelStar", c.stored);
        eng::LogCapture log;
        Config::GetLevelStar();
        EXPECT_EQ(Config::currDic_LevelStars.entries(), c.expected) << c.stored;
        EXPECT_TRUE(log.Contains(c.logged)) << c.stored;
        EXPECT_EQ(store().GetString("levelStar"), c.stored) << "reading never rewrites the stored text";

        log.Clear();
        Config::GetLevelStar();
        EXPECT_TRUE(log.lines().empty()) << c.stored << ": the same problem is logged only once";
    }
}

TEST_F(ConfigTest, AStarRecordAboveThreeCountsAsThreeAndTheNextSaveKeepsIt) {
    store().SetString("levelStar", R"(["2_1","3_4"])");
    Config::GetLevelStar();
    EXPECT_EQ(Config::LevelStar(3), 3);
    // 1 star for level 2 plus 3 for level 3; the stored 4 would have made it 5.
    EXPECT_EQ(Config::GetCountStars(), 4);
    Config::SetLevelStar(5, 2);
    EXPECT_EQ(store().GetString("levelStar"), R"(["2_1","3_3","5_2"])");
}

TEST_F(ConfigTest, LevelStarStoredAsNumberReadsAsNoStars) {
    store().SetInt("levelStar", 13);
    eng::LogCapture log;
    Config::GetLevelStar();
    EXPECT_EQ(Config::GetCountStars(), 0);
    EXPECT_TRUE(log.Contains("levelStar"));
}
