// Fair deals on the real board: the documented deal for a seed with the setting on and off, and the
// solver's lines for seeded deals (a small board, a deep shipped level) tapped on the real board.
#include "board/FairDeal.h"

#include "board/LevelFile.h"
#include "board_fixture.h"
#include "play/LevelBotGame.h"

namespace {
// Three columns of seven tiles stacked straight up, seven kinds: deals often bury a kind's thirds.
LevelDefinition Towers() {
    std::vector<LevelFloor> floors;
    for (int f = 0; f < 7; ++f)
        floors.push_back(Row(3, -1, 0));
    return Level(floors, {1, 2, 3, 4, 5, 6, 7});
}
} // namespace

class FairDealTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        eng::Log::SetEnabled(false);
    }
    void TearDown() override {
        BoardTest::TearDown();
        eng::Log::SetEnabled(true);
    }
    // The kinds the board deals for `seed`, in record order, with the setting as given.
    std::vector<int> DealFor(const LevelDefinition& def, std::uint32_t seed, bool fair) {
        TearDown();
        SetUp();
        Config::SetFairDeals(fair);
        eng::Random::InitState(seed);
        Start(def);
        std::vector<int> kinds;
        if (!board) return kinds;
        for (const ItemTileData& r : board->listItemTileDatas)
            kinds.push_back(static_cast<int>(r.itemData->itemType));
        return kinds;
    }
};

TEST_F(FairDealTest, TheSettingOffKeepsTheFirstDrawAndOnRedrawsAnUnwinnableOne) {
    // Seed 3 deals these towers a deal the solver proves unwinnable.
    const LevelDefinition def = Towers();
    constexpr std::uint32_t seed = 3;
    const std::vector<int> off = DealFor(def, seed, false);
    ASSERT_EQ(off.size(), 21u);
    EXPECT_EQ(SolveDeal(DealFromLevel(def, off)).verdict, DealVerdict::Unwinnable);
    EXPECT_EQ(DealFor(def, seed, false), off); // off: the board's own draw, every time

    const std::vector<int> on = DealFor(def, seed, true);
    EXPECT_NE(on, off);
    EXPECT_EQ(SolveDeal(DealFromLevel(def, on)).verdict, DealVerdict::Winnable);
    EXPECT_EQ(DealFor(def, seed, true), on);
}

TEST_F(FairDealTest, AWinnableDealIsTheSameWithTheSettingOnOrOff) {
    const LevelDefinition def = Towers();
    constexpr std::uint32_t seed = 1; // a winnable deal: fair deals change nothing
    const std::vector<int> off = DealFor(def, seed, false);
    EXPECT_EQ(SolveDeal(DealFromLevel(def, off)).verdict, DealVerdict::Winnable);
    EXPECT_EQ(DealFor(def, seed, true), off);
}

TEST_F(FairDealTest, TheSolversTapsWinTheRealBoard) {
    // Four floors with half-tile offsets: covers come from the detectors, not from whole cells.
    const LevelDefinition def = Level(
        {Row(6, -3, 0), Row(6, -3, 1), Row(5, -3, 0, 0.6f, 0.6f), Row(4, -2, 0, 0.6f, 0.6f), Row(3, -1, 1)},
        {1, 2, 3, 4, 5, 6, 7, 8});
    Config::SetFairDeals(false);
    eng::Random::InitState(11);
    StartPlaying(def);
    const std::vector<BoardTile> deal = DealFromBoard(*board);
    const DealSolution s = SolveDeal(deal);
    ASSERT_EQ(s.verdict, DealVerdict::Winnable);
    for (int i : s.taps) {
        const ItemTileData& r = board->listItemTileDatas[static_cast<std::size_t>(i)];
        ItemTile* t = TileAt(r.floorIndex, r.posTile.x, r.posTile.y);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->GetTouch_Avaiable()) << "tap " << i << " is covered on the real board";
        Tap(t);
        Advance(0.5);
        ASSERT_NE(Config::gameState, Config::GAME_STATE::LOSE);
    }
    Advance(1.0);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
}

TEST_F(FairDealTest, TheSolvedLineOfADeepLevelsDealWinsTheRealBoard) {
    // The deal a level start gets for a seed (DealLevel, as `tiletrio-levels solve` shows it) is the real
    // board's, and its winning line, tapped with a finger tile by tile, wins it.
    constexpr int kLevel = 977;
    constexpr std::uint32_t seed = 1;
    const LevelFileResult file = LoadLevelFile(kLevel);
    ASSERT_TRUE(file.ok()) << file.error;
    TearDown(); // DealLevel makes the thread's engine
    const LevelDeal deal = DealLevel(file.level, kLevel, seed, true);
    const DealSolution s = SolveDeal(deal.board);
    ASSERT_EQ(s.verdict, DealVerdict::Winnable);
    EXPECT_TRUE(DealTapsWin(deal.board, s.taps));

    SetUp();
    Config::SetTut_1_Finished();
    Config::SetTut_2_Finished();
    Config::SetTut_3_Finished();
    Config::SetTut_4_Finished();
    eng::Random::InitState(seed);
    StartPlaying(file.level, kLevel);
    ASSERT_EQ(board->boardModel.TileCount(), deal.board.TileCount());
    for (int t = 0; t < deal.board.TileCount(); ++t)
        ASSERT_EQ(board->boardModel.KindOf(t), deal.board.KindOf(t)) << "tile " << t;
    for (int id : s.taps) {
        const ItemTileData& r = deal.records[static_cast<std::size_t>(id)];
        ItemTile* t = TileAt(r.floorIndex, r.posTile.x, r.posTile.y);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->GetTouch_Avaiable()) << "tile " << id << " is covered on the real board";
        Tap(t);
        Advance(0.35);
    }
    Advance(1.0);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
}

TEST_F(FairDealTest, EveryFairDealComesWithAWinningLineThatWinsTheRealBoard) {
    // Level 583's draws for seed 1 are unwinnable (or beyond the level start's budget), so its deal is built
    // winnable; level 1, for a new player, puts its guided tiles first in the line.
    struct Case {
        int level;
        bool newPlayer;
    };
    for (const Case c : {Case{583, false}, Case{1, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const LevelFileResult file = LoadLevelFile(c.level);
        ASSERT_TRUE(file.ok()) << file.error;
        TearDown();
        SetUp();
        if (!c.newPlayer) {
            Config::SetTut_1_Finished();
            Config::SetTut_2_Finished();
            Config::SetTut_3_Finished();
            Config::SetTut_4_Finished();
        }
        eng::Random::InitState(1);
        {
            eng::Log::SetEnabled(true);
            eng::LogCapture log;
            StartPlaying(file.level, c.level);
            eng::Log::SetEnabled(false);
            EXPECT_EQ(log.Contains("kept a deal built winnable"), c.level == 583);
        }
        const std::vector<int> line = board->dealWinningLine;
        ASSERT_EQ(static_cast<int>(line.size()), board->boardModel.TileCount());
        std::vector<ItemTile*> byId(line.size(), nullptr);
        for (ItemTile* t : Tiles())
            byId[static_cast<std::size_t>(t->indexShowTile)] = t;
        for (int id : line) {
            ItemTile* t = byId[static_cast<std::size_t>(id)];
            ASSERT_TRUE(t->GetTouch_Avaiable()) << "tile " << id << " is covered on the real board";
            Tap(t);
            Advance(0.35);
        }
        Advance(1.0);
        EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
    }
}
