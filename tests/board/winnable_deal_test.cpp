// Deals built winnable: a draw kept where it can be won, a few kinds traded where it cannot.
#include "board/WinnableDeal.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "board/DealSolver.h"

namespace {
// One tower of `height` tiles, top first in tile order.
std::vector<BoardTile> Tower(int height) {
    std::vector<BoardTile> tiles;
    for (int i = 0; i < height; ++i)
        tiles.push_back({height - 1 - i, 0, 0, 0});
    return tiles;
}
} // namespace

TEST(WinnableDealBuild, TradesKindsWhereTheDrawCannotBeWonAndKeepsTheTriples) {
    // Seven kinds in one tower of 21: a tower's order is its only line, so most draws fill the bar and
    // the line must trade kinds, with or without look-aheads; a look-ahead cannot save those draws.
    const std::vector<int> triples = {1, 2, 3, 4, 5, 6, 7};
    for (std::int64_t nodes : {std::int64_t{0}, std::int64_t{5000}}) {
        WinnableDealOptions options;
        options.lookAheadNodes = nodes;
        int traded = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "look-ahead " << nodes << ", seed " << seed);
            std::mt19937 rng(seed);
            const BoardDraw draw = [&rng](int n) {
                return static_cast<int>(rng() % static_cast<unsigned>(n));
            };
            const WinnableDeal deal = BuildWinnableDeal(BoardModel(Tower(21)), triples, draw, options);
            ASSERT_EQ(deal.kinds.size(), 21u);
            std::map<int, int> count;
            std::vector<BoardTile> tiles = Tower(21);
            for (std::size_t i = 0; i < tiles.size(); ++i) {
                tiles[i].kind = deal.kinds[i];
                ++count[deal.kinds[i]];
            }
            for (int k : triples)
                EXPECT_EQ(count[k], 3) << "kind " << k;
            EXPECT_TRUE(DealTapsWin(BoardModel(tiles), deal.line));
            if (deal.trades > 0) ++traded;
        }
        EXPECT_GT(traded, 30);
    }
}

TEST(WinnableDealBuild, ADrawThatCanBeWonIsKeptAsDrawn) {
    // Nine tiles side by side, three kinds: every draw wins, so the look-ahead keeps it untouched.
    std::vector<BoardTile> row;
    for (int i = 0; i < 9; ++i)
        row.push_back({0, 1.2f * static_cast<float>(i), 0, 0});
    std::mt19937 rng(5);
    const BoardDraw draw = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 20; ++round) {
        const WinnableDeal deal = BuildWinnableDeal(BoardModel(row), {1, 2, 3}, draw);
        EXPECT_EQ(deal.trades, 0);
        EXPECT_EQ(deal.line.size(), 9u);
    }
}
