// The board's rules as plain data: covers, taps, the bar, matches, the end of a level, undo, shuffle,
// revive, the hint search, and taps taken back exactly.
#include "board/BoardModel.h"

#include <gtest/gtest.h>

#include <random>

namespace {
using Type = BoardEvent::Type;

// One floor of far-apart tiles (nothing covers anything), kinds left to right.
std::vector<BoardTile> Row(const std::vector<int>& kinds, int floor = 0) {
    std::vector<BoardTile> out;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        out.push_back({floor, 3.0f * static_cast<float>(i), 0, kinds[i]});
    return out;
}

std::vector<int> KindsOf(const BoardModel& m, const BoardSlots& slots) {
    std::vector<int> kinds;
    for (int t : slots)
        kinds.push_back(m.KindOf(t));
    return kinds;
}

// Taps tile after tile, each expected to be legal.
void TapAll(BoardModel& m, const std::vector<int>& tiles) {
    for (int t : tiles)
        ASSERT_TRUE(m.Tap(t)) << "tile " << t;
}

// Everything Retract must put back.
struct Snapshot {
    std::vector<int> kinds, covers, order;
    std::vector<BoardPlace> places;
    std::vector<int> bar, undo;
    std::uint64_t key;
    explicit Snapshot(const BoardModel& m) : order(m.BoardOrder()), key(m.RemovedKey()) {
        for (int t = 0; t < m.TileCount(); ++t) {
            kinds.push_back(m.KindOf(t));
            covers.push_back(m.CoverCount(t));
            places.push_back(m.PlaceOf(t));
        }
        bar.assign(m.Bar().begin(), m.Bar().end());
        undo.assign(m.UndoOrder().begin(), m.UndoOrder().end());
    }
    bool operator==(const Snapshot& o) const {
        return kinds == o.kinds && covers == o.covers && order == o.order && places == o.places &&
               bar == o.bar && undo == o.undo && key == o.key;
    }
};
} // namespace

TEST(BoardModelTest, TheCoverRuleAndTheCoverCounts) {
    struct Case {
        const char* name;
        BoardTile upper, lower;
        bool covers;
    };
    const Case cases[] = {
        {"straight above", {1, 0, 0}, {0, 0, 0}, true},
        {"half a tile off", {1, 0.6f, 0.6f}, {0, 0, 0}, true},
        {"edge to edge", {1, 1.2f, 0}, {0, 0, 0}, false},
        {"same floor, same place", {0, 0, 0}, {0, 0, 0}, false},
        {"the lower one never covers", {0, 0, 0}, {1, 0, 0}, false},
        {"two floors up", {3, 0, -0.5f}, {0, 0, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardModel::Covers(c.upper, c.lower), c.covers) << c.name;

    // Two tiles of floor 1 half a tile to each side of one on floor 0: it is covered twice.
    BoardModel m({{0, 0, 0, 1}, {1, -0.6f, 0, 1}, {1, 0.6f, 0, 1}});
    EXPECT_EQ(m.CoverCount(0), 2);
    EXPECT_EQ(m.Above(0), (std::vector<int>{1, 2}));
    EXPECT_FALSE(m.CanTap(0));
    EXPECT_FALSE(m.Tap(0));
    ASSERT_TRUE(m.Tap(1));
    EXPECT_EQ(m.CoverCount(0), 1);
    ASSERT_TRUE(m.Tap(2));
    EXPECT_TRUE(m.IsFree(0));
    ASSERT_TRUE(m.Tap(0));
    EXPECT_TRUE(m.Won());
}

TEST(BoardModelTest, ATileJoinsBehindItsKindAndTheLeftmostThreeMatch) {
    // Kinds: A=1, B=2, C=3.
    BoardModel m(Row({1, 2, 3, 2, 1, 1, 2}));
    TapAll(m, {0, 1, 2});
    BoardEvents events;
    ASSERT_TRUE(m.Tap(3, &events)); // Bar A B C, tap a B: slot 2, C moves right
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, Type::ToSlot);
    EXPECT_EQ(events[0].slot, 2);
    EXPECT_EQ(events[1].type, Type::NoMatch);
    EXPECT_EQ(KindsOf(m, m.Bar()), (std::vector<int>{1, 2, 2, 3}));
    TapAll(m, {4});
    events.clear();
    ASSERT_TRUE(m.Tap(5, &events)); // the third A
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].slot, 2);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(events[i].type, Type::Matched);
        EXPECT_EQ(events[i].kind, 1);
    }
    EXPECT_EQ(events[1].tile, 0);
    EXPECT_EQ(KindsOf(m, m.Bar()), (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(m.PlaceOf(5), BoardPlace::Gone);
    EXPECT_EQ(KindsOf(m, m.UndoOrder()), (std::vector<int>{2, 3, 2}));
}

TEST(BoardModelTest, AFullBarWithoutATripleIsLostAndTheLastMatchWins) {
    {
        BoardModel m(Row({1, 2, 3, 4, 5, 6, 7, 1, 1}));
        TapAll(m, {0, 1, 2, 3, 4, 5});
        BoardEvents events;
        ASSERT_TRUE(m.Tap(6, &events));
        EXPECT_EQ(events.back().type, Type::Lost);
        EXPECT_TRUE(m.Lost());
        EXPECT_FALSE(m.CanTap(7)); // no room
        EXPECT_EQ(m.Take(7), -1);
    }
    {
        // Six in the bar with two Cs; the seventh is the third C.
        BoardModel m(Row({3, 1, 2, 3, 4, 5, 3, 1, 1, 2, 2, 4, 4, 5, 5}));
        TapAll(m, {0, 1, 2, 3, 4, 5});
        ASSERT_TRUE(m.Tap(6));
        EXPECT_FALSE(m.Lost());
        EXPECT_EQ(m.BarSize(), 4);
        BoardEvents events;
        TapAll(m, {7, 8, 9, 10, 11, 12, 13});
        ASSERT_TRUE(m.Tap(14, &events));
        EXPECT_EQ(events.back().type, Type::Won);
        EXPECT_TRUE(m.Won());
    }
    {
        // In two steps, a triple whose third is still flying keeps a full bar from being lost.
        BoardModel m(Row({1, 1, 2, 3, 4, 5, 1, 7}));
        for (int t = 0; t < 7; ++t)
            ASSERT_GE(m.Take(t), 0);
        EXPECT_FALSE(m.BarStuck());
        BoardEvents events;
        m.Land(3, &events);
        EXPECT_EQ(events.back().type, Type::NoMatch);
        m.Land(6, &events);
        EXPECT_EQ(events.back().type, Type::Matched);
        EXPECT_EQ(m.BarSize(), 4);
    }
}

TEST(BoardModelTest, UndoTakesTheLastJoinedBackAndCoversItsTilesAgain) {
    // Tile 0 (A) lies under tile 4 (A); the rest stand apart. Taps A(4), B(2), A(3).
    std::vector<BoardTile> tiles = {{0, 0, 0, 2}, {0, 3, 0, 1}, {0, 6, 0, 2},
                                    {0, 9, 0, 1}, {1, 0, 0, 1}, {0, 12, 0, 2}};
    BoardModel m(tiles);
    TapAll(m, {4, 2, 3});
    EXPECT_EQ(KindsOf(m, m.Bar()), (std::vector<int>{1, 1, 2}));
    BoardEvents events;
    EXPECT_EQ(m.Undo(&events), 3); // the second A, though it stands in slot 1
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::ToFloor);
    EXPECT_EQ(events[0].slot, 1);
    EXPECT_EQ(m.Undo(), 2);
    EXPECT_EQ(m.Undo(), 4);
    EXPECT_EQ(m.CoverCount(0), 1); // covered again
    EXPECT_EQ(m.Undo(), -1);
    // Back at the end of their floors, last undone last.
    EXPECT_EQ(m.BoardOrder(), (std::vector<int>{0, 1, 5, 3, 2, 4}));

    // A match leaves nothing to undo.
    BoardModel n(Row({1, 1, 1}));
    TapAll(n, {0, 1, 2});
    EXPECT_EQ(n.Undo(), -1);
}

TEST(BoardModelTest, ShuffleDealsTheFloorsKindsAnewAndReviveEmptiesTheBarFirst) {
    BoardModel m(Row({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
    TapAll(m, {0, 3});
    std::mt19937 random(5);
    const BoardDraw draw = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    BoardEvents events;
    m.Shuffle(draw, &events);
    EXPECT_EQ(events.size(), 10u); // every floor tile in board order, none of the bar
    EXPECT_EQ(KindsOf(m, m.Bar()), (std::vector<int>{1, 2}));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(m.FloorCount(k), k <= 2 ? 2 : 3) << "kind " << k;
    // A first-draw-always shuffle gives each tile the kind of the first tile left: the order is kept.
    const std::vector<int> before = [&] {
        std::vector<int> k;
        for (int t : m.BoardOrder())
            k.push_back(m.KindOf(t));
        return k;
    }();
    m.Shuffle([](int) { return 0; });
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(m.KindOf(m.BoardOrder()[i]), before[i]);

    events.clear();
    m.Revive(draw, &events);
    EXPECT_EQ(m.BarSize(), 0);
    EXPECT_EQ(m.TilesOnFloors(), 12);
    ASSERT_EQ(events.size(), 14u);
    EXPECT_EQ(events[0].type, Type::ToFloor);
    EXPECT_EQ(events[1].type, Type::ToFloor);
    EXPECT_EQ(events[2].type, Type::NewKind);
}

TEST(BoardModelTest, TheHintSearch) {
    // Floor 0 tiles 0..n-1 far apart; `covered` puts a floor-1 tile of kind 9 (never in the bar) over
    // each listed tile. The bar is filled first with Take.
    struct Case {
        const char* name;
        std::vector<int> floor; // kinds on floor 0
        std::vector<int> covered;
        std::vector<int> barTiles; // tiles of floor 0 taken first, in order
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"three of a kind, nothing else", {5, 5, 5}, {}, {}, {2, 1, 0}},
        {"one in the bar, two uncovered", {1, 1, 1, 2}, {}, {0}, {2, 1}},
        // Bar A A B with no uncovered A: the walk stops at the second A and never looks at B (whose two
        // uncovered tiles it would send); a fresh triple is sent instead.
        {"bar A A B, no uncovered A", {1, 1, 2, 1, 2, 2, 3, 3, 3}, {3}, {0, 1, 2}, {8, 7, 6}},
        // Five in the bar, step 1 finds nothing: the first kind with two left anywhere, first two in
        // board order, covered or not.
        {"five in the bar", {1, 2, 3, 4, 6, 1, 1, 9, 9}, {5, 6}, {0, 1, 2, 3, 4}, {5, 6}},
        {"six: C C D E F G, one C uncovered", {3, 3, 4, 5, 6, 7, 3}, {}, {0, 1, 2, 3, 4, 5}, {6}},
        {"six: every C covered", {3, 3, 4, 5, 6, 7, 3, 3}, {6, 7}, {0, 1, 2, 3, 4, 5}, {6}},
        {"six: C D D E F G, the D covered", {3, 4, 4, 5, 6, 7, 4}, {6}, {0, 1, 2, 3, 4, 5}, {6}},
    };
    for (const Case& c : cases) {
        std::vector<BoardTile> tiles;
        for (std::size_t i = 0; i < c.floor.size(); ++i)
            tiles.push_back({0, 3.0f * static_cast<float>(i), 0, c.floor[i]});
        for (int i : c.covered)
            tiles.push_back({1, 3.0f * static_cast<float>(i), 0, 9});
        BoardModel m(tiles);
        for (int t : c.barTiles)
            ASSERT_GE(m.Take(t), 0) << c.name;
        EXPECT_EQ(m.Suggest(), c.expected) << c.name;
    }
    // What counts as uncovered can be given (the game's tiles uncover 0.1 s late): with none uncovered
    // and room in the bar, a triple anywhere is still found.
    const BoardModel m(Row({1, 1, 1}));
    EXPECT_EQ(m.Suggest(std::vector<char>(3, 0)), (std::vector<int>{2, 1, 0}));
}

TEST(BoardModelTest, RetractTakesTapsBackExactlyAndCopiesAreIndependent) {
    // A stacked, offset board with many covers; random legal taps until the end, then all taken back.
    std::vector<BoardTile> tiles;
    std::mt19937 random(3);
    std::vector<int> pool;
    for (int t = 0; t < 16; ++t)
        pool.insert(pool.end(), 3, 1 + t % 6);
    std::shuffle(pool.begin(), pool.end(), random);
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const int floor = static_cast<int>(i % 4);
        const float off = floor % 2 ? 0.6f : 0;
        tiles.push_back({floor, 1.2f * static_cast<float>(i / 4 % 4) + off,
                         1.2f * static_cast<float>(i / 16) + off, pool[i]});
    }
    BoardModel m(tiles);
    const Snapshot start(m);
    std::vector<Snapshot> seen;
    for (;;) {
        std::vector<int> legal;
        for (int t = 0; t < m.TileCount(); ++t)
            if (m.CanTap(t)) legal.push_back(t);
        if (legal.empty() || m.Lost()) break;
        seen.push_back(Snapshot(m));
        ASSERT_TRUE(m.Tap(legal[random() % legal.size()]));
    }
    ASSERT_GT(seen.size(), 5u);
    EXPECT_EQ(m.Line().size(), seen.size());
    const BoardModel copy = m;
    while (!seen.empty()) {
        m.Retract();
        EXPECT_TRUE(Snapshot(m) == seen.back()) << "after taking back tap " << seen.size();
        seen.pop_back();
    }
    EXPECT_TRUE(Snapshot(m) == start);
    EXPECT_TRUE(m.Line().empty());
    EXPECT_FALSE(Snapshot(copy) == start); // the copy kept its own state
    EXPECT_NE(copy.RemovedKey(), start.key);
}
