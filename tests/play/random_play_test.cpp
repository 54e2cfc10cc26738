// Seeded random play on real levels through the pointer path: taps, presses held and slid, undo, hint
// and shuffle at random instants, revive after a loss. After every quiet spell the board must be whole,
// and the cover detectors, the bar and the board order must be the board model's.
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "board/ItemTileCheckCollision.h"
#include "board/ItemTileSlot.h"
#include "board/LevelFile.h"
#include "engine/sprite_renderer.h"
#include "play_scene_fixture.h"

namespace {
using State = Config::ITEMTILE_STATE;
using H = Config::ITEMHELP_TYPE;

// Longer than the lose check (1 s after a landing) and any flight or slide.
constexpr double kQuietSpell = 1.6;
constexpr int kActionsPerSpell = 5;
constexpr int kSpellsPerGame = 14;
constexpr int kRevivesPerGame = 2;

bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}
} // namespace

class RandomPlayTest : public PlaySceneTest {
protected:
    void Play(int level, std::uint32_t seed) {
        rng.seed(seed);
        history.str("");
        for (H type : {H::UNDO, H::SUGGEST, H::SHUFFLE})
            Config::SetCount_ItemHelp(type, 40);
        LoadPlaying(level);
        int revives = 0;
        for (int spell = 0; spell < kSpellsPerGame; ++spell) {
            for (int a = 0; a < kActionsPerSpell && Config::gameState == Config::GAME_STATE::PLAYING; ++a) {
                Act();
                WaitFrames(Below(27)); // up to 0.45 s
            }
            Advance(kQuietSpell);
            SCOPED_TRACE(history.str());
            CheckBoard();
            if (HasFailure() || Config::gameState == Config::GAME_STATE::WIN) return;
            if (Config::gameState == Config::GAME_STATE::LOSE) {
                if (revives++ == kRevivesPerGame) return;
                // As the lose popup's paid revive does; play goes on at once, amid the revive's steps.
                history << "revive; ";
                board->Revive();
                gpm->SetRevive_Success();
            }
        }
    }

private:
    int Below(int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); }
    void WaitFrames(int n) {
        if (n > 0) engine->StepFrames(n);
    }
    ItemTile* AnyBoardTile() {
        std::vector<ItemTile*> tiles = board->BoardTiles();
        return tiles.empty() ? nullptr : tiles[Below(static_cast<int>(tiles.size()))];
    }
    bool ScreenOf(ItemTile* t, eng::Vec2& at) {
        return t && eng::Harness::ScreenPositionOf(t->gameObject(), at);
    }

    void Act() {
        const int roll = Below(100);
        eng::Vec2 at;
        if (roll < 50) { // a tap wherever a tile lies, covered or not: the pointer finds the top one
            ItemTile* t = AnyBoardTile();
            if (!ScreenOf(t, at)) return;
            history << "tap " << t->gameObject()->name << "; ";
            eng::Harness::Tap(*engine, at);
        } else if (roll < 62) { // pressed, held, maybe slid onto another tile, released
            ItemTile* t = AnyBoardTile();
            if (!ScreenOf(t, at)) return;
            const int hold = Below(40);
            history << "press " << t->gameObject()->name << " " << hold << "f";
            eng::Harness::Press(at);
            WaitFrames(hold);
            eng::Vec2 to;
            if (Below(2) == 0 && ScreenOf(AnyBoardTile(), to)) {
                history << " slide";
                eng::Harness::Move(to);
                engine->StepFrames(1 + Below(10));
                at = to;
            }
            history << "; ";
            eng::Harness::Release(at);
            engine->StepFrames(1);
        } else {
            static const char* const kButtons[] = {"btnUndo", "btnUndo", "btnSuggest", "btnShuffle"};
            const char* button = kButtons[Below(4)];
            history << button << "; ";
            eng::Harness::TapObject(*engine, std::string("Canvas/SafeArea/ItemGroup/") + button);
        }
    }

    // Every tile still on the board with how many tiles lie over it by the board model's rule.
    std::map<ItemTile*, int> CoversByPlace() const {
        std::map<ItemTile*, int> covers;
        for (ItemTile* t : board->BoardTiles())
            covers[t] = board->boardModel.CoverCount(t->indexShowTile);
        return covers;
    }

    // The scene's board and bar are the model's, tile for tile, in the same order and of the same kind.
    void CheckModel() {
        const BoardModel& m = board->boardModel;
        std::vector<int> onFloors, bar, undo;
        for (ItemTile* t : board->BoardTiles()) {
            onFloors.push_back(t->indexShowTile);
            EXPECT_EQ(m.KindOf(t->indexShowTile), static_cast<int>(t->itemData->itemType));
        }
        EXPECT_EQ(onFloors, m.BoardOrder());
        for (ItemTileSlot* e : board->listItemSlots)
            bar.push_back(e->itemTile->indexShowTile);
        for (ItemTileSlot* e : board->listCheckUndo_ItemTileSlots)
            undo.push_back(e->itemTile->indexShowTile);
        EXPECT_EQ(bar, std::vector<int>(m.Bar().begin(), m.Bar().end()));
        EXPECT_EQ(undo, std::vector<int>(m.UndoOrder().begin(), m.UndoOrder().end()));
    }

    void CheckBoard() {
        CheckModel();
        std::map<int, int> kinds; // board and bar together
        for (const auto& [t, covers] : CoversByPlace()) {
            SCOPED_TRACE("board tile " + t->gameObject()->name + " on floor " +
                         std::to_string(t->floorIndex));
            ++kinds[static_cast<int>(t->itemData->itemType)];
            EXPECT_EQ(t->itemTileState, State::FLOOR);
            EXPECT_EQ(t->itemTileCheckCollision->countCollision, covers);
            EXPECT_EQ(t->GetTouch_Avaiable(), covers == 0);
            EXPECT_EQ(t->shadow->gameObject()->activeSelf(), covers > 0);
            EXPECT_EQ(t->FaceLayer(), "Floor" + std::to_string(t->floorIndex + 1));
            EXPECT_EQ(t->objGroup->transform()->localScale(), eng::Vec3::One());
            EXPECT_FALSE(t->isHover);
        }
        const auto& bar = board->listItemSlots;
        EXPECT_LE(bar.size(), 7u);
        std::map<int, int> inBar;
        for (std::size_t i = 0; i < bar.size(); ++i) {
            SCOPED_TRACE("bar slot " + std::to_string(i));
            ItemTileSlot* entry = bar[i];
            ItemTile* t = entry->itemTile;
            ASSERT_NE(t, nullptr);
            const int kind = static_cast<int>(t->itemData->itemType);
            ++kinds[kind];
            ++inBar[kind];
            if (i > 0 && kind != static_cast<int>(bar[i - 1]->itemTile->itemData->itemType)) {
                EXPECT_EQ(inBar[kind], 1) << "a kind's tiles stand together";
            }
            EXPECT_EQ(t->transform()->parent(), entry->transform());
            EXPECT_EQ(t->itemTileState, State::SLOT);
            EXPECT_FALSE(t->GetTouch_Avaiable());
            EXPECT_EQ(t->FaceLayer(), "Move");
            EXPECT_EQ(t->objGroup->transform()->localScale(), eng::Vec3::One());
            EXPECT_TRUE(
                Near(entry->transform()->localPosition().x, ItemTile::TILE_SIZE * (static_cast<int>(i) - 3)));
        }
        for (const auto& [kind, n] : inBar)
            EXPECT_LT(n, 3) << "kind " << kind << " should have matched";
        for (const auto& [kind, n] : kinds)
            EXPECT_EQ(n % 3, 0) << "kind " << kind;
        // The undo list holds exactly the bar's entries, each once; no other entry lives.
        const auto& undo = board->listCheckUndo_ItemTileSlots;
        EXPECT_EQ(std::set<ItemTileSlot*>(undo.begin(), undo.end()),
                  std::set<ItemTileSlot*>(bar.begin(), bar.end()));
        EXPECT_EQ(undo.size(), bar.size());
        EXPECT_EQ(board->slotParentTranform->childCount(), static_cast<int>(bar.size()));
        if (Config::gameState == Config::GAME_STATE::WIN) {
            EXPECT_TRUE(board->BoardTiles().empty());
            EXPECT_TRUE(bar.empty());
        }
    }

    std::mt19937 rng;
    std::ostringstream history;
};

TEST_F(RandomPlayTest, SeededGamesOnRealLevelsKeepTheBoardWhole) {
    eng::Log::SetEnabled(false);
    for (int level : {6, 23, 61})
        for (std::uint32_t seed : {1u, 2u}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
            TearDown();
            SetUp();
            eng::Random::InitState(seed);
            Play(level, seed);
            if (HasFailure()) break;
        }
    eng::Log::SetEnabled(true);
}
