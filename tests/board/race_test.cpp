// Deferred steps of the board (the uncover wait, a shuffle's end, the win check) that fire after the
// board has changed under them, each at the instants that race.
#include <nlohmann/json.hpp>

#include "board_fixture.h"
#include "engine/store.h"

namespace {
using State = Config::ITEMTILE_STATE;

bool Lists(const ItemTileDictionary& dic, const ItemTile* tile) {
    for (const auto& [kind, tiles] : dic.entries())
        for (const ItemTile* t : tiles)
            if (t == tile) return true;
    return false;
}
} // namespace

class RaceTest : public BoardTest {
protected:
    // Floor 1 sits half a tile left: its tiles at x = -0.6 and 0.6 both lie over floor 0's tile at 0.
    void TwoOverOne() {
        StartPlaying(
            Level({Cells({{0, 0}, {5, 0}, {6, 0}}), Cells({{0, 0}, {1, 0}, {7, 0}}, -0.6f)}, {1, 2}));
        low = TileAt(0, 0, 0);
        h1 = TileAt(1, 0, 0);
        h2 = TileAt(1, 1, 0);
    }
    void ExpectCovered(ItemTile* t) {
        EXPECT_EQ(t->itemTileState, State::FLOOR);
        EXPECT_GT(t->itemTileCheckCollision->countCollision, 0);
        EXPECT_FALSE(t->GetTouch_Avaiable());
        EXPECT_TRUE(t->shadow->gameObject()->activeSelf());
        board->CheckSuggestAvaiable(); // fills the hint's list of uncovered tiles
        EXPECT_FALSE(Lists(board->dicItemTiles, t));
    }
    // Presses at the tile, holds `hold` seconds, releases there or a long way off.
    void PressHoldRelease(ItemTile* t, double hold, bool releaseOff) {
        eng::Vec3 p = t->transform()->position();
        engine->pointer().Press(1, {p.x, p.y});
        Advance(hold);
        eng::Vec2 up = releaseOff ? eng::Vec2{p.x + 30, p.y + 30} : eng::Vec2{p.x, p.y};
        if (releaseOff) engine->pointer().Move(1, up);
        engine->StepFrames(1);
        engine->pointer().Release(1, up);
        engine->StepFrames(1);
    }
    ItemTile* low = nullptr;
    ItemTile* h1 = nullptr;
    ItemTile* h2 = nullptr;
};

TEST_F(RaceTest, ATileUncoveredWhileAnUndoneTileFliesBackOntoItStaysCovered) {
    // The undo flight lasts 0.2 s; the second cover leaves during it, the uncover wait (0.1 s) would
    // end after the undone tile has landed on the low tile again.
    for (double tapAfter : {0.02, 0.1, 0.12, 0.15, 0.18}) {
        SCOPED_TRACE(tapAfter);
        TearDown();
        SetUp();
        TwoOverOne();
        Tap(h1);
        Advance(0.6);
        ASSERT_EQ(low->itemTileCheckCollision->countCollision, 1);
        board->SetUndo();
        Advance(tapAfter);
        Tap(h2);
        Advance(1);
        ASSERT_EQ(h1->itemTileState, State::FLOOR);
        ExpectCovered(low);
        Tap(low); // a tap where only the covered tile lies reaches nothing
        EXPECT_EQ(low->itemTileState, State::FLOOR);
        Tap(h1);
        Advance(0.15); // the last cover has gone: uncovered as usual
        EXPECT_TRUE(low->GetTouch_Avaiable());
        EXPECT_FALSE(low->shadow->gameObject()->activeSelf());
    }
}

TEST_F(RaceTest, ATileTheHintTakesDuringItsUncoverWaitIsNotMadeTouchableInTheBar) {
    TwoOverOne();
    Tap(h1);
    Tap(h2);
    Advance(0.05); // the uncover wait runs
    low->SetItemTileSuggest();
    Advance(0.5);
    ASSERT_EQ(low->itemTileState, State::SLOT);
    EXPECT_FALSE(low->GetTouch_Avaiable());
}

TEST_F(RaceTest, ATileTappedDuringAShuffleStaysOnTheMoveLayerInTheBar) {
    for (double tapAfter : {0.0, 0.05, 0.12, 0.25}) {
        SCOPED_TRACE(tapAfter);
        TearDown();
        SetUp();
        StartPlaying(Level({Row(6, -3)}, {1, 2}));
        ItemTile* t = TileAt(0, -3, 0);
        board->SetShuffle();
        Advance(tapAfter);
        Tap(t);
        Advance(1);
        ASSERT_EQ(t->itemTileState, State::SLOT);
        EXPECT_EQ(t->FaceLayer(), "Move");
        EXPECT_EQ(t->objGroup->transform()->localScale(), eng::Vec3::One());
        for (ItemTile* other : Tiles())
            EXPECT_EQ(other->FaceLayer(), "Floor1");
    }
}

TEST_F(RaceTest, NoTileStaysEnlargedOnceTheFingerIsUpWhateverTheShuffleDid) {
    // Pressed during the shuffle and held past its end (0.3 s); released on the tile or off it.
    for (double pressAt : {0.0, 0.1, 0.2, 0.25, 0.29, 0.31})
        for (bool releaseOff : {false, true}) {
            SCOPED_TRACE(testing::Message() << pressAt << (releaseOff ? " released off" : " released on"));
            TearDown();
            SetUp();
            StartPlaying(Level({Row(6, -3)}, {1, 2}));
            ItemTile* t = TileAt(0, 0, 0);
            board->SetShuffle();
            Advance(pressAt);
            PressHoldRelease(t, 0.5, releaseOff);
            Advance(0.5);
            for (ItemTile* tile : Tiles()) {
                EXPECT_EQ(tile->objGroup->transform()->localScale(), eng::Vec3::One());
                EXPECT_EQ(tile->FaceLayer(), "Floor1");
                EXPECT_FALSE(tile->isHover);
            }
            if (t->itemTileState != State::FLOOR) { // a release on it still clicks it into the bar
                EXPECT_EQ(t->objGroup->transform()->localScale(), eng::Vec3::One());
            }
        }
}

TEST_F(RaceTest, AnUndoDuringTheWinWaitPutsATileBackAndTheLevelIsNotWon) {
    StartPlaying(Level({Row(6, -3)}, {1, 2}));
    SetKinds({1, 1, 1, 2, 2, 2});
    for (ItemTile* t : Tiles())
        Tap(t);
    // The first 1 lands: the 1s match on an empty board and the win waits 0.5 s; the 2s still fly.
    for (int i = 0; i < 30 && board->listItemSlots.size() > 3; ++i)
        engine->StepFrames(1);
    ASSERT_TRUE(board->CheckGameFinished());
    ASSERT_EQ(Bar(), (std::vector<int>{2, 2, 2}));
    board->SetUndo(); // the last 2, not yet matched
    Advance(1);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    ASSERT_EQ(Tiles().size(), 1u);
    Tap(Tiles()[0]);
    Advance(1);
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
}

TEST_F(RaceTest, TheDumpCallsATileTouchableOnlyWhenATapWouldTakeIt) {
    TwoOverOne();
    auto touchable = [](const ItemTile* t) {
        nlohmann::json entry;
        t->Describe(entry);
        return entry["touchable"].get<bool>();
    };
    ASSERT_TRUE(h1->GetTouch_Avaiable());
    EXPECT_TRUE(touchable(h1));
    EXPECT_FALSE(touchable(low)) << "covered";
    // Level 2's hint tutorial on screen.
    auto running = Config::runningGameLevel;
    Config::runningGameLevel = [] { return 2; };
    eng::Store::Current().SetInt("tut_2", 0);
    Config::isShowTut2 = true;
    ASSERT_TRUE(Config::CheckTutorial_2());
    EXPECT_FALSE(touchable(h1)) << "under the tutorial";
    Config::isShowTut2 = false;
    Config::runningGameLevel = running;
    Config::gameState = Config::GAME_STATE::PAUSE;
    EXPECT_FALSE(touchable(h1)) << "paused";
    Tap(h1);
    Advance(0.3);
    EXPECT_EQ(h1->itemTileState, State::FLOOR) << "and a tap indeed does nothing";
}
