// The solver's side of the level tool: the share of winnable deals beside the bot's win rate, and the
// counts check --solve judges a level by.
#include "level_solve.h"

#include <gtest/gtest.h>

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
