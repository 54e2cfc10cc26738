/*
 * Rates a short range of shipped levels with the bot and checks that the outcome depends on the
 * seed and not on the number of jobs. Below that, the worker runner is tested alone with small
 * string jobs: results come back in the order of the input, and an exception becomes an error line
 * for its level. The plot test reads the picture's bytes directly, so it needs no image library.
 */
#include "level_rate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/log.h"
#include "level_plot.h"
#include "level_report.h"

namespace {

// Four levels with three deals each keep the run short; only the number of jobs varies between
// callers.
RateOptions SmallRange(int jobs) {
    RateOptions o;
    o.dir = std::string(TT_ASSET_DIR) + "/NewLevel";
    o.from = 6;
    o.to = 9;
    o.deals = 3;
    o.seed = 77;
    o.jobs = jobs;
    return o;
}

// PNG stores numbers with the highest byte first: 0, 0, 5, 120 reads as 5 * 256 + 120 = 1400.
std::uint32_t Big32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

} // namespace

TEST(LevelRate, ASeedGivesTheSameRatingsOnOneThreadAndOnFour) {
    // Logging is a global switch, so it is turned back on before the checks, where a failed
    // assertion would leave the test early.
    eng::Log::SetEnabled(false);
    const std::vector<LevelRating> one = RateLevels(SmallRange(1));
    const std::vector<LevelRating> two = RateLevels(SmallRange(4));
    RateOptions other = SmallRange(2);
    other.seed = 78;
    const std::vector<LevelRating> reseeded = RateLevels(other);
    eng::Log::SetEnabled(true);
    ASSERT_EQ(one.size(), 4u);
    ASSERT_EQ(two.size(), 4u);
    for (std::size_t i = 0; i < one.size(); ++i) {
        SCOPED_TRACE(one[i].level);
        EXPECT_TRUE(one[i].error.empty()) << one[i].error;
        EXPECT_EQ(one[i].level, two[i].level);
        EXPECT_EQ(one[i].deals, 3);
        EXPECT_EQ(one[i].tiles, two[i].tiles);
        EXPECT_EQ(one[i].wins, two[i].wins);
        EXPECT_DOUBLE_EQ(one[i].meanMoves, two[i].meanMoves);
        EXPECT_GT(one[i].meanMoves, 0);
    }
    // Only the size is compared: with three deals per level, another seed may well give equal win
    // counts.
    EXPECT_EQ(reseeded.size(), 4u);
}

TEST(LevelRate, DealSeedsDifferByDealLevelAndRunSeed) {
    EXPECT_EQ(DealSeed(1, 10, 0), DealSeed(1, 10, 0));
    EXPECT_NE(DealSeed(1, 10, 0), DealSeed(1, 10, 1));
    EXPECT_NE(DealSeed(1, 10, 0), DealSeed(1, 11, 0));
    EXPECT_NE(DealSeed(1, 10, 0), DealSeed(2, 10, 0));
}

TEST(LevelRate, AMissingLevelIsReportedNotPlayed) {
    RateOptions o = SmallRange(1);
    o.dir = testing::TempDir() + "no_such_level_dir";
    eng::Log::SetEnabled(false);
    const std::vector<LevelRating> r = RateLevels(o);
    eng::Log::SetEnabled(true);
    // A level that cannot be loaded keeps its place in the result, with an error and no deals.
    ASSERT_EQ(r.size(), 4u);
    EXPECT_FALSE(r[0].error.empty());
    EXPECT_EQ(r[0].deals, 0);
}

TEST(LevelRate, WorkersReturnResultsInLevelOrder) {
    // Deliberately unsorted, so results stored by finishing order or by level number would not
    // match the input positions.
    const std::vector<int> levels = {5, 1, 9, 3, 7, 2};
    int calls = 0;
    const std::vector<std::string> out = RunInWorkers(
        levels, 3, [](int level) { return "L" + std::to_string(level * 10); }, [&](int, int) { ++calls; });
    ASSERT_EQ(out.size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(out[i], "L" + std::to_string(levels[i] * 10));
    EXPECT_EQ(calls, 6);
}

TEST(LevelRate, AWorkThatThrowsGivesItsLevelAnErrorLineAndTheOthersStillRun) {
    const std::vector<std::string> out = RunInWorkers({1, 2, 3}, 2, [](int level) -> std::string {
        if (level == 2) throw std::runtime_error("no board");
        return "ok";
    });
    // The leading exclamation mark tells an error line from a result, and RatingFromLine turns it
    // into the rating's error.
    EXPECT_EQ(out, (std::vector<std::string>{"ok", "!no board", "ok"}));
    EXPECT_FALSE(RatingFromLine(2, out[1]).error.empty());
}

TEST(LevelRatePlot, WritesAValidPng) {
    std::vector<LevelRating> ratings;
    for (int level = 1; level <= 120; ++level) {
        LevelRating r;
        r.level = level;
        r.deals = 10;
        // Integer division lowers the wins in steps, from 10 at level 1 to 10 - 120 / 15 = 2 at
        // level 120, so they stay within 0 to 10.
        r.wins = 10 - level / 15;
        ratings.push_back(r);
    }
    const std::string path = testing::TempDir() + "rate_plot.png";
    std::string error;
    ASSERT_TRUE(WriteRatingPlot(path, ratings, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 8 signature bytes plus a 25-byte header chunk make 33, which also keeps the fixed offsets
    // below in range.
    ASSERT_GT(bytes.size(), 33u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
    // The chunk name follows 8 signature bytes and a 4-byte length; width and height come right
    // after it, at 16 and 20.
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(Big32(&bytes[16]), 1400u);
    EXPECT_EQ(Big32(&bytes[20]), 720u);
    // The file's last 4 bytes are the final chunk's checksum, so its name sits just before them.
    const std::string tail(bytes.end() - 8, bytes.end() - 4);
    EXPECT_EQ(tail, "IEND");

    EXPECT_FALSE(WriteRatingPlot(testing::TempDir() + "no/such/dir/plot.png", ratings, &error));
    EXPECT_FALSE(error.empty());
}
