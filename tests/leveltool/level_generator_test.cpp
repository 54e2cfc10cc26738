/*
 * Generates levels from fixed seeds and checks properties that should hold for them, not stored
 * boards. Single levels are tested for tile, kind and cell limits and handed to the level checker
 * as a second opinion. Other tests compare written files for repeatability, read them back through
 * the parser, and follow difficulty across the whole range by way of the plans, which give targets
 * without a built board. Retuning the generator is likely to touch the numeric bounds in the
 * difficulty and scoring tests first.
 */
#include "level_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "level_checker.h"
#include "level_writer.h"

namespace {

// Early levels, every milestone and breather of the first hundred, and a spread of later ones.
std::vector<int> SampleLevels() {
    std::vector<int> levels;
    for (int n = 1; n <= 40; ++n)
        levels.push_back(n);
    // Steps of 37 land on changing last digits (41, 78, 115, ...), so the later samples do not all
    // fall on the same place in the ten-level rhythm.
    for (int n = 41; n <= LEVEL_COUNT; n += 37)
        levels.push_back(n);
    for (int n : {100, 101, 500, 501, 999, 1000})
        levels.push_back(n);
    return levels;
}

// Averages over both end levels, so 6 to 30 means 25 boards. The range must not be empty, since
// its length is the divisor.
double MeanTiles(int from, int to) {
    double sum = 0;
    for (int n = from; n <= to; ++n)
        sum += GenerateLevel(n, LEVEL_DEFAULT_SEED).CellCount();
    return sum / (to - from + 1);
}

} // namespace

TEST(LevelGenerator, EverySampledLevelKeepsTheBoardsInvariants) {
    // The suffix on 7u matters: both entries of the braced list must have the same type for the
    // loop to compile.
    for (std::uint32_t seed : {LEVEL_DEFAULT_SEED, 7u}) {
        for (int n : SampleLevels()) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(n));
            const LevelDefinition def = GenerateLevel(n, seed);
            const int tiles = def.CellCount();
            // Needed beside the next check, because an empty board also has a remainder of 0.
            EXPECT_GT(tiles, 0);
            EXPECT_EQ(tiles % 3, 0);
            EXPECT_LE(tiles, LEVEL_MAX_TILES);
            EXPECT_GE(def.floors.size(), 2u);
            EXPECT_LE(def.floors.size(), static_cast<std::size_t>(LEVEL_MAX_FLOORS));
            EXPECT_GE(def.kinds.size(), 1u);
            // Each kind needs at least one triple: a board of 24 tiles can carry at most 8 kinds.
            EXPECT_LE(static_cast<int>(def.kinds.size()), tiles / 3);
            for (std::size_t i = 0; i < def.kinds.size(); ++i) {
                EXPECT_GE(def.kinds[i], LEVEL_ITEM_TYPE_MIN);
                EXPECT_LE(def.kinds[i], LEVEL_ITEM_TYPE_MAX);
                if (i > 0) {
                    // Strictly rising neighbours rule out duplicates in the whole list, not just
                    // next to each other.
                    EXPECT_LT(def.kinds[i - 1], def.kinds[i]) << "each kind once";
                }
            }
            for (const LevelFloor& floor : def.floors) {
                EXPECT_FALSE(floor.cells.empty()) << floor.name;
                for (const LevelCell& c : floor.cells) {
                    // Columns -3 to 3 and rows -4 to 4 give a floor at most 7 x 9 cells, counted
                    // before the floor's offset is applied.
                    EXPECT_LE(std::abs(c.x), 3);
                    EXPECT_LE(std::abs(c.y), 4);
                }
            }
            // Whatever else the checker asks of a level holds too.
            EXPECT_EQ(CheckLevelDefinition(def, n), std::vector<std::string>());
        }
    }
}

TEST(LevelGenerator, LevelOneLeavesTheGuidedCellsOfFloorOneFreeAndUncovered) {
    for (std::uint32_t seed : {LEVEL_DEFAULT_SEED, 1u, 2u, 3u}) {
        const LevelDefinition def = GenerateLevel(1, seed);
        // Exactly two floors means nothing lies above floor index 1, so its guided cells cannot be
        // covered. It is an assertion because the loop below indexes that floor.
        ASSERT_EQ(def.floors.size(), 2u) << "floor index 1 is the top floor";
        for (const LevelCell& c : LevelOneGuidedCells())
            EXPECT_FALSE(def.floors[1].Has(c));
        EXPECT_EQ(def.CellCount() % 3, 0);
    }
}

TEST(LevelGenerator, TheSameSeedGivesTheSameFileAndAnotherSeedOtherLevels) {
    int differing = 0;
    for (int n : {1, 6, 10, 11, 77, 500, 1000}) {
        // Comparing the written text covers every field the writer puts out, not only the cells.
        EXPECT_EQ(WriteLevelJson(GenerateLevel(n, 42)), WriteLevelJson(GenerateLevel(n, 42))) << n;
        if (WriteLevelJson(GenerateLevel(n, 42)) != WriteLevelJson(GenerateLevel(n, 43))) ++differing;
    }
    // Five of the seven levels must change with the seed; up to two may come out alike without
    // failing the test.
    EXPECT_GE(differing, 5);
}

TEST(LevelGenerator, AWrittenLevelReadsBackAsTheSameBoard) {
    for (int n : {1, 17, 250, 1000}) {
        const LevelDefinition def = GenerateLevel(n, LEVEL_DEFAULT_SEED);
        const LevelFileResult back = ParseLevelFile(WriteLevelJson(def), "Level.tmj");
        ASSERT_TRUE(back.ok()) << back.error;
        ASSERT_EQ(back.level.floors.size(), def.floors.size());
        for (std::size_t k = 0; k < def.floors.size(); ++k) {
            // Vector equality is sensitive to order, so the writer and parser together must keep
            // the order of the cells as well as their positions.
            EXPECT_EQ(back.level.floors[k].cells, def.floors[k].cells) << n << " floor " << k;
            // Offsets pass through decimal text on the way, hence a tolerance where the cells and
            // kinds are compared exactly.
            EXPECT_NEAR(back.level.floors[k].offsetX, def.floors[k].offsetX, 1e-4);
            EXPECT_NEAR(back.level.floors[k].offsetY, def.floors[k].offsetY, 1e-4);
        }
        EXPECT_EQ(back.level.kinds, def.kinds);
        EXPECT_FLOAT_EQ(back.level.configLevelGame.timeA, def.configLevelGame.timeA);
        EXPECT_EQ(back.level.configLevelGame.listScrore_Stars, def.configLevelGame.listScrore_Stars);
        EXPECT_EQ(back.level.configLevelGame.listRewards_CoinValue,
                  def.configLevelGame.listRewards_CoinValue);
    }
}

TEST(LevelGenerator, BoardsClimbGentlyWithMilestonesAndBreathers) {
    // Means over 25 or 31 levels smooth out the milestones and breathers, which would make single
    // levels a poor measure of the climb.
    EXPECT_LT(MeanTiles(6, 30), 45);
    EXPECT_LT(MeanTiles(6, 30), MeanTiles(100, 130));
    EXPECT_LT(MeanTiles(100, 130), MeanTiles(900, 930));
    EXPECT_GT(MeanTiles(900, 930), 150);

    int harder = 0, easier = 0, milestones = 0;
    for (int n = 20; n <= LEVEL_COUNT; n += 10) {
        const LevelPlan milestone = PlanLevel(n, LEVEL_DEFAULT_SEED);
        EXPECT_TRUE(milestone.milestone);
        ++milestones;
        const LevelPlan before = PlanLevel(n - 1, LEVEL_DEFAULT_SEED);
        // A milestone counts as harder when any one of tiles, floors or kinds rises; the other two
        // may stay level or drop.
        if (milestone.targetTiles > before.targetTiles || milestone.floors > before.floors ||
            milestone.kinds > before.kinds)
            ++harder;
        // The last level has no successor to compare with, so a milestone there adds nothing to
        // the easier count.
        if (n + 1 <= LEVEL_COUNT && PlanLevel(n + 1, LEVEL_DEFAULT_SEED).targetTiles < milestone.targetTiles)
            ++easier;
    }
    // Integer arithmetic rounds the bar down: 99 milestones would need 99 * 9 / 10 = 89 passes.
    EXPECT_GE(harder, milestones * 9 / 10);
    EXPECT_GE(easier, milestones * 9 / 10);

    const LevelPlan last = PlanLevel(LEVEL_COUNT, LEVEL_DEFAULT_SEED);
    EXPECT_GE(last.floors, 8);
    EXPECT_GE(last.kinds, 18);
}

TEST(LevelGenerator, NoTwoConsecutiveLevelsShareAFigure) {
    // Starts at 2 because each level is compared with the one before it. The whole range is walked
    // since a sample would miss neighbouring pairs.
    for (std::uint32_t seed : {LEVEL_DEFAULT_SEED, 5u})
        for (int n = 2; n <= LEVEL_COUNT; ++n)
            ASSERT_NE(ShapeForLevel(n, seed), ShapeForLevel(n - 1, seed))
                << "seed " << seed << " level " << n;
}

TEST(LevelGenerator, ScoringLoosensAsBoardsGrow) {
    const ConfigLevelGame small = ScoringForLevel(15, 2, 3, false);
    EXPECT_FLOAT_EQ(small.timeA, 5.0f);
    EXPECT_EQ(small.listScrore_Stars, (std::vector<float>{0, 25, 50, 75}));
    const ConfigLevelGame big = ScoringForLevel(210, 9, 20, true);
    EXPECT_GT(big.timeA, small.timeA);
    // Index 3 is the highest star threshold, so the big board must ask less than the small one's
    // 75 for the last star.
    EXPECT_LT(big.listScrore_Stars[3], small.listScrore_Stars[3]);
    EXPECT_GT(big.listRewards_CoinValue[3], small.listRewards_CoinValue[3]);
}
