#include <set>

#include "board/LevelBot.h"
#include "board/LevelFile.h"
#include "board_fixture.h"
#include "play/LevelBotGame.h"

namespace {
constexpr int kLevel = 7; // no tutorial holds the board

int KindOf(const ItemTile* t) {
    return static_cast<int>(t->itemData->itemType);
}
} // namespace

class LevelBotTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        eng::Log::SetEnabled(false);
    }
    void TearDown() override {
        BoardTest::TearDown();
        eng::Log::SetEnabled(true);
    }
    // One floor, one row, the given kinds left to right.
    void RowBoard(const std::vector<int>& kinds) {
        std::set<int> distinct(kinds.begin(), kinds.end());
        StartPlaying(Level({Row(static_cast<int>(kinds.size()), -6)}, {distinct.begin(), distinct.end()}),
                     kLevel);
        SetKinds(kinds);
    }
    ItemTile* RowTile(int i) { return TileAt(0, -6 + i, 0); }
    void TapAndLand(ItemTile* t) {
        Tap(t);
        Advance(0.35);
    }
    static LevelBotOptions NoPowerUps(LevelBotTap tap = LevelBotTap::Direct) {
        LevelBotOptions o;
        o.budget = {0, 0, 0};
        o.tap = tap;
        return o;
    }
};

TEST_F(LevelBotTest, ClearsThreeKindsOfThreeOnOneFloorByEitherTapPath) {
    for (LevelBotTap tap : {LevelBotTap::Direct, LevelBotTap::Pointer}) {
        SCOPED_TRACE(tap == LevelBotTap::Direct ? "direct" : "pointer");
        TearDown();
        SetUp();
        RowBoard({1, 2, 3, 1, 2, 3, 1, 2, 3});
        LevelBot bot(NoPowerUps(tap));
        const LevelBotResult r = bot.Play(*engine, *board);
        EXPECT_TRUE(r.won);
        EXPECT_EQ(r.moves, 9);
        EXPECT_EQ(r.tilesLeft, 0);
        EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
    }
}

TEST_F(LevelBotTest, FreesTheCoveredFloorFirstAndOnlyEverPicksUncoveredTiles) {
    // The upper row lies right on the lower one: every lower tile is covered until the one above goes.
    StartPlaying(Level({Row(6, -3), Row(6, -3)}, {1, 2, 3, 4}), kLevel);
    SetKinds({1, 1, 1, 2, 2, 2, 3, 4, 3, 4, 3, 4});
    LevelBot bot(NoPowerUps());
    int moves = 0;
    while (Config::gameState == Config::GAME_STATE::PLAYING && !board->CheckGameFinished() && moves < 20) {
        const LevelBotChoice c = bot.Choose(*board);
        ASSERT_NE(c.tile, nullptr);
        EXPECT_TRUE(c.tile->GetTouch_Avaiable());
        EXPECT_FALSE(c.fatal);
        if (moves < 6) {
            EXPECT_EQ(c.tile->floorIndex, 1) << "move " << moves;
        }
        TapAndLand(c.tile);
        ++moves;
    }
    EXPECT_EQ(moves, 12);
    Advance(0.6);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
}

TEST_F(LevelBotTest, NeverLooksAtTheKindsOfCoveredTiles) {
    // Two deals that differ only under the top floor give the same first choice.
    int first[2] = {0, 0};
    for (int deal = 0; deal < 2; ++deal) {
        TearDown();
        SetUp();
        StartPlaying(Level({Row(6, -3), Row(6, -3)}, {1, 2, 3, 4}), kLevel);
        SetKinds(deal == 0 ? std::vector<int>{1, 1, 1, 2, 2, 2, 3, 4, 3, 4, 3, 4}
                           : std::vector<int>{2, 1, 2, 1, 2, 1, 3, 4, 3, 4, 3, 4});
        const ItemTile* t = LevelBot(NoPowerUps()).Choose(*board).tile;
        ASSERT_NE(t, nullptr);
        first[deal] = t->indexOnMap;
    }
    EXPECT_EQ(first[0], first[1]);
}

TEST_F(LevelBotTest, RefusesTheTapThatFillsTheBarWithoutATriple) {
    // Bar 1 1 2 3 4 5 after six taps; the floor shows a pair of 6s (a greedy pick) and the last 1.
    RowBoard({1, 1, 2, 3, 4, 5, 6, 6, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6});
    for (int i = 0; i < 6; ++i)
        TapAndLand(RowTile(i));
    ASSERT_EQ(Bar(), (std::vector<int>{1, 1, 2, 3, 4, 5}));
    LevelBot bot(NoPowerUps());
    const LevelBotChoice c = bot.Choose(*board);
    ASSERT_NE(c.tile, nullptr);
    EXPECT_EQ(KindOf(c.tile), 1);
    EXPECT_FALSE(c.fatal);
    const LevelBotResult r = bot.Play(*engine, *board);
    EXPECT_TRUE(r.won);
}

TEST_F(LevelBotTest, WhenEveryTapIsFatalItSpendsAHintOrElseLoses) {
    // Bar 1 1 2 3 4 5; the last 1 lies covered, every open tile would fill the bar.
    for (int hints : {1, 0}) {
        SCOPED_TRACE(hints);
        TearDown();
        SetUp();
        StartPlaying(Level({Row(17, -6), Cells({{-6, 0}})}, {1, 2, 3, 4, 5, 6}), kLevel);
        // Board order: the lower row left to right, then the upper tile on the first lower one.
        SetKinds({1, 1, 1, 2, 3, 4, 5, 2, 3, 4, 5, 6, 6, 2, 3, 4, 5, 6});
        ASSERT_FALSE(TileAt(0, -6, 0)->GetTouch_Avaiable());
        for (int x : {-5, -4, -3, -2, -1, 0})
            TapAndLand(TileAt(0, x, 0));
        ASSERT_EQ(Bar(), (std::vector<int>{1, 1, 2, 3, 4, 5}));
        LevelBotOptions o = NoPowerUps();
        o.budget.suggest = hints;
        LevelBot bot(o);
        EXPECT_TRUE(bot.Choose(*board).fatal);
        const LevelBotResult r = bot.Play(*engine, *board);
        EXPECT_EQ(r.hints, hints);
        if (hints) {
            EXPECT_TRUE(r.won) << "the hint fetched the covered 1";
        } else {
            EXPECT_EQ(Config::gameState, Config::GAME_STATE::LOSE);
            EXPECT_FALSE(r.won);
        }
    }
}

TEST(LevelBotGame, APlayerPastTheGuidesPlaysEveryOpeningLevel) {
    // Level 5 opens the prize wheel's guide for a new player: the bot, a returning player, plays it.
    eng::Log::SetEnabled(false);
    for (int level = 1; level <= 5; ++level) {
        const LevelFileResult file = LoadLevelFile(level);
        ASSERT_TRUE(file.ok()) << file.error;
        const LevelBotResult r = PlayLevelBotGame(file.level, level, 3);
        EXPECT_TRUE(r.started) << "level " << level;
        EXPECT_GT(r.moves, 0) << "level " << level;
    }
    eng::Log::SetEnabled(true);
}

TEST(LevelBotGame, TheSameDealSeedPlaysTheSameGame) {
    eng::Log::SetEnabled(false);
    LevelDefinition def = Level({Row(6, -3), Row(6, -3, 0, 0.6f, 0.6f), Row(6, -3, 1)}, {1, 2, 3, 4, 5, 6});
    const LevelBotResult a = PlayLevelBotGame(def, kLevel, 11);
    const LevelBotResult b = PlayLevelBotGame(def, kLevel, 11);
    eng::Log::SetEnabled(true);
    EXPECT_TRUE(a.started);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_EQ(a.hints + a.undos + a.shuffles, b.hints + b.undos + b.shuffles);
    EXPECT_DOUBLE_EQ(a.seconds, b.seconds);
}

TEST_F(LevelBotTest, ABotMovedToAnotherBoardSeesWhichTilesLieOnWhichThere) {
    // The same deal places on both boards, the upper tile elsewhere: on the second it lies on the first
    // two tiles, and uncovering two is worth more than the pair of 1s in sight.
    LevelBot bot(NoPowerUps());
    StartPlaying(Level({Row(5, 0), Cells({{4, 0}}, 0.6f)}, {1, 2, 3, 4}), kLevel);
    ASSERT_NE(bot.Choose(*board).tile, nullptr);
    TearDown();
    SetUp();
    StartPlaying(Level({Row(5, 0), Cells({{0, 0}}, 0.6f)}, {1, 2, 3, 4}), kLevel);
    SetKinds({2, 3, 1, 1, 4, 2});
    EXPECT_EQ(bot.Choose(*board).tile, TileAt(1, 0, 0));
    EXPECT_EQ(LevelBot(NoPowerUps()).Choose(*board).tile, TileAt(1, 0, 0));
}

TEST_F(LevelBotTest, OnTheModelAloneTheBotPlaysTheRealBoardsGame) {
    // Shipped levels, the real board's deal; no shuffles, whose draws the real board shares with its
    // animations. The model's game is the engine's, move for move, without a clock.
    LevelBotOptions options;
    options.tap = LevelBotTap::Pointer;
    options.budget = {2, 2, 0};
    int won = 0, games = 0;
    for (int level : {12, 75, 240, 561, 930})
        for (std::uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
            const LevelFileResult file = LoadLevelFile(level);
            ASSERT_TRUE(file.ok()) << file.error;
            TearDown();
            SetUp();
            Config::SetFairDeals(false);
            eng::Random::InitState(seed);
            StartPlaying(file.level, level);
            BoardModel model = board->boardModel;
            const LevelBotResult real = LevelBot(options).Play(*engine, *board);
            const LevelBotResult alone = LevelBot(options).Play(model, [](int) { return 0; });
            EXPECT_EQ(alone.won, real.won);
            EXPECT_EQ(alone.moves, real.moves);
            EXPECT_EQ(alone.undos, real.undos);
            EXPECT_EQ(alone.hints, real.hints);
            EXPECT_EQ(alone.tilesLeft, real.tilesLeft);
            EXPECT_EQ(std::vector<int>(model.Bar().begin(), model.Bar().end()).size(),
                      board->listItemSlots.size());
            won += real.won;
            ++games;
        }
    EXPECT_GT(won, 0);
    EXPECT_LT(won, games); // both ends of a game are compared
}

TEST(LevelBotModelGame, PlaysALevelWithoutAnEngineTheSameForASeed) {
    const LevelDefinition def =
        Level({Row(6, -3), Row(6, -3, 0, 0.6f, 0.6f), Row(6, -3, 1)}, {1, 2, 3, 4, 5, 6});
    const LevelBotResult a = PlayLevelBotModelGame(def, 11);
    const LevelBotResult b = PlayLevelBotModelGame(def, 11);
    EXPECT_TRUE(a.started);
    EXPECT_GT(a.moves, 0);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_EQ(a.tilesLeft, b.tilesLeft);
    EXPECT_EQ(a.won, a.tilesLeft == 0);
}
