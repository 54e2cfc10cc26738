// A board drawn larger than the bar (the play screen frames it to the band it has): the rules see
// nothing of it, and a tile changes size smoothly on its way between the board and the bar.
#include "board_fixture.h"

namespace {
constexpr float kBoardScale = 1.6f;

float WorldScale(const ItemTile* t) {
    return t->transform()->lossyScale().x;
}
} // namespace

class BoardScaleTest : public BoardTest {
protected:
    // Floor 1 lies over floor 0's first tile.
    void StartScaled() {
        Start(Level({Row(3, 0), Row(3, 0)}, {1, 2}));
        board->FloorGroup()->SetLocalScale({kBoardScale, kBoardScale, 1});
        Advance(2 * 0.04 + 1.1);
        ASSERT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    }
};

TEST_F(BoardScaleTest, CoversAndTapsStandAsOnAnUnscaledBoard) {
    StartScaled();
    ItemTile* low = TileAt(0, 0, 0);
    ItemTile* high = TileAt(1, 0, 0);
    EXPECT_EQ(low->itemTileCheckCollision->countCollision, 1);
    EXPECT_FALSE(low->GetTouch_Avaiable());
    EXPECT_EQ(TileAt(0, 1, 0)->itemTileCheckCollision->countCollision, 1);
    // The touch box grew with the board: a press beyond an unscaled tile's edge still takes the tile.
    ItemTile* right = TileAt(1, 2, 0);
    const eng::Vec3 p = right->transform()->position();
    const eng::Vec2 edge{p.x + 0.45f * TILE_TOUCH_SIZE * kBoardScale, p.y};
    engine->pointer().Press(1, edge);
    engine->StepFrames(1);
    engine->pointer().Release(1, edge);
    engine->StepFrames(1);
    EXPECT_EQ(right->itemTileState, Config::ITEMTILE_STATE::MOVE_TO_SLOT);
    Tap(low); // the pointer reaches the higher tile there
    EXPECT_EQ(high->itemTileState, Config::ITEMTILE_STATE::MOVE_TO_SLOT);
    Advance(0.15);
    EXPECT_TRUE(low->GetTouch_Avaiable());
}

TEST_F(BoardScaleTest, ATileShrinksSmoothlyToTheBarsSizeAndGrowsBackOnUndo) {
    StartScaled();
    ItemTile* t = TileAt(1, 1, 0);
    EXPECT_FLOAT_EQ(WorldScale(t), kBoardScale);
    Tap(t);
    float last = WorldScale(t);
    EXPECT_NEAR(last, kBoardScale, 0.1f); // no jump on leaving its floor
    while (t->itemTileState == Config::ITEMTILE_STATE::MOVE_TO_SLOT) {
        engine->StepFrames(1);
        const float now = WorldScale(t);
        EXPECT_LE(now, last + 1e-5f);
        EXPECT_LT(last - now, 0.12f) << "a jump in size";
        last = now;
    }
    EXPECT_FLOAT_EQ(WorldScale(t), 1.0f); // landed in the bar at the bar's size
    board->SetUndo();
    Advance(0.25);
    EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::FLOOR);
    EXPECT_FLOAT_EQ(WorldScale(t), kBoardScale);
    EXPECT_FLOAT_EQ(t->transform()->localScale().x, 1.0f);
}

TEST_F(BoardScaleTest, ReviveReturnsTheBarsTilesAtTheBoardsSize) {
    StartScaled();
    ItemTile* t = TileAt(1, 2, 0);
    Tap(t);
    Advance(0.1); // still on its way
    board->Revive();
    Advance(0.5);
    EXPECT_EQ(t->itemTileState, Config::ITEMTILE_STATE::FLOOR);
    EXPECT_FLOAT_EQ(WorldScale(t), kBoardScale);
}

TEST_F(BoardTest, TheFirstLevelsHandIsAsLargeAgainstItsTileOnAScaledBoard) {
    Config::ResetForTests();
    Start(Level({Row(3, 0, -2), Row(3, 0, 2)}, {1, 2, 3}), 1);
    board->FloorGroup()->SetLocalScale({kBoardScale, kBoardScale, 1});
    Advance(2 * 0.04 + 1.1);
    ASSERT_TRUE(board->handGuild.get());
    EXPECT_FLOAT_EQ(board->handGuild->transform()->lossyScale().x, kBoardScale);
    EXPECT_EQ(board->handGuild->transform()->position().xy(),
              board->listItemTile_Tutorials[0]->transform()->position().xy());
}
