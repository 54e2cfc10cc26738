/*
 * Feeds the level checker boards with known faults and looks for the matching reason in the list
 * of problems it returns. The tests start from one small 13-tile board: the table test spoils a
 * fresh copy per case, while the acceptance test trims it to 12 tiles and expects an empty list.
 * The folder test writes level files to a temporary directory and checks how problems are tied to
 * file names. Reasons are matched by fragment, so rewording a checker message means updating the
 * text here.
 */
#include "level_checker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "level_generator.h"
#include "level_set.h"
#include "level_writer.h"

namespace {

// Two floors of 3 x 3 and 2 x 2 (offset by half a tile): 13 tiles, not yet a multiple of three.
LevelDefinition SmallLevel() {
    // The definition is good apart from its tile count, 9 + 4 = 13. Each table case therefore
    // reports at least its own fault, and adding or removing cells here shifts the counts quoted
    // below.
    LevelDefinition def;
    def.mapWidth = LEVEL_MAP_WIDTH;
    def.mapHeight = LEVEL_MAP_HEIGHT;
    def.originX = 3;
    def.originY = 4;
    def.kinds = {1, 2};
    LevelFloor bottom, top;
    bottom.name = "Floor1";
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            bottom.cells.push_back({x, y});
    top.name = "Floor2";
    top.offsetX = top.offsetY = 0.6f;
    top.cells = {{-1, -1}, {0, -1}, {-1, 0}, {0, 0}};
    def.floors = {bottom, top};
    return def;
}

// Searches by substring because a spoiled level can yield several problems in no promised order.
// An empty list gives false, so a checker that wrongly accepts a level fails its case.
bool Mentions(const std::vector<std::string>& problems, const std::string& fragment) {
    for (const std::string& p : problems)
        if (p.find(fragment) != std::string::npos) return true;
    return false;
}

std::string TempDir(const std::string& name) {
    const std::string dir = testing::TempDir() + name;
    // Wipes what an earlier run left behind: a stray level file would change the counts the folder
    // test expects.
    EXPECT_EQ(std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()), 0);
    return dir;
}

} // namespace

TEST(LevelChecker, ReportsEachFaultOfALevel) {
    struct Case {
        const char* name;
        int level;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*spoil)(LevelDefinition&);
        const char* reason;
    };
    const Case cases[] = {
        {"13 tiles", 7, [](LevelDefinition&) {}, "the level has 13 tiles, not a multiple of three"},
        {"more kinds than triples", 7,
         [](LevelDefinition& d) {
             // 13 tiles hold 13 / 3 = 4 whole triples, so a fifth kind could not get a triple of
             // its own.
             d.kinds = {1, 2, 3, 4, 5};
         },
         "5 kinds but only 4 triples"},
        {"empty floor", 7, [](LevelDefinition& d) { d.floors.push_back(LevelFloor()); },
         "floor index 2 () has no tiles"},
        {"outside the play area", 7,
         [](LevelDefinition& d) {
             d.floors[0].cells.push_back({4, 0});
         },
         "cell (4, 0) lies outside the play area"},
        {"floor pushed off screen", 7, [](LevelDefinition& d) { d.floors[1].offsetY = 6.0f; },
         "outside the play area"},
        {"stars do not rise", 7,
         [](LevelDefinition& d) {
             d.configLevelGame.listScrore_Stars = {0, 50, 40, 75};
         },
         "must rise"},
        {"stars start above 0", 7,
         [](LevelDefinition& d) {
             d.configLevelGame.listScrore_Stars = {5, 25, 50, 75};
         },
         "must start at 0"},
        {"three stars out of reach", 7,
         [](LevelDefinition& d) {
             // The last threshold may not reach 100: here 100 itself is already refused, while 75
             // passes in the other cases.
             d.configLevelGame.listScrore_Stars = {0, 25, 50, 100};
         },
         "below 100"},
        {"no grace time", 7, [](LevelDefinition& d) { d.configLevelGame.timeA = 0; }, "timeA"},
        {"weights off", 7,
         [](LevelDefinition& d) {
             // 50 + 20 + 20 + 20 = 110, the sum the reason has to quote.
             d.configLevelGame.listXReward_Percent = {50, 20, 20, 20};
         },
         "adds up to 110"},
        {"negative coins", 7,
         [](LevelDefinition& d) {
             d.configLevelGame.listRewards_CoinValue = {2, -1, 2, 3};
         },
         "must not be negative"},
        {"level 1 with one floor", 1, [](LevelDefinition& d) { d.floors.pop_back(); }, "at least two floors"},
        {"level 1 paints a guided cell", 1, [](LevelDefinition&) {},
         "leave cell (0, 0) of floor index 1 free"},
        {"level 1 covers a guided cell", 1,
         [](LevelDefinition& d) {
             // Clears the guided cells on floor index 1 first, so that the fault looked for comes
             // from the extra floor lying above them and not from a painted cell.
             d.floors[1].cells = {{1, 1}};
             LevelFloor cap;
             cap.name = "Floor3";
             cap.cells = {{-2, 0}};
             d.floors.push_back(cap);
         },
         "guided cell (-2, 0) lies under cell (-2, 0) of floor index 2"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, otherwise one case's damage would carry over into the next.
        LevelDefinition def = SmallLevel();
        c.spoil(def);
        const auto problems = CheckLevelDefinition(def, c.level);
        EXPECT_TRUE(Mentions(problems, c.reason)) << c.name << "; got " << ::testing::PrintToString(problems);
    }
}

TEST(LevelChecker, AcceptsASoundLevelAndHalfTileNeighboursAreNotCovers) {
    LevelDefinition def = SmallLevel();
    def.floors[0].cells.pop_back(); // 12 tiles
    EXPECT_EQ(CheckLevelDefinition(def, 7), std::vector<std::string>());

    // Level 1: the guided row on floor index 1 is free; a third floor whose tile lies a whole tile away
    // (1.2 apart, detectors 1.1 wide) does not cover it, one half a tile away does.
    LevelDefinition one = def;
    // Neither tile is in row 0, where the guided cells (0, 0) and (-2, 0) lie. The zero offsets on
    // the next line make the distances to the third floor whole tiles.
    one.floors[1].cells = {{1, 1}, {1, -1}};
    one.floors[1].offsetX = one.floors[1].offsetY = 0;
    LevelFloor cap;
    cap.cells = {{1, 0}};
    one.floors.push_back(cap);
    // Floor 0 was cut to 8 cells above; growing it to 9 appends a default cell and brings the
    // total to 9 + 2 + 1 = 12, a multiple of three again.
    one.floors[0].cells.resize(9);
    EXPECT_EQ(CheckLevelDefinition(one, 1), std::vector<std::string>());
    // Moves the cap from x = 1.2 to 0.6. That is closer to guided cell (0, 0) than the 1.1
    // detector width, so the two now overlap.
    one.floors[2].offsetX = -0.6f;
    EXPECT_TRUE(Mentions(CheckLevelDefinition(one, 1), "guided cell (0, 0) lies under"));
}

TEST(LevelChecker, ChecksAFolderAndNamesFilesMissingAndBroken) {
    const std::string dir = TempDir("level_checker_dir");
    WriteTextFile(dir + "/Level1.tmj", WriteLevelJson(GenerateLevel(1, LEVEL_DEFAULT_SEED)));
    WriteTextFile(dir + "/Level2.tmj", "{ not json");
    LevelDefinition odd = SmallLevel();
    WriteTextFile(dir + "/Level4.tmj", WriteLevelJson(odd));
    WriteTextFile(dir + "/Level04.tmj", "ignored: not a level name");
    WriteTextFile(dir + "/hand_edited.txt", "1\nfive\n");

    const LevelCheckReport report = CheckLevelDir(dir);
    // Levels 1, 2 and 4 count as files, even the one that does not parse. Level 3 is known only as
    // a gap in the numbering, and Level04.tmj is not counted.
    EXPECT_EQ(report.files, 3);
    EXPECT_EQ(report.goodFiles, 1);
    auto has = [&](const std::string& file, const std::string& reason) {
        for (const LevelProblem& p : report.problems)
            if (p.file == dir + "/" + file && p.reason.find(reason) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("Level2.tmj", "not valid JSON"));
    EXPECT_TRUE(has("Level3.tmj", "missing"));
    EXPECT_TRUE(has("Level4.tmj", "the level has 13 tiles, not a multiple of three"));
    EXPECT_TRUE(has("hand_edited.txt", "hand_edited.txt:2: five"));
    // The exact total, one problem each for Level2, Level3, Level4 and the list, also catches
    // unwanted extras such as a complaint about Level04.tmj.
    EXPECT_EQ(report.problems.size(), 4u) << ::testing::PrintToString(report.problems.size());

    const LevelCheckReport empty = CheckLevelDir(TempDir("level_checker_empty"));
    ASSERT_EQ(empty.problems.size(), 1u);
    EXPECT_NE(empty.problems[0].reason.find("no level files"), std::string::npos);
}
