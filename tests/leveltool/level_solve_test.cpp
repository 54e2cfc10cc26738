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

TEST(LevelSolve, RateCountsWinnableDealsOfTheBotsOwnDealsAndKeepsThemInTheLine) {
    eng::Log::SetEnabled(false);
    LevelBotOptions noPowerUps;
    noPowerUps.budget = {0, 0, 0};
    const LevelRating r = RateLevelDefinition(Towers(), 7, 6, 3, noPowerUps, 200000);
    eng::Log::SetEnabled(true);
    EXPECT_EQ(r.deals, 6);
    EXPECT_EQ(r.gaveUp, 0);
    EXPECT_LE(r.wins, r.winnable); // without power-ups the bot wins no deal the solver could not
    const LevelRating back = RatingFromLine(7, RatingToLine(r));
    EXPECT_EQ(back.winnable, r.winnable);
    EXPECT_EQ(back.gaveUp, r.gaveUp);
    EXPECT_DOUBLE_EQ(back.WinnableShare(), r.WinnableShare());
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
        if (height == 6) {
            EXPECT_NE(text.find("   1. tile 0: floor 5, cell (0, 0), kind 1\n"), std::string::npos) << text;
            EXPECT_NE(text.find("   6. tile 5: floor 0, cell (0, 0), kind 2\n"), std::string::npos) << text;
        }
    }
}
