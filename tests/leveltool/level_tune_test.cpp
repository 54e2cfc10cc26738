/*
 * Checks the level tuner from its target win rates up to a real tuning run. The first tests take
 * plain numbers: the target for a level, and the band of win rates accepted around it. The others
 * follow a variant, the number that redraws a level's layout for one seed, as it is written to a
 * directory, read back and passed to GenerateLevel. The committed level files are held to the same
 * path.
 */
#include "level_tune.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/log.h"
#include "level_generator.h"
#include "level_report.h"
#include "level_set.h"
#include "level_writer.h"

namespace {
// A file that cannot be opened reads as an empty string, so a missing level shows up as a failed
// comparison.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

LevelRating Rated(int level, int wins, int deals = 10) {
    LevelRating r;
    r.level = level;
    r.wins = wins;
    r.deals = deals;
    return r;
}
} // namespace

TEST(LevelTune, TheTargetCurveStaysFlatThenFallsSmoothlyToItsFloor) {
    for (int level = 1; level <= 100; ++level)
        EXPECT_DOUBLE_EQ(TargetWinRate(level), 1.0) << "level " << level;
    // The drop from one level to the next must be above zero and below 0.002, so the curve may
    // neither pause nor jump after level 100.
    for (int level = 101; level <= LEVEL_COUNT; ++level) {
        const double drop = TargetWinRate(level - 1) - TargetWinRate(level);
        EXPECT_GT(drop, 0) << "level " << level;
        EXPECT_LT(drop, 0.002) << "level " << level; // no cliff anywhere
    }
    EXPECT_NEAR(TargetWinRate(300), 0.9, 0.02);
    EXPECT_NEAR(TargetWinRate(LEVEL_COUNT), 0.45, 1e-9);

    std::vector<LevelRating> ratings = {Rated(50, 0), Rated(700, 10)};
    EXPECT_EQ(TargetCurve(ratings), (std::vector<double>{1.0, TargetWinRate(700)})); // not the ratings
}

TEST(LevelTune, BandsLetMilestonesBeHarderAndBreathersEasier) {
    struct Case {
        int level;
        double curve;
        bool inside;
        double rate;
    };
    // Levels 55, 60 and 61 share the curve value 0.6 but not the band: 0.6 itself is outside for
    // 60, while 61 accepts 1.0 and refuses 0.55. In the last row even a curve of 0.2 must not
    // admit a level that is never won.
    const Case cases[] = {
        {55, 0.6, true, 0.5},  {55, 0.6, true, 0.7},   {55, 0.6, false, 0.3}, {55, 0.6, false, 0.8},
        {55, 0.6, false, 0.0}, {60, 0.6, true, 0.45},  {60, 0.6, false, 0.3}, {60, 0.6, false, 0.6},
        {61, 0.6, true, 1.0},  {61, 0.6, false, 0.55}, {60, 0.3, true, 0.2},  {60, 0.2, false, 0.0},
    };
    for (const Case& c : cases) {
        const WinBand b = BandForLevel(c.level, c.curve, 10);
        EXPECT_EQ(c.rate >= b.low - 1e-9 && c.rate <= b.high + 1e-9, c.inside)
            << "level " << c.level << " rate " << c.rate << " band " << b.low << "-" << b.high;
    }
}

TEST(LevelTune, GenerateRebuildsTunedVariantsForTheirSeedOnly) {
    const std::string dir = testing::TempDir() + "level_tune_variants";
    ASSERT_EQ(std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()), 0);
    // Level 9 is written with variant 0, which means the plain layout, so it is absent when the
    // list is read back.
    ASSERT_TRUE(WriteLevelVariants(dir, 99, {{7, 2}, {8, -4}, {9, 0}}));
    const std::map<int, int> read = ReadLevelVariants(dir, 99);
    EXPECT_EQ(read, (std::map<int, int>{{7, 2}, {8, -4}}));
    EXPECT_TRUE(ReadLevelVariants(dir, 98).empty());

    GenerateOptions o;
    o.seed = 99;
    o.outDir = dir;
    o.from = 7;
    o.to = 9;
    GenerateLevelSet(o);
    EXPECT_EQ(ReadFile(dir + "/Level7.tmj"), WriteLevelJson(GenerateLevel(7, 99, 2)));
    EXPECT_EQ(ReadFile(dir + "/Level8.tmj"), WriteLevelJson(GenerateLevel(8, 99, -4)));
    EXPECT_EQ(ReadFile(dir + "/Level9.tmj"), WriteLevelJson(GenerateLevel(9, 99)));
    // Without this the checks above would also pass if variant 2 drew the same layout as no
    // variant.
    EXPECT_NE(ReadFile(dir + "/Level7.tmj"), WriteLevelJson(GenerateLevel(7, 99)));
}

TEST(LevelTune, VariantsKeepTheFigureAndStepTheKinds) {
    for (int level : {120, 480, 905}) {
        SCOPED_TRACE(level);
        const LevelDefinition base = GenerateLevel(level, 5);
        EXPECT_EQ(WriteLevelJson(GenerateLevel(level, 5, 0)), WriteLevelJson(base));
        EXPECT_EQ(GenerateLevel(level, 5, 1).kinds.size(), base.kinds.size());
        EXPECT_EQ(GenerateLevel(level, 5, 3).kinds.size() + 1, base.kinds.size());
        EXPECT_EQ(VariantKindShift(-6), 2);
        EXPECT_EQ(GenerateLevel(level, 5, 1).CellCount() % 3, 0);
    }
}

TEST(LevelTune, TheCommittedSetIsWhatGenerateWritesFromTheSeedAndItsVariants) {
    const std::string dir = std::string(TT_ASSET_DIR) + "/NewLevel";
    const std::map<int, int> variants = ReadLevelVariants(dir, LEVEL_DEFAULT_SEED);
    const std::set<int> hand = ReadHandEditedList(dir);
    int compared = 0;
    for (int level = 1; level <= LEVEL_COUNT; level += 7) {
        if (IsHandEdited(dir, level, hand)) continue;
        const int variant = variants.count(level) ? variants.at(level) : 0;
        EXPECT_EQ(ReadFile(dir + "/" + LevelFileName(level)),
                  WriteLevelJson(GenerateLevel(level, LEVEL_DEFAULT_SEED, variant)))
            << "level " << level << " variant " << variant;
        ++compared;
    }
    // Guards against a run that skips nearly all levels as hand-edited and so passes without
    // comparing much.
    EXPECT_GT(compared, 100);
}

TEST(LevelTune, ALevelSeldomWinnableOnItsOwnDrawIsRedrawnEvenInsideItsBand) {
    // Level 89's first layout: eight floors over 84 tiles, won by the bot with power-ups on the deals
    // players get, yet winnable on barely a third of its own draws.
    const std::string dir = testing::TempDir() + "level_tune_winnable";
    ASSERT_EQ(std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()), 0);
    const int level = 89;
    // The case only means something while the plain layout is below one half; if the generator
    // comes to draw a better level 89, the test stops here.
    ASSERT_LT(WinnableShareForCheck(GenerateLevel(level, LEVEL_DEFAULT_SEED)), 0.5);
    TuneOptions o;
    o.rate.dir = dir;
    o.rate.from = o.rate.to = level;
    o.rate.deals = 4;
    o.rate.seed = LEVEL_DEFAULT_SEED;
    o.attempts = 3;
    o.rounds = 1;
    // The log switch is shared by the whole process, so it is turned back on before the checks,
    // which may end the test early.
    eng::Log::SetEnabled(false);
    const TuneSummary summary = TuneLevelSet(o);
    eng::Log::SetEnabled(true);
    EXPECT_TRUE(summary.errors.empty());
    ASSERT_EQ(summary.redrawn, 1);
    const std::map<int, int> variants = ReadLevelVariants(dir, LEVEL_DEFAULT_SEED);
    ASSERT_EQ(variants.count(level), 1u);
    const double share = WinnableShareForCheck(GenerateLevel(level, LEVEL_DEFAULT_SEED, variants.at(level)));
    EXPECT_GE(share, o.minWinnable);
    EXPECT_DOUBLE_EQ(summary.winnable.at(level), share);
}
