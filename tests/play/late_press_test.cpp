// Presses and taps that the real play scene accepts just before the board changes under them: a
// power-up whose press completes after the level is lost, a button pressed between the last tap and
// the end popup, and the testers' undo-then-tap steps.
#include <map>

#include "board/ItemTileCheckCollision.h"
#include "board/ItemTileSlot.h"
#include "engine/named_values.h"
#include "engine/sprite_renderer.h"
#include "play/BuyItemPopup.h"
#include "play/FreeItemPopup.h"
#include "play/PausePopup2.h"
#include "play_scene_fixture.h"

namespace {
using H = Config::ITEMHELP_TYPE;
const char* kButtons = "Canvas/SafeArea/ItemGroup/";

bool TapObject(eng::Engine& engine, const std::string& name) {
    return eng::Harness::TapObject(engine, name);
}
} // namespace

class LatePressTest : public PlaySceneTest {
protected:
    std::map<const ItemData*, int> BarKinds() const {
        std::map<const ItemData*, int> n;
        for (ItemTileSlot* s : board->listItemSlots)
            if (s->itemTile) ++n[s->itemTile->itemData];
        return n;
    }
    // Taps uncovered tiles, never a third of a kind, until the bar holds seven; the last has just been
    // tapped, and the lose checks of the earlier landings have all run.
    void FillTheBar() {
        while (board->listItemSlots.size() < 7) {
            auto inBar = BarKinds();
            ItemTile* pick = nullptr;
            for (ItemTile* t : board->BoardTiles())
                if (t->itemTileState == Config::ITEMTILE_STATE::FLOOR && t->GetTouch_Avaiable() &&
                    inBar[t->itemData] < 2) {
                    pick = t;
                    break;
                }
            ASSERT_NE(pick, nullptr);
            Tap(pick);
            if (board->listItemSlots.size() < 7) Advance(1.4);
        }
    }
    // Taps, completing triples first, until one tile is left on the board with its pair in the bar;
    // false when the board ran into a loss instead.
    bool PlayDownToTheLastTile() {
        for (int taps = 0; taps < 300 && Config::gameState == Config::GAME_STATE::PLAYING; ++taps) {
            auto inBar = BarKinds();
            std::vector<ItemTile*> open;
            for (ItemTile* t : board->BoardTiles())
                if (t->itemTileState == Config::ITEMTILE_STATE::FLOOR && t->GetTouch_Avaiable())
                    open.push_back(t);
            if (board->BoardTiles().size() == 1 && open.size() == 1 && inBar[open[0]->itemData] == 2)
                return true;
            if (open.empty()) return false;
            ItemTile* pick = open.front();
            for (ItemTile* t : open)
                if (inBar[t->itemData] > inBar[pick->itemData]) pick = t;
            Tap(pick);
            Advance(0.7);
        }
        return false;
    }
    std::vector<const ItemData*> BoardKinds() const {
        std::vector<const ItemData*> kinds;
        for (ItemTile* t : board->BoardTiles())
            kinds.push_back(t->itemData);
        return kinds;
    }
};

TEST_F(LatePressTest, NoPowerUpRunsOnceTheBoardIsDecidedAndNoButtonComesBack) {
    struct Case {
        const char* button;
        H type;
    };
    for (const Case& c :
         {Case{"btnShuffle", H::SHUFFLE}, Case{"btnUndo", H::UNDO}, Case{"btnSuggest", H::SUGGEST}}) {
        SCOPED_TRACE(c.button);
        TearDown();
        SetUp();
        LoadPlaying(6);
        FillTheBar();
        // The last tile lands 0.3 s after its tap and the loss comes 1 s later; the press taken 0.1 s
        // before the loss completes 0.2 s after it. Then a press every 0.35 s, as the testers did.
        Advance(1.2);
        ASSERT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
        const int owned = Config::GetCount_ItemHelp(c.type);
        ASSERT_GE(owned, 1);
        const std::string path = std::string(kButtons) + c.button;
        ASSERT_TRUE(TapObject(*engine, path));
        Advance(0.2);
        ASSERT_EQ(Config::gameState, Config::GAME_STATE::LOSE);
        const auto kinds = BoardKinds();
        for (int i = 0; i < 8; ++i) {
            Advance(0.35);
            TapObject(*engine, path);
        }
        Advance(1);
        EXPECT_EQ(Config::GetCount_ItemHelp(c.type), owned);
        EXPECT_EQ(BoardKinds(), kinds);
        EXPECT_EQ(board->listItemSlots.size(), 7u);
        for (TalUIButton* b :
             {gpm->btnPause, gpm->btnWatchVideo, gpm->btnShuffle, gpm->btnUndo, gpm->btnSuggest})
            EXPECT_FALSE(b->Interactable()) << b->gameObject()->name;
    }
}

// A button pressed in the half second between the last tile and the win, or in the second between the
// full bar and the loss: the end popup comes alone and nothing is spent. An owned undo still takes the
// tile back from a full bar, the one move that changes the outcome.
TEST_F(LatePressTest, BetweenTheLastTapAndTheEndPopupOnlyAnUndoOfTheFullBarActs) {
    struct Case {
        const char* button;
        bool win;
        int undos;
        Config::GAME_STATE after;
    };
    using S = Config::GAME_STATE;
    const Case cases[] = {
        {"Canvas/SafeArea/Top/btnPause", true, 3, S::WIN},
        {"Canvas/SafeArea/Top/btnWatchVideo", true, 3, S::WIN},
        {"btnShuffle", true, 3, S::WIN},
        {"btnSuggest", true, 3, S::WIN},
        {"btnUndo", true, 3, S::WIN},
        {"Canvas/SafeArea/Top/btnPause", false, 3, S::LOSE},
        {"Canvas/SafeArea/Top/btnWatchVideo", false, 3, S::LOSE},
        {"btnShuffle", false, 3, S::LOSE},
        {"btnSuggest", false, 3, S::LOSE},
        {"btnUndo", false, 0, S::LOSE},
        {"btnUndo", false, 3, S::PLAYING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.win ? " before the win" : " before the loss"));
        TearDown();
        SetUp();
        Config::SetCount_ItemHelp(H::UNDO, c.undos);
        LoadPlaying(6);
        Advance(1); // the wheel and pause buttons are in
        if (c.win) {
            ASSERT_TRUE(PlayDownToTheLastTile());
            Tap(board->BoardTiles().front());
        } else {
            FillTheBar();
        }
        const int counts[] = {Config::GetCount_ItemHelp(H::UNDO), Config::GetCount_ItemHelp(H::SUGGEST),
                              Config::GetCount_ItemHelp(H::SHUFFLE)};
        Advance(0.05);
        const std::string path = c.button[0] == 'C' ? c.button : std::string(kButtons) + c.button;
        ASSERT_TRUE(TapObject(*engine, path));
        Advance(3);
        EXPECT_EQ(Config::gameState, c.after);
        EXPECT_FALSE(gpm->pausePopup->gameObject()->activeSelf());
        EXPECT_EQ(eng::NamedValues::Read("rewards.open"), nlohmann::json::array());
        EXPECT_FALSE(BuyItemPopup::instance && BuyItemPopup::instance->gameObject()->activeSelf());
        EXPECT_FALSE(FreeItemPopup::instance && FreeItemPopup::instance->gameObject()->activeSelf());
        const bool rescued = c.after == S::PLAYING;
        EXPECT_EQ(Config::GetCount_ItemHelp(H::UNDO), counts[0] - (rescued ? 1 : 0));
        EXPECT_EQ(Config::GetCount_ItemHelp(H::SUGGEST), counts[1]);
        EXPECT_EQ(Config::GetCount_ItemHelp(H::SHUFFLE), counts[2]);
        if (rescued) {
            EXPECT_EQ(board->listItemSlots.size(), 6u);
        }
    }
}

TEST_F(LatePressTest, TheTestersUndoThenTapStepsLeaveNoCoveredTileFree) {
    // Level 6, seed 7: tile 0 of the first floor lies under tiles 13 and 14 of the second. Tile 13
    // is undone and flies back for 0.2 s; 14 is tapped in the last 0.1 s of that flight.
    eng::Random::InitState(7);
    Load(6);
    Advance(2);
    ASSERT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    ASSERT_TRUE(TapObject(*engine, "Level6/Floors/Floor2/13"));
    Advance(0.6);
    ASSERT_TRUE(TapObject(*engine, std::string(kButtons) + "btnUndo"));
    Advance(0.43);
    ASSERT_TRUE(TapObject(*engine, "Level6/Floors/Floor2/14"));
    Advance(1);
    int covered = 0;
    for (ItemTile* t : board->BoardTiles()) {
        SCOPED_TRACE(t->gameObject()->name);
        if (t->itemTileCheckCollision->countCollision == 0) continue;
        ++covered;
        EXPECT_FALSE(t->GetTouch_Avaiable());
        EXPECT_TRUE(t->shadow->gameObject()->activeSelf());
    }
    EXPECT_GT(covered, 0);
    ItemTile* low = nullptr;
    for (ItemTile* t : board->BoardTiles())
        if (t->floorIndex == 0 && t->gameObject()->name == "0") low = t;
    ASSERT_NE(low, nullptr);
    EXPECT_GT(low->itemTileCheckCollision->countCollision, 0);
    EXPECT_FALSE(low->GetTouch_Avaiable());
}
