/*
 * Checks the ways tiles return from the bar to the board, by undo or by revive, and the shuffle
 * that redeals kinds among the tiles on the board. Tests tap tiles, let them land, call the
 * board's action and advance time past its animation before reading the result. Undo changes the
 * bar list at once while the tile's flight and the neighbours' slide take time, so list checks
 * come before the wait and position checks after it.
 */
#include <map>

#include "board_fixture.h"

class UndoTest : public BoardTest {
protected:
    void Board(const std::vector<int>& kinds) {
        // The four kinds here are merely what the level is dealt with; SetKinds then fixes the
        // kind of each tile, so kinds[i] belongs to Tile(i).
        StartPlaying(Level({Row(static_cast<int>(kinds.size()), -6)}, {1, 2, 3, 4}));
        SetKinds(kinds);
    }
    ItemTile* Tile(int i) { return TileAt(0, -6 + i, 0); }
};

TEST_F(UndoTest, UndoReturnsTheLastAddedTileAndTheBarClosesUp) {
    Board({1, 2, 1, 3, 3, 3});
    ItemTile* a1 = Tile(0);
    ItemTile* a2 = Tile(2);
    Tap(a1);
    Tap(Tile(1));
    Tap(a2);
    Advance(0.4);
    EXPECT_EQ(Bar(), (std::vector<int>{1, 1, 2}));
    // The 2 joined second but stands last, since a2 was inserted beside a1. Undo must therefore go
    // by order of joining: taking the rightmost entry would return the 2.
    ItemTileSlot* b = board->listItemSlots[2];
    board->SetUndo();
    EXPECT_EQ(Bar(), (std::vector<int>{1, 2}));
    // The tile belongs to its floor again from the start of the flight, not from its end.
    EXPECT_EQ(a2->transform()->parent(), board->listFloors[0]);
    Advance(0.25);
    EXPECT_EQ(a2->itemTileState, Config::ITEMTILE_STATE::FLOOR);
    EXPECT_EQ(a2->transform()->localPosition(), a2->FloorPosition());
    EXPECT_TRUE(a2->GetTouch_Avaiable());
    EXPECT_EQ(a2->bg->sortingLayerName, "Floor1");
    // The 2 has moved from index 2 to index 1, and place i lies at TILE_SIZE * (i - 3), hence -2.
    EXPECT_NEAR(b->transform()->localPosition().x, ItemTile::TILE_SIZE * -2, 1e-4);
    // Twice more: the B, then the first A, in reverse order of joining.
    board->SetUndo();
    EXPECT_EQ(Bar(), (std::vector<int>{1}));
    board->SetUndo();
    EXPECT_TRUE(Bar().empty());
    EXPECT_FALSE(board->CheckUndoAvaiable());
    board->SetUndo(); // nothing left: nothing happens
    Advance(0.3);
    EXPECT_EQ(Tiles().back(), a1); // returned tiles go to the end of their floor
}

TEST_F(UndoTest, UndoAfterAMatchHasNothingToTake) {
    Board({1, 1, 1, 2, 2, 2});
    for (int i = 0; i < 3; ++i)
        Tap(Tile(i));
    Advance(0.4);
    EXPECT_FALSE(board->CheckUndoAvaiable());
    board->SetUndo();
    Advance(0.4);
    // Six tiles less the matched three: the undo call brought none of them back.
    EXPECT_EQ(Tiles().size(), 3u);
}

TEST_F(BoardTest, AnUndoneTileCoversItsTilesAgain) {
    StartPlaying(Level({Row(3, 0), Row(3, 0)}, {1, 2}));
    ItemTile* low = TileAt(0, 0, 0);
    ItemTile* high = TileAt(1, 0, 0);
    Tap(high);
    Advance(0.5);
    // The wait above covers the flight and the uncover delay; without this check the low tile
    // could pass below by never having been uncovered.
    ASSERT_TRUE(low->GetTouch_Avaiable());
    board->SetUndo();
    Advance(0.3);
    EXPECT_FALSE(low->GetTouch_Avaiable());
    EXPECT_TRUE(low->shadow->gameObject()->activeSelf());
    EXPECT_TRUE(high->GetTouch_Avaiable());
}

TEST_F(BoardTest, AnUndoneTileUnderAHigherTileIsShadedItself) {
    StartPlaying(Level({Row(3, 0), Row(3, 0)}, {1, 2}));
    ItemTile* low = TileAt(0, 0, 0);
    // The low tile leaves from beneath its cover, which a tap could not do, so the high tile is
    // still in place when the undo brings it back.
    low->SetItemTileSuggest(); // the hint may take covered tiles
    Advance(0.4);
    board->SetUndo();
    Advance(0.3);
    EXPECT_EQ(low->itemTileState, Config::ITEMTILE_STATE::FLOOR);
    EXPECT_FALSE(low->GetTouch_Avaiable());
    // Exactly one, for the high tile above: the trip to the bar and back neither loses the contact
    // nor counts it twice.
    EXPECT_EQ(low->itemTileCheckCollision->countCollision, 1);
}

TEST_F(UndoTest, ShuffleKeepsTheKindCountsOfTheBoardAndLeavesTheBarAlone) {
    Board({1, 1, 2, 2, 3, 3, 4, 4, 1, 2, 3, 4});
    Tap(Tile(0));
    Advance(0.4);
    // Counting by ItemData compares how many tiles each kind has and ignores which tile got it, as
    // a shuffle may move kinds but not create or drop them.
    std::map<const ItemData*, int> before;
    for (ItemTile* t : Tiles())
        ++before[t->itemData];
    const ItemData* inBar = board->listItemSlots[0]->itemTile->itemData;
    board->SetShuffle();
    // Just past the shuffle's 0.3 s, when scales and layers must be back to normal.
    Advance(0.35);
    std::map<const ItemData*, int> after;
    for (ItemTile* t : Tiles()) {
        ++after[t->itemData];
        EXPECT_EQ(t->objGroup->transform()->localScale(), eng::Vec3::One());
        EXPECT_EQ(t->bg->sortingLayerName, "Floor1");
    }
    EXPECT_EQ(before, after);
    EXPECT_EQ(board->listItemSlots[0]->itemTile->itemData, inBar);
    // Twelve tiles less the one in the bar took part.
    EXPECT_EQ(board->listShuffle_ItemTiles.size(), 11u);
}

TEST_F(UndoTest, ReviveEmptiesTheBarAt01sAndShufflesAt02s) {
    Board({1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4});
    // These seven are 1 2 3 4 1 2 3: no kind appears three times, so the bar fills without a match
    // and the level is lost.
    for (int i = 0; i < 7; ++i)
        Tap(Tile(i));
    Advance(1.5);
    ASSERT_EQ(Config::gameState, Config::GAME_STATE::LOSE);
    board->Revive();
    Advance(0.07); // whole frames: 0.083 s
    EXPECT_EQ(board->listItemSlots.size(), 7u);
    // 0.083 s and 0.03 s more pass the 0.1 s mark but stay short of 0.2 s, so the bar is empty and
    // the shuffle has not begun.
    Advance(0.03);
    EXPECT_TRUE(board->listItemSlots.empty());
    EXPECT_EQ(Tiles().size(), 12u);
    for (ItemTile* t : Tiles())
        EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::FLOOR);
    // A tween on objGroup is the sign that the shuffle has started; none may run before the 0.2 s
    // mark.
    EXPECT_FALSE(eng::Tweens::IsTweening(Tiles()[0]->objGroup->transform()));
    Advance(0.1);
    EXPECT_TRUE(eng::Tweens::IsTweening(Tiles()[0]->objGroup->transform()));
}
