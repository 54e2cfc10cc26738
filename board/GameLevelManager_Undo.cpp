// Board controller: undo, shuffle and revive.
#include <algorithm>

#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "board/ItemTileSlot.h"
#include "engine/game_object.h"
#include "engine/random.h"

bool GameLevelManager::CheckUndoAvaiable() const {
    return !listCheckUndo_ItemTileSlots.empty();
}

ItemTile* GameLevelManager::TakeBackFromBar(ItemTileSlot* entry) {
    // Back under its floor (after the floor's other tiles), keeping its place in the world.
    ItemTile* tile = entry->itemTile;
    if (tile && tile->floorIndex >= 0 && tile->floorIndex < static_cast<int>(listFloors.size()))
        tile->transform()->SetParent(listFloors[tile->floorIndex], true);
    return tile;
}

void GameLevelManager::DropBarEntry(ItemTileSlot* entry) {
    listCheckUndo_ItemTileSlots.erase(
        std::remove(listCheckUndo_ItemTileSlots.begin(), listCheckUndo_ItemTileSlots.end(), entry),
        listCheckUndo_ItemTileSlots.end());
    listItemSlots.erase(std::remove(listItemSlots.begin(), listItemSlots.end(), entry), listItemSlots.end());
    eng::Destroy(entry->gameObject());
}

void GameLevelManager::SetUndo() {
    if (listCheckUndo_ItemTileSlots.empty()) return;
    ItemTileSlot* entry = listCheckUndo_ItemTileSlots.back();
    if (ItemTile* tile = TakeBackFromBar(entry)) tile->SetItemTile_Undo();
    DropBarEntry(entry);
    StartCoroutine(SetListItemSlot_ResetPosition_Now());
}

void GameLevelManager::SetUndoAll() {
    const std::size_t count = listCheckUndo_ItemTileSlots.size();
    for (std::size_t k = 0; k < count && !listCheckUndo_ItemTileSlots.empty(); ++k) {
        ItemTileSlot* entry = listCheckUndo_ItemTileSlots.back();
        ItemTile* tile = TakeBackFromBar(entry);
        if (tile) tile->SetItemTile_Undo_Now();
        DropBarEntry(entry);
    }
}

void GameLevelManager::SetShuffle() {
    listShuffle_ItemTiles = BoardTiles();
    std::vector<ItemTile*> copy = listShuffle_ItemTiles;
    std::vector<const ItemData*> kinds;
    for (std::size_t i = 0, n = copy.size(); i < n; ++i) {
        int r = eng::Random::Range(0, static_cast<int>(copy.size()));
        kinds.push_back(copy[r]->itemData);
        copy.erase(copy.begin() + r);
    }
    for (std::size_t i = 0; i < listShuffle_ItemTiles.size(); ++i)
        listShuffle_ItemTiles[i]->SetItemTile_Shuffle(kinds[i]);
}

void GameLevelManager::Revive() {
    StartCoroutine(Revive_Routine());
}

eng::Routine GameLevelManager::Revive_Routine() {
    co_await eng::WaitForSeconds(0.1f);
    SetUndoAll();
    co_await eng::WaitForSeconds(0.1f);
    SetShuffle();
}
