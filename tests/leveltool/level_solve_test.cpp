// The solver's side of the level tool: the share of winnable deals beside the bot's win rate, the
// counts check --solve judges a level by, and the line solve prints.
#include "level_solve.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/log.h"
#include "level_rate.h"

namespace {
// Three straight towers of seven tiles, seven kinds: some deals bury a kind's thirds.
LevelDefinition Towers() {
    LevelDefinition d;
    for (int f = 0; f < 7; ++f) {
        LevelFloor floor;
        for (int x = -1; x <= 1; ++x)
            floor.cells.push_back({x, 0});
        d.floors.push_back(floor);
    }
    d.kinds = {1, 2, 3, 4, 5, 6, 7};
    return d;
}
} // namespace

TEST(LevelSolve, CountsWinnableUnwinnableAndGivenUpDeals) {
    const LevelSolveCount towers = SolveLevelDeals(Towers(), 20, 5, 200000);
    EXPECT_EQ(towers.deals, 20);
    EXPECT_EQ(towers.winnable + towers.unwinnable + towers.gaveUp, 20);
    EXPECT_GT(towers.winnable, 0);
    EXPECT_GT(towers.unwinnable, 0);
    EXPECT_EQ(SolveLevelDeals(Towers(), 20, 5, 200000).winnable, towers.winnable); // seeded
    // One node is not enough to prove anything about a 21-tile deal.
    EXPECT_EQ(SolveLevelDeals(Towers(), 5, 5, 1).gaveUp, 5);
}

TEST(LevelSolve, RatePlaysTheDealsPlayersGetBesideTheLevelsOwnDrawAndCountsItsWinnableShare) {
    // One tower of 21 tiles, four kinds: no tap is ever a choice, so without power-ups the bot wins a
    // deal exactly when it can be won.
    LevelDefinition tower;
    for (int f = 0; f < 21; ++f) {
        LevelFloor floor;
        floor.cells.push_back({0, 0});
        tower.floors.push_back(floor);
    }
    tower.kinds = {1, 2, 3, 4};
    RateOptions o;
    o.deals = 8;
    o.seed = 3;
    o.solveNodes = 200000;
    o.bot.budget = {0, 0, 0};
    o.alsoDrawn = true;
    eng::Log::SetEnabled(false);
    const LevelRating both = RateLevelDefinition(tower, 7, o);
    o.alsoDrawn = false;
    const LevelRating fair = RateLevelDefinition(tower, 7, o);
    o.bot.fairDeals = false;
    const LevelRating own = RateLevelDefinition(tower, 7, o);
    eng::Log::SetEnabled(true);

    EXPECT_TRUE(both.fairDeals);
    EXPECT_EQ(both.deals, 8);
    EXPECT_EQ(both.wins, 8) << "every deal a player gets can be won";
    EXPECT_EQ(both.drawnDeals, 8);
    EXPECT_EQ(both.gaveUp, 0);
    EXPECT_GT(both.winnable, 0);
    EXPECT_LT(both.winnable, 8) << "the seeds should include a deal nobody can win";
    EXPECT_EQ(both.drawnWins, both.winnable);
    // Fair deals alone still count the own draw's winnable deals; off, the bot plays that draw.
    EXPECT_EQ(fair.wins, 8);
    EXPECT_EQ(fair.drawnDeals, 0);
    EXPECT_EQ(fair.winnable, both.winnable);
    EXPECT_FALSE(own.fairDeals);
    EXPECT_EQ(own.wins, both.winnable);
    EXPECT_EQ(own.winnable, both.winnable);

    const LevelRating back = RatingFromLine(7, RatingToLine(both));
    EXPECT_EQ(back.winnable, both.winnable);
    EXPECT_EQ(back.gaveUp, both.gaveUp);
    EXPECT_EQ(back.drawnWins, both.drawnWins);
    EXPECT_EQ(back.drawnDeals, both.drawnDeals);
    EXPECT_TRUE(back.fairDeals);
    EXPECT_FALSE(RatingFromLine(7, RatingToLine(own)).fairDeals);
    EXPECT_DOUBLE_EQ(back.WinnableShare(), both.WinnableShare());
}

TEST(LevelSolve, PrintsTheWinningLineTapByTapOrThatNoneExists) {
    // One tower, top first: three 1s over three 2s win from the top down; seven kinds in turn fill the
    // bar whatever the order.
    struct Case {
        std::vector<int> kinds; // top of the tower first
        const char* expected;
    };
    const Case cases[] = {
        {{1, 1, 1, 2, 2, 2}, "winnable: 6 taps"},
        {{1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7}, "unwinnable: every order of taps"},
        {{1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7},
         "unwinnable: every order of taps"},
    };
    for (const Case& c : cases) {
        LevelDeal deal;
        const int height = static_cast<int>(c.kinds.size());
        std::vector<BoardTile> tiles;
        for (int i = 0; i < height; ++i) {
            tiles.push_back({height - 1 - i, 0, 0, c.kinds[static_cast<std::size_t>(i)]});
            deal.records.emplace_back(height - 1 - i, i + 1, Vector2Int{0, 0});
        }
        deal.board = BoardModel(tiles);
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        PrintLevelSolution(out, deal, SolveDeal(deal.board));
        std::rewind(out);
        std::string text(4096, '\0');
        text.resize(std::fread(text.data(), 1, text.size(), out));
        std::fclose(out);
        EXPECT_EQ(text.rfind(c.expected, 0), 0u) << text;
        // The proof: no triple at all can be finished, or the farthest line and the bar it leaves.
        if (height == 21) {
            EXPECT_NE(text.find("\nno order of taps can finish a triple before the bar fills\n"),
                      std::string::npos)
                << text;
        }
        if (height == 24) {
            EXPECT_NE(text.find("\nthe farthest any order gets: 3 of 24 tiles taken, by these taps:\n"
                                "   1. tile 0: floor 23, cell (0, 0), kind 1\n"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("\nthen the bar is empty, and every way on from there fills it\n"),
                      std::string::npos)
                << text;
        }
        if (height == 6) {
            EXPECT_NE(text.find("   1. tile 0: floor 5, cell (0, 0), kind 1\n"), std::string::npos) << text;
            EXPECT_NE(text.find("   6. tile 5: floor 0, cell (0, 0), kind 2\n"), std::string::npos) << text;
        }
    }
}
