// The players' report: analytics rows from several save files, counted per level beside the bot.
#include "level_players.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ads/AnalyticsEvents.h"
#include "engine/store.h"
#include "level_plot.h"

namespace {
namespace E = AnalyticsEvents;

// Builds a save file holding just these rows and returns its path, for the report to open like any
// player's save.
std::string SaveWith(const std::string& name, const std::vector<eng::StoreEvent>& rows) {
    const std::string path = ::testing::TempDir() + name;
    // Rows are appended, so a file left by an earlier run would add its events to the counts.
    std::filesystem::remove(path);
    eng::KeyValueStore store(path);
    for (const eng::StoreEvent& e : rows)
        store.AppendEvent(e);
    store.Save();
    return path;
}
} // namespace

TEST(PlayerReport, CountsEveryHookPerLevelOverSaveFilesAndSkipsWhatCannotBeRead) {
    // This save gives level 3 two starts, one loss, one win, one power-up and one interstitial.
    const std::string a = SaveWith("players_a.db", {{1, E::LEVEL_START, 3, ""},
                                                    {2, E::USE_POWERUP, 3, "Hint"},
                                                    {3, E::LEVEL_LOSE, 3, ""},
                                                    {4, E::SHOW_INTER, 3, ""},
                                                    {5, E::LEVEL_START, 3, ""},
                                                    {6, E::LEVEL_WIN, 3, ""}});
    // Adds one start and one win to level 3. The SHOW_REWARD and REWARDED rows together count as
    // one video, and the last row belongs to level 0.
    const std::string b = SaveWith("players_b.db", {{1, E::LEVEL_START, 3, ""},
                                                    {2, E::SHOW_REWARD, 3, "Revive"},
                                                    {3, E::REWARDED, 3, ""},
                                                    {4, E::LEVEL_WIN, 3, ""},
                                                    {5, E::LEVEL_START, 0, ""}});
    const std::string missing = ::testing::TempDir() + "players_none.db";
    std::filesystem::remove(missing);
    const PlayerReport r = CollectPlayerReport({a, b, missing});
    EXPECT_EQ(r.stores, 2);
    // 6 + 5 rows, including the level 0 one that appears in no level's statistics.
    EXPECT_EQ(r.events, 11);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(missing)) << "a missing save is never created";
    ASSERT_EQ(r.levels.size(), 1u) << "a row from no level is counted in the events only";
    const PlayerLevelStats& s = r.levels.at(3);
    EXPECT_EQ(s.starts, 3);
    EXPECT_EQ(s.wins, 2);
    EXPECT_EQ(s.losses, 1);
    EXPECT_EQ(s.powerUps, 1);
    EXPECT_EQ(s.interstitials, 1);
    EXPECT_EQ(s.videos, 1);
    // Wins over finished games, 2 / (2 + 1). The three starts are not the divisor, though the
    // number happens to be the same here.
    EXPECT_NEAR(s.WinRate(), 2.0 / 3, 1e-9);

    std::vector<LevelRating> bot(1);
    bot[0].level = 3;
    bot[0].deals = 20;
    // 15 wins in 20 deals is the 75.0 % looked for in the printed text.
    bot[0].wins = 15;
    const std::string text = ::testing::TempDir() + "players_report.txt";
    std::FILE* out = std::fopen(text.c_str(), "w");
    PrintPlayerReport(out, r, bot);
    // Closing flushes the report to disk; reading it back earlier could find it incomplete.
    std::fclose(out);
    std::ifstream in(text);
    const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The spaces are part of the match, so changing the column widths of the report breaks this
    // line.
    EXPECT_NE(printed.find("66.7    75.0"), std::string::npos) << printed;
    EXPECT_NE(printed.find("players won 66.7 % of 3 finished games (the bot 75.0 %"), std::string::npos)
        << printed;
}

TEST(PlayerReport, ReadsTheBotCurveFileAndPlotsThePlayersBesideIt) {
    std::string error;
    const std::vector<LevelRating> bot =
        ReadRatingCsv(std::string(TT_ASSET_DIR) + "/../docs/level-curve.csv", &error);
    ASSERT_GE(bot.size(), 1000u) << error;
    EXPECT_EQ(bot.front().level, 1);
    const std::string damaged = ::testing::TempDir() + "players_curve.csv";
    // The unnamed stream is destroyed at the end of this statement, so the file is complete before
    // it is read. The x stands in the tiles column, and one such row makes the whole result empty.
    std::ofstream(damaged) << "level,tiles\n1,x,2\n";
    EXPECT_TRUE(ReadRatingCsv(damaged, &error).empty());
    const std::string png = ::testing::TempDir() + "players_plot.png";
    // Only two levels have player points, so the plot must accept far fewer points than the bot's
    // curve has levels.
    std::vector<PlayerPoint> points{{3, 0.5}, {40, 0.8}};
    ASSERT_TRUE(WriteRatingPlot(png, bot, &error, &points)) << error;
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}
