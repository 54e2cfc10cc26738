/*
 * Turns a parsed level into a tree of game objects and registers one builder per level number. The
 * registered builder reads the level's file when it runs, so registering opens no level file. A
 * good file goes on to the object builder, which hangs the grid maps, the floor transforms and the
 * slot bar under one root and stores pointers to them in the board component on that root.
 */
#include "board/LevelTemplate.h"

#include <string>

#include "board/BoardTemplates.h"
#include "board/GameLevelManager.h"
#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/sprite_renderer.h"
#include "engine/tilemap.h"

eng::GameObject* BuildLevelObject(const LevelDefinition& level, eng::Transform* parent,
                                  const std::string& name) {
    eng::GameObject* root = eng::GameObject::Create(name, parent);
    auto* board = root->AddComponent<GameLevelManager>();
    board->configLevelGame = level.configLevelGame;
    // A kind that ItemData::Get does not know is dropped without a message, so the board's list
    // can be shorter than level.kinds.
    for (int kind : level.kinds)
        if (const ItemData* data = ItemData::Get(kind)) board->listItemDataOnMaps.push_back(data);
    board->itemTileTemplate = eng::Template{"ItemTile"};
    board->itemTileSlotTemplate = eng::Template{"ItemTileSlot"};

    eng::GameObject* maps = eng::GameObject::Create("TileMaps", root->transform());
    board->tileMapGroup = maps;
    eng::GameObject* floors = eng::GameObject::Create("Floors", root->transform());
    // Each pass appends one map and one floor transform, so the same index means the same floor in
    // both lists, bottom floor first.
    for (std::size_t i = 0; i < level.floors.size(); ++i) {
        const LevelFloor& f = level.floors[i];
        // An unnamed layer is named by its 1-based position: i = 2 gives "Floor3".
        std::string floorName = f.name.empty() ? "Floor" + std::to_string(i + 1) : f.name;
        auto* map = eng::GameObject::Create(floorName, maps->transform())->AddComponent<eng::Tilemap>();
        for (const LevelCell& c : f.cells)
            map->SetTile(c.x, c.y);
        board->listTileMaps.push_back(map);
        eng::GameObject* floor = eng::GameObject::Create(floorName, floors->transform());
        // The offset goes on the floor's transform only; the tilemap keeps whole cell coordinates
        // without it.
        floor->transform()->SetLocalPosition({f.offsetX, f.offsetY, 0});
        board->listFloors.push_back(floor->transform());
    }

    eng::GameObject* bar = eng::GameObject::Create("SlotBar", root->transform());
    eng::GameObject* slotBG = eng::GameObject::Create("slotBG", bar->transform());
    slotBG->transform()->SetLocalPosition({-0.2f, 0, 0});
    slotBG->AddComponent<eng::SpriteRenderer>()->sprite = SlotBarSprite();
    board->slotBG = slotBG;
    board->slotParentTranform = eng::GameObject::Create("SlotParent", bar->transform())->transform();
    return root;
}

eng::GameObject* BuildLevelTemplate(int level, eng::Transform* parent, const std::string& assetRoot) {
    const std::string name = "Level" + std::to_string(level);
    LevelFileResult file = LoadLevelFile(level, assetRoot);
    if (!file.ok()) {
        eng::Log::Error("board", "level " + std::to_string(level) + " does not start: " + file.error);
        return eng::GameObject::Create(name, parent);
    }
    return BuildLevelObject(file.level, parent, name);
}

void RegisterLevelTemplates() {
    RegisterBoardTemplates();
    // The lambda copies n, because the loop variable is gone by the time a template is built.
    for (int n = 1; n <= LEVEL_COUNT; ++n)
        eng::Assets::RegisterTemplate("NewLevel/Level" + std::to_string(n),
                                      [n](eng::Transform* parent) { return BuildLevelTemplate(n, parent); });
}
