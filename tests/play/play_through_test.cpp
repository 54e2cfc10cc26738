// Whole games through the real play scene: the board flies in, tiles are tapped through the pointer
// path, matches clear them, and the game ends as WIN or LOSE in the harness's dump.
#include <map>

#include "board/ItemTileSlot.h"
#include "play_scene_fixture.h"

namespace {
std::string DumpedState() {
    return eng::Harness::Dump()["values"]["play.gameState"].get<std::string>();
}
} // namespace

class PlayThroughTest : public PlaySceneTest {
protected:
    std::vector<ItemTile*> Tappable() const {
        std::vector<ItemTile*> out;
        for (ItemTile* t : board->BoardTiles())
            if (t->itemTileState == Config::ITEMTILE_STATE::FLOOR && t->GetTouch_Avaiable()) out.push_back(t);
        return out;
    }
    std::map<const ItemData*, int> BarKinds() const {
        std::map<const ItemData*, int> n;
        for (ItemTileSlot* s : board->listItemSlots)
            if (s->itemTile) ++n[s->itemTile->itemData];
        return n;
    }
    // Lets a tapped tile land and any match clear.
    void Settle() { Advance(0.7); }
};

TEST_F(PlayThroughTest, MatchingEveryTileWinsTheLevel) {
    LoadPlaying(2);
    EXPECT_EQ(DumpedState(), "PLAYING");
    int taps = 0, matches = 0;
    while (Config::gameState == Config::GAME_STATE::PLAYING && taps < 300) {
        std::vector<ItemTile*> open = Tappable();
        if (open.empty()) {
            Settle();
            continue;
        }
        // Prefer the kind the bar holds most of, so every third tap of a kind makes a match.
        auto inBar = BarKinds();
        ItemTile* pick = open.front();
        for (ItemTile* t : open)
            if (inBar[t->itemData] > inBar[pick->itemData]) pick = t;
        const std::size_t before = board->BoardTiles().size();
        const bool completes = inBar[pick->itemData] == 2; // read now: a matched tile is freed
        Tap(pick);
        ++taps;
        Settle();
        if (completes) ++matches;
        EXPECT_LT(board->BoardTiles().size(), before);
    }
    Advance(1);
    EXPECT_GE(matches, 1);
    EXPECT_EQ(DumpedState(), "WIN");
    EXPECT_EQ(eng::Harness::Dump()["values"]["config.currLevel"], 3);
    EXPECT_GT(gpm->starGroup->score, 0);
}

TEST_F(PlayThroughTest, FillingTheBarWithoutAMatchLosesTheLevel) {
    LoadPlaying(6);
    for (int taps = 0; taps < 40 && Config::gameState == Config::GAME_STATE::PLAYING; ++taps) {
        // Never a third of a kind: the bar fills with pairs and singles.
        auto inBar = BarKinds();
        ItemTile* pick = nullptr;
        for (ItemTile* t : Tappable())
            if (inBar[t->itemData] < 2) {
                pick = t;
                break;
            }
        if (!pick) break;
        Tap(pick);
        Settle();
    }
    Advance(1.5);
    EXPECT_EQ(board->listItemSlots.size(), 7u);
    EXPECT_EQ(DumpedState(), "LOSE");
    EXPECT_FALSE(gpm->btnUndo->Interactable());
}
