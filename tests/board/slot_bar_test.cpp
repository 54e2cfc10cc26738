/*
 * Plays whole boards through taps and simulated time, then checks what the slot bar holds, where
 * its entries stand, and what the game state has become. Board deals a level and overrides its
 * kinds, so that kinds[i] is the kind of Tile(i), and each test taps tiles in a chosen order. An
 * entry joins the bar at the tap but matches and counts as landed later, so checks made straight
 * after a tap see different rules from those made after Advance.
 */
#include "board_fixture.h"
#include <algorithm>

class SlotBarTest : public BoardTest {
protected:
    // One floor of `n` separate tiles with the given kinds, in play.
    void Board(const std::vector<int>& kinds) {
        std::vector<int> distinct;
        for (int k : kinds)
            if (std::find(distinct.begin(), distinct.end(), k) == distinct.end()) distinct.push_back(k);
        // The level is dealt with each kind named once, in order of first appearance; SetKinds
        // then replaces that deal, so the tests don't depend on how it fell.
        StartPlaying(Level({Row(static_cast<int>(kinds.size()), -6)}, distinct));
        SetKinds(kinds);
    }
    ItemTile* Tile(int i) { return TileAt(0, -6 + i, 0); }
};

TEST_F(SlotBarTest, ATileJoinsNextToItsKindAndTheRestSlideRight) {
    Board({1, 2, 3, 2, 4, 5});
    Tap(Tile(0));
    Tap(Tile(1));
    Tap(Tile(2));
    Advance(0.4);
    EXPECT_EQ(Bar(), (std::vector<int>{1, 2, 3}));
    // Index 2 holds the 3. The pointer is kept so the test can follow the same entry after the
    // second 2 is inserted before it.
    ItemTileSlot* c = board->listItemSlots[2];
    Tap(Tile(3));
    EXPECT_EQ(Bar(), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(board->listItemSlots[3], c);
    Advance(0.3);
    // Place i lies at TILE_SIZE * (i - 3), so the entry pushed from index 2 to index 3 ends at 0.
    EXPECT_FLOAT_EQ(c->transform()->localPosition().x, ItemTile::TILE_SIZE * 0);
    EXPECT_EQ(c->itemTile->bg->sortingOrder, 30);
}

TEST_F(SlotBarTest, TheLeftmostThreeMatchAndTheBarClosesUp03sLater) {
    Board({1, 1, 2, 1, 3, 3});
    // The 2 is tapped between the two 1s, so the bar reads 1 1 2 only because the second 1 is
    // inserted beside the first.
    Tap(Tile(0));
    Tap(Tile(2));
    Tap(Tile(1));
    Advance(0.4);
    EXPECT_EQ(Bar(), (std::vector<int>{1, 1, 2}));
    ItemTileSlot* b = board->listItemSlots[2];
    float scoreBefore = gpm->starGroup->score = 50;
    Tap(Tile(3));
    Advance(0.32); // lands: the three 1s go
    EXPECT_EQ(Bar(), (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(gpm->starGroup->score, scoreBefore + 3);
    // The match has already taken the 1s out of the list, making the 2 index 0, yet it still
    // stands right of place -3: the list changes at once, the slide comes later.
    EXPECT_GT(b->transform()->localPosition().x, ItemTile::TILE_SIZE * -3 + 0.1f);
    Advance(0.55);
    EXPECT_NEAR(b->transform()->localPosition().x, ItemTile::TILE_SIZE * -3, 1e-4);
    // The matched tiles have left the undo record too; the 2 is the one entry an undo could still
    // return.
    EXPECT_TRUE(board->listCheckUndo_ItemTileSlots.size() == 1);
}

TEST_F(SlotBarTest, ClearingTheBoardWins05sAfterTheLastMatch) {
    Board({1, 1, 1});
    for (int i = 0; i < 3; ++i)
        Tap(Tile(i));
    EXPECT_TRUE(board->CheckGameFinished());
    // Stepping frame by frame finds the moment of the match, so the 0.45 s and 0.55 s checks below
    // bracket the 0.5 s wait measured from there and not from the taps.
    while (!board->listItemSlots.empty()) // the first to land completes the match
        engine->StepFrames(1);
    Advance(0.45);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    Advance(0.1);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
}

TEST_F(SlotBarTest, AFullBarWithoutAMatchLoses1sAfterTheLanding) {
    eng::LogCapture log;
    Board({1, 2, 3, 4, 5, 6, 7, 1, 2});
    for (int i = 0; i < 6; ++i)
        Tap(Tile(i));
    Advance(1.5); // six entries: the checks of these landings find room
    ASSERT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    Tap(Tile(6));
    Tap(Tile(7)); // no room: stays
    EXPECT_TRUE(log.Contains("Chua the chuyen xuong slot"));
    EXPECT_EQ(Tile(7)->itemTileState, Config::ITEMTILE_STATE::FLOOR);
    Advance(0.3); // the seventh lands about now
    // 1.2 s after the tap, less about 0.3 s of flight, is 0.9 s after the landing: still in play.
    // The next 0.15 s passes the full second.
    Advance(0.9);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    Advance(0.15);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::LOSE);
}

TEST_F(SlotBarTest, NoLossWhileTheThirdOfATripleIsStillFlying) {
    Board({3, 3, 4, 5, 6, 7, 3, 8, 9});
    Tap(Tile(0));
    Tap(Tile(1));
    for (int i = 2; i < 6; ++i)
        Tap(Tile(i));
    Advance(0.4);
    ASSERT_EQ(board->listItemSlots.size(), 6u);
    Tap(Tile(6)); // the third 3; seven entries now, one still flying
    EXPECT_FALSE(board->CheckGameOver());
    Advance(0.4);
    EXPECT_EQ(board->listItemSlots.size(), 4u);
    // Together with the 0.4 s above this is 1.6 s after the tap, longer than a flight plus the 1 s
    // loss wait, so a loss wrongly started by the seventh entry would show by now.
    Advance(1.2);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
}

TEST_F(SlotBarTest, CheckGameOverCountsAPendingTriple) {
    Board({3, 3, 4, 5, 6, 7, 3, 8, 9});
    for (int i = 0; i < 7; ++i)
        Tap(Tile(i));
    EXPECT_FALSE(board->CheckGameOver()); // three 3s counted while flying
    // Seven entries leave no room for another tile, even though three of them are about to match.
    EXPECT_FALSE(board->IsItemTileMoveToSlot());
}

TEST_F(SlotBarTest, AnEntrySentBackToItsPlaceBeforeItsSlideBeginsStaysThere) {
    // An entry already at its place takes no slide, unless a slide elsewhere is still under way.
    Board({1, 2, 3});
    Tap(Tile(0));
    Advance(0.4);
    ItemTileSlot* a = board->listItemSlots[0];
    ASSERT_FLOAT_EQ(a->transform()->localPosition().x, ItemTile::TILE_SIZE * -3);
    // Place 2 is at TILE_SIZE * -1. The second call comes before any movement, when the entry
    // still stands at place 0; if it were skipped as already there, the first slide would carry
    // the entry off to place 2.
    a->ResetPosSlot(2);
    a->ResetPosSlot(0);
    Advance(0.3);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, ItemTile::TILE_SIZE * -3);
    a->ResetPosSlot(0);
    EXPECT_FALSE(eng::Tweens::IsTweening(a->transform())) << "nothing to slide";
}
