/*
 * Deals small hand-written boards, taps or presses tiles through the pointer, and steps the engine
 * between checks. A tile's touch flag, shadow and countCollision are read together, because the
 * count of covering tiles decides the other two. Since a cover lifts only some time after the tap,
 * checks sit on both sides of that delay.
 */
#include "board_fixture.h"

// Cover: a tile is shaded and untouchable while a higher-floor detector overlaps its own.
TEST_F(BoardTest, ATileUnderOneHigherTileIsShadedUntil01sAfterItLeaves) {
    StartPlaying(Level({Row(3, 0), Row(3, 0)}, {1, 2}));
    ItemTile* low = TileAt(0, 0, 0);
    ItemTile* high = TileAt(1, 0, 0);
    EXPECT_FALSE(low->GetTouch_Avaiable());
    EXPECT_TRUE(low->shadow->gameObject()->activeSelf());
    EXPECT_EQ(low->itemTileCheckCollision->countCollision, 1);
    EXPECT_TRUE(high->GetTouch_Avaiable());
    EXPECT_FALSE(high->shadow->gameObject()->activeSelf());

    Tap(low); // covered: the pointer reaches the higher tile at the same place instead
    EXPECT_EQ(high->itemTileState, Config::ITEMTILE_STATE::MOVE_TO_SLOT);
    EXPECT_EQ(low->itemTileState, Config::ITEMTILE_STATE::FLOOR);
    // At 0.05 s the higher tile has left the floor but still counts as a cover; the next step
    // brings the total to 0.15 s, past the release.
    Advance(0.05);
    EXPECT_FALSE(low->GetTouch_Avaiable());
    Advance(0.1);
    EXPECT_TRUE(low->GetTouch_Avaiable());
    EXPECT_FALSE(low->shadow->gameObject()->activeSelf());
}

// Cells 5, 6 and 7 are fillers: they bring the board to six tiles, a multiple of three, and lie
// too far away to cover cell 0.
TEST_F(BoardTest, ATileUnderTwoHigherTilesStaysShadedUntilBothLeave) {
    // Floor 1 sits half a tile left: its tiles at x = -0.6 and 0.6 both lie over floor 0's tile at 0.
    StartPlaying(Level({Cells({{0, 0}, {5, 0}, {6, 0}}), Cells({{0, 0}, {1, 0}, {7, 0}}, -0.6f)}, {1, 2}));
    ItemTile* low = TileAt(0, 0, 0);
    EXPECT_EQ(low->itemTileCheckCollision->countCollision, 2);
    Tap(TileAt(1, 0, 0));
    // Well past the release delay, so only the second cover can still be blocking the tile.
    Advance(0.3);
    EXPECT_FALSE(low->GetTouch_Avaiable());
    EXPECT_EQ(low->itemTileCheckCollision->countCollision, 1);
    Tap(TileAt(1, 1, 0));
    Advance(0.15);
    EXPECT_TRUE(low->GetTouch_Avaiable());
}

TEST_F(BoardTest, TilesOfOneFloorNeverShadeEachOther) {
    // Overlapping detectors on one floor (cells 0.6 apart through two floors' worth of offset).
    StartPlaying(Level({Row(3, 0)}, {1}));
    for (ItemTile* t : Tiles()) {
        EXPECT_TRUE(t->GetTouch_Avaiable());
        EXPECT_EQ(t->itemTileCheckCollision->countCollision, 0);
    }
    ItemTile* a = TileAt(0, 0, 0);
    ItemTile* b = TileAt(0, 1, 0);
    // Tiles stand 1.2 apart, so an offset of 0.3 lays b over most of a while both keep the same
    // floor index.
    b->transform()->SetLocalPosition(a->transform()->localPosition() + eng::Vec3{0.3f, 0, 1});
    engine->StepFrames(2);
    EXPECT_TRUE(a->GetTouch_Avaiable());
    EXPECT_TRUE(b->GetTouch_Avaiable());
}

TEST_F(BoardTest, TapsOutsidePlayingAndDuringTheEntranceDoNothing) {
    Start(Level({Row(3)}, {1}));
    Tap(Tiles()[0]); // still flying in
    EXPECT_TRUE(board->listItemSlots.empty());
    Advance(1.2);
    // The state is written directly, with the tiles already landed, so nothing but the state can
    // refuse the tap.
    for (auto state : {Config::GAME_STATE::PAUSE, Config::GAME_STATE::WIN, Config::GAME_STATE::LOSE}) {
        Config::gameState = state;
        Tap(Tiles()[0]);
        EXPECT_TRUE(board->listItemSlots.empty());
        EXPECT_EQ(Tiles()[0]->itemTileState, Config::ITEMTILE_STATE::FLOOR);
    }
    Config::gameState = Config::GAME_STATE::PLAYING;
    // The control: the same tile accepts a tap once the state is PLAYING.
    Tap(Tiles()[0]);
    EXPECT_EQ(board->listItemSlots.size(), 1u);
}

TEST_F(BoardTest, APressThatSlidesOffATileDoesNotTapIt) {
    StartPlaying(Level({Row(3)}, {1}));
    ItemTile* t = Tiles()[0];
    eng::Vec3 p = t->transform()->position();
    engine->pointer().Press(1, {p.x, p.y});
    engine->StepFrames(1);
    EXPECT_EQ(t->bg->sortingLayerName, "Hover");
    // Five units up is more than four tiles away, so the release lands outside the tile that was
    // pressed.
    engine->pointer().Move(1, {p.x, p.y + 5});
    engine->StepFrames(1);
    EXPECT_EQ(t->bg->sortingLayerName, "Floor1");
    engine->pointer().Release(1, {p.x, p.y + 5});
    engine->StepFrames(1);
    EXPECT_TRUE(board->listItemSlots.empty());
    Advance(0.2);
    EXPECT_EQ(t->objGroup->transform()->localScale(), eng::Vec3::One());
}
