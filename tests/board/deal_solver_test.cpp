// The deal solver on small boards whose answer is known, checked against an exhaustive search on random
// small boards; deals built winnable, checked against the same search and on every shipped level.
#include "board/DealSolver.h"

#include <map>
#include <random>

#include "board/FairDeal.h"
#include "board/LevelFile.h"
#include "board/WinnableDeal.h"
#include "board_fixture.h"

namespace {
// Stacks of tiles on one cell each, far apart: `columns[c]` lists kinds from the top tile down.
std::vector<BoardTile> Columns(const std::vector<std::vector<int>>& columns) {
    std::vector<BoardTile> out;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int height = static_cast<int>(columns[c].size());
        for (int i = 0; i < height; ++i)
            out.push_back({height - 1 - i, 3.0f * static_cast<float>(c), 0, columns[c][i]});
    }
    return out;
}
std::vector<int> Repeat(std::vector<int> kinds, int times) {
    std::vector<int> out;
    for (int t = 0; t < times; ++t)
        out.insert(out.end(), kinds.begin(), kinds.end());
    return out;
}

const DealSearch kSearches[] = {DealSearch::TapsThenTriples, DealSearch::Taps, DealSearch::Triples};
DealSolverOptions With(DealSearch search) {
    DealSolverOptions options;
    options.search = search;
    return options;
}

// Every order of taps, memoised on the removed set: the answer the solver must agree with.
bool WinnableByExhaustion(const std::vector<BoardTile>& tiles, unsigned removed,
                          std::map<unsigned, bool>& memo) {
    const int n = static_cast<int>(tiles.size());
    if (removed == (1u << n) - 1) return true;
    auto it = memo.find(removed);
    if (it != memo.end()) return it->second;
    std::map<int, int> bar;
    int barSize = 0;
    for (int i = 0; i < n; ++i)
        if (removed & (1u << i)) ++bar[tiles[i].kind];
    for (auto& [kind, count] : bar) {
        count %= 3;
        barSize += count;
    }
    bool win = false;
    for (int t = 0; t < n && !win; ++t) {
        if (removed & (1u << t)) continue;
        bool covered = false;
        for (int j = 0; j < n; ++j)
            if (!(removed & (1u << j)) && BoardModel::Covers(tiles[j], tiles[t])) covered = true;
        if (covered) continue;
        if (bar[tiles[t].kind] != 2 && barSize + 1 >= 7) continue;
        win = WinnableByExhaustion(tiles, removed | (1u << t), memo);
    }
    memo[removed] = win;
    return win;
}
} // namespace

TEST(DealSolverTest, VerdictsOnHandMadeBoards) {
    struct Case {
        const char* name;
        std::vector<BoardTile> tiles;
        DealVerdict expected;
    };
    const Case cases[] = {
        {"empty board", {}, DealVerdict::Winnable},
        {"seven kinds all uncovered", Columns({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {1}, {2}, {3}, {4},
                                               {5}, {6}, {7}, {1}, {2}, {3}, {4}, {5}, {6}, {7}}),
         DealVerdict::Winnable},
        {"one stack in triples", Columns({Repeat({1}, 3), Repeat({2}, 3)}), DealVerdict::Winnable},
        // Three pairs fill six slots, then the stack pays them back one by one.
        {"three pairs then their thirds", Columns({{5, 6, 7, 5, 6, 7, 5, 6, 7}}), DealVerdict::Winnable},
        // Unwinnable by the bar: the only order of taps shows seven kinds before any third.
        {"seven kinds in turn", Columns({Repeat({1, 2, 3, 4, 5, 6, 7}, 3)}), DealVerdict::Unwinnable},
        // Unwinnable by cover order: the right stack alone wins and the left one's thirds lie under
        // four kinds' pairs; every interleaving of the two fills the bar.
        {"left stack buries its thirds", Columns({Repeat({1, 2, 3, 4}, 3), {5, 6, 7, 5, 6, 7, 5, 6, 7}}),
         DealVerdict::Unwinnable},
        // The same tiles with the left stack's kinds in triples: winnable.
        {"left stack in triples",
         Columns({{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}, {5, 6, 7, 5, 6, 7, 5, 6, 7}}), DealVerdict::Winnable},
        {"a count that is no multiple of three", Columns({{1, 1}}), DealVerdict::Unwinnable},
    };
    for (const Case& c : cases)
        for (const DealSearch search : kSearches) {
            SCOPED_TRACE(testing::Message() << c.name << ", search " << static_cast<int>(search));
            const DealSolution s = SolveDeal(c.tiles, With(search));
            EXPECT_EQ(s.verdict, c.expected);
            if (s.verdict == DealVerdict::Winnable) {
                EXPECT_TRUE(DealTapsWin(BoardModel(c.tiles), s.taps));
            }
        }
}

TEST(DealSolverTest, FinishesAPairWithTilesOverNothingWhenTheBarNeedsIt) {
    // One 1 in the bar, two more lying free over nothing, and a tower that needs six free slots with the
    // last three 1s at its foot: only finishing the 1s first wins.
    const std::vector<BoardTile> tiles = Columns({{1}, {1}, {1}, {2, 3, 4, 2, 3, 4, 2, 3, 4, 1, 1, 1}});
    BoardModel board(tiles);
    ASSERT_TRUE(board.Tap(0));
    std::map<unsigned, bool> memo;
    ASSERT_TRUE(WinnableByExhaustion(tiles, 1u, memo));
    for (const DealSearch search : kSearches) {
        const DealSolution s = SolveDeal(board, With(search));
        ASSERT_EQ(s.verdict, DealVerdict::Winnable) << "search " << static_cast<int>(search);
        EXPECT_TRUE(DealTapsWin(board, s.taps));
    }
}

TEST(DealSolverTest, AgreesWithAnExhaustiveSearchOnRandomSmallBoards) {
    // Up to 21 tiles stacked over two or three cells on up to seven floors, half-tile offsets on odd
    // floors, four to seven kinds: deep enough that some deals fill the bar. Each deal is solved from the
    // start and from a few random taps in.
    std::mt19937 rng(17);
    int unwinnable = 0, positions = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int triples = 4 + static_cast<int>(rng() % 4);
        const int kinds = 4 + static_cast<int>(rng() % 4);
        const unsigned cells = 2 + rng() % 2;
        std::vector<int> pool;
        for (int t = 0; t < triples; ++t)
            pool.insert(pool.end(), 3, 1 + t % kinds);
        std::shuffle(pool.begin(), pool.end(), rng);
        std::vector<BoardTile> tiles;
        for (int kind : pool) {
            const int floor = static_cast<int>(rng() % 7);
            const float off = floor % 2 ? 0.6f : 0;
            tiles.push_back({floor, 1.2f * static_cast<float>(rng() % cells) + off, off, kind});
        }
        BoardModel board(tiles);
        unsigned removed = 0;
        const int taps = static_cast<int>(rng() % 4);
        for (int i = 0; i < taps && !board.Lost(); ++i) {
            std::vector<int> free;
            for (int t = 0; t < board.TileCount(); ++t)
                if (board.CanTap(t)) free.push_back(t);
            if (free.empty()) break;
            const int t = free[rng() % free.size()];
            board.Tap(t);
            removed |= 1u << t;
        }
        for (const bool fromStart : {true, false}) {
            if (!fromStart && removed == 0) continue;
            const BoardModel at = fromStart ? BoardModel(tiles) : board;
            std::map<unsigned, bool> memo;
            const bool expected = !at.Lost() && WinnableByExhaustion(tiles, fromStart ? 0 : removed, memo);
            const DealSolution s = SolveDeal(at);
            ASSERT_NE(s.verdict, DealVerdict::GaveUp) << (fromStart ? "from the start" : "taps in");
            EXPECT_EQ(s.verdict == DealVerdict::Winnable, expected)
                << (fromStart ? "from the start" : "taps in");
            if (expected) {
                EXPECT_TRUE(DealTapsWin(at, s.taps));
            }
            unwinnable += expected ? 0 : 1;
            ++positions;
        }
    }
    EXPECT_GT(unwinnable, positions / 20); // the boards are hard enough to include many losing deals
}

TEST(DealSolverTest, GivesUpAtItsNodeBudget) {
    DealSolverOptions options;
    options.maxNodes = 3;
    const DealSolution s =
        SolveDeal(Columns({Repeat({1, 2, 3, 4}, 3), {5, 6, 7, 5, 6, 7, 5, 6, 7}}), options);
    EXPECT_EQ(s.verdict, DealVerdict::GaveUp);
}

TEST(WinnableDealTest, BuiltDealsAreWinnableByExhaustionAndTheirLinesWin) {
    // The random small boards of the solver's test, kinds built instead of drawn: every deal holds the
    // triples given, its own line wins it, and the exhaustive search agrees it is winnable.
    std::mt19937 rng(29);
    const BoardDraw draw = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const int triples = 4 + static_cast<int>(rng() % 4);
        const int kinds = 4 + static_cast<int>(rng() % 4);
        std::vector<int> given;
        for (int t = 0; t < triples; ++t)
            given.push_back(1 + t % kinds);
        std::vector<BoardTile> tiles;
        for (int i = 0; i < 3 * triples; ++i) {
            const int floor = static_cast<int>(rng() % 7);
            const float off = floor % 2 ? 0.6f : 0;
            tiles.push_back({floor, 1.2f * static_cast<float>(rng() % 2) + off, off, 0});
        }
        WinnableDealOptions options;
        options.joinPercent = static_cast<int>(rng() % 101);
        const WinnableDeal deal = BuildWinnableDeal(BoardModel(tiles), given, draw, options);
        ASSERT_EQ(deal.kinds.size(), tiles.size());
        std::map<int, int> want, got;
        for (int k : given)
            want[k] += 3;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            tiles[i].kind = deal.kinds[i];
            ++got[deal.kinds[i]];
        }
        EXPECT_EQ(got, want);
        EXPECT_TRUE(DealTapsWin(BoardModel(tiles), deal.line));
        std::map<unsigned, bool> memo;
        EXPECT_TRUE(WinnableByExhaustion(tiles, 0, memo));
    }
}

TEST(WinnableDealTest, EveryShippedLevelGetsAWinnableDealForEverySeed) {
    eng::Log::SetEnabled(false);
    int levels = 0;
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
        const LevelFileResult file = LoadLevelFile(level);
        ASSERT_TRUE(file.ok()) << file.error;
        const BoardModel board(DealFromLevel(file.level, {}));
        for (std::uint32_t seed : {1u, 2u}) {
            std::mt19937 rng(seed * 1000u + static_cast<std::uint32_t>(level));
            const std::vector<int> triples = DrawLevelTriples(file.level, rng);
            const WinnableDeal deal = BuildWinnableDeal(
                board, triples, [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); });
            ASSERT_TRUE(DealTapsWin(BoardModel(DealFromLevel(file.level, deal.kinds)), deal.line))
                << "level " << level << " seed " << seed;
        }
        ++levels;
    }
    eng::Log::SetEnabled(true);
    EXPECT_EQ(levels, LEVEL_COUNT);
}
