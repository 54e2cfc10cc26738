/*
 * Plays the first tutorial on a two-row board, taking its three guided tiles in the order 2, 0, 1
 * and following the hand until it disappears.
 */
#include "board_fixture.h"

TEST_F(BoardTest, TheGuideFollowsTheFirstWaitingTileWhateverTheTapOrder) {
    Config::ResetForTests();
    StartPlaying(Level({Row(3, 0, -2), Row(3, 0, 2)}, {1, 2, 3}), 1);
    ASSERT_TRUE(Config::CheckTutorial_1());
    auto guided = board->listItemTile_Tutorials;
    ASSERT_EQ(guided.size(), 3u);
    ASSERT_TRUE(board->handGuild.get());
    auto handAt = [&] { return board->handGuild->transform()->position().xy(); };
    EXPECT_EQ(handAt(), guided[0]->transform()->position().xy());

    Tap(TileAt(0, 0, -2)); // an ordinary tile does nothing during the guide
    EXPECT_TRUE(board->listItemSlots.empty());

    Tap(guided[2].get());
    EXPECT_EQ(handAt(), guided[0]->transform()->position().xy());
    // Tile 2 is already taken, so the hand moves to tile 1, the one still waiting. A guide that
    // merely counted taps would have pointed there one tap too early.
    Tap(guided[0].get());
    EXPECT_EQ(handAt(), guided[1]->transform()->position().xy());
    Tap(guided[1].get());
    engine->StepFrames(1);
    EXPECT_FALSE(board->handGuild.get());
    EXPECT_FALSE(Config::CheckTutorial_1());
    EXPECT_EQ(board->slotBG->GetComponent<eng::SpriteRenderer>()->sortingLayerName, "Default");
    Advance(0.4);
    EXPECT_TRUE(board->listItemSlots.empty()); // the three matched
    Tap(TileAt(0, 0, -2));
    EXPECT_EQ(board->listItemSlots.size(), 1u);
}
