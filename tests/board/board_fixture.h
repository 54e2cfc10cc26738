#pragma once
// A play scene with a board built from a level written in the test, on the steppable clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardTemplates.h"
#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "board/ItemTileCheckCollision.h"
#include "board/ItemTileSlot.h"
#include "board/LevelTemplate.h"
#include "board/SortingLayerSetup.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/pointer_input.h"
#include "engine/random.h"
#include "engine/sprite_renderer.h"
#include "engine/store.h"
#include "engine/tween.h"
#include "play/GamePlayManager.h"
#include "play/StarGroup.h"
#include "state/Config.h"

// A floor of `count` cells in one row from (x0, y), or the given cells.
inline LevelFloor Row(int count, int x0 = 0, int y = 0, float offX = 0, float offY = 0) {
    LevelFloor f;
    for (int i = 0; i < count; ++i)
        f.cells.push_back({x0 + i, y});
    f.offsetX = offX;
    f.offsetY = offY;
    return f;
}
inline LevelFloor Cells(std::vector<LevelCell> cells, float offX = 0, float offY = 0) {
    LevelFloor f;
    f.cells = std::move(cells);
    f.offsetX = offX;
    f.offsetY = offY;
    return f;
}
inline LevelDefinition Level(std::vector<LevelFloor> floors, std::vector<int> kinds) {
    LevelDefinition d;
    d.floors = std::move(floors);
    d.kinds = std::move(kinds);
    return d;
}

class BoardTest : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    void SetUp() override {
        engine = std::make_unique<eng::Engine>();
        eng::Store::UseInMemory();
        Config::ResetForTests();
        eng::Random::InitState(1234);
        SetupSortingLayers();
        RegisterBoardTemplates();
    }
    void TearDown() override {
        engine.reset();
        Config::ResetForTests();
    }

    // Builds the play scene for `def` as level `level`; the board's first frame has run afterwards.
    void Start(const LevelDefinition& def, int level = 2) {
        eng::Assets::RegisterTemplate("NewLevel/Level" + std::to_string(level),
                                      [def, level](eng::Transform* p) {
                                          return BuildLevelObject(def, p, "Level" + std::to_string(level));
                                      });
        eng::GameObject* o = eng::GameObject::Create("GamePlayManager");
        gpm = o->AddComponent<GamePlayManager>();
        gpm->isTest = true;
        gpm->level = level;
        gpm->starGroup = eng::GameObject::Create("StarGroup")->AddComponent<StarGroup>();
        engine->StepFrames(2); // controller's Start loads the level; the board's Start runs next
        board = GameLevelManager::instance;
        ASSERT_NE(board, nullptr);
    }
    // Starts and waits until play is on (every floor has landed).
    void StartPlaying(const LevelDefinition& def, int level = 2) {
        Start(def, level);
        Advance(def.floors.size() * 0.04 + 1.1);
        ASSERT_EQ(Config::gameState, Config::GAME_STATE::PLAYING);
    }
    void Advance(double seconds) { engine->AdvanceSeconds(seconds, kStep); }

    std::vector<ItemTile*> Tiles() const { return board->BoardTiles(); }
    ItemTile* TileAt(int floor, int x, int y) const {
        for (ItemTile* t : Tiles())
            if (t->floorIndex == floor && t->posTile.x == x && t->posTile.y == y) return t;
        return nullptr;
    }
    // Gives a tile another kind, on its face and in the board's rules.
    void SetKind(ItemTile* t, int kind) {
        t->itemData = ItemData::Get(kind);
        board->boardModel.SetKind(t->indexShowTile, kind);
    }
    // Gives the board's tiles kinds in board order.
    void SetKinds(const std::vector<int>& kinds) {
        auto tiles = Tiles();
        for (std::size_t i = 0; i < kinds.size() && i < tiles.size(); ++i)
            SetKind(tiles[i], kinds[i]);
    }
    // Taps through the pointer path: a finger pressed and released at the tile's world position.
    void Tap(ItemTile* t) {
        eng::Vec3 p = t->transform()->position();
        engine->pointer().Press(1, {p.x, p.y});
        engine->StepFrames(1);
        engine->pointer().Release(1, {p.x, p.y});
        engine->StepFrames(1);
    }
    // Kinds in the bar, left to right.
    std::vector<int> Bar() const {
        std::vector<int> kinds;
        for (ItemTileSlot* s : board->listItemSlots)
            kinds.push_back(static_cast<int>(s->itemTile->itemData->itemType));
        return kinds;
    }

    std::unique_ptr<eng::Engine> engine;
    GamePlayManager* gpm = nullptr;
    GameLevelManager* board = nullptr;
};
