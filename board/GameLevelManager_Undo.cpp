// Board controller: undo, shuffle and revive, as the board model rules them.
#include <algorithm>

#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "board/ItemTileSlot.h"
#include "engine/game_object.h"
#include "engine/random.h"

namespace {
// Handed to the model's Shuffle as its source of random numbers, so the draws come from the
// engine's generator.
int EngineDraw(int n) {
    return eng::Random::Range(0, n);
}
} // namespace

bool GameLevelManager::CheckUndoAvaiable() const {
    return !boardModel.UndoOrder().empty();
}

// Runs before DropBarEntry, while the entry and its tile pointer still exist.
ItemTile* GameLevelManager::TakeBackFromBar(ItemTileSlot* entry) {
    // Back under its floor (after the floor's other tiles), keeping its place in the world.
    ItemTile* tile = entry->itemTile;
    if (tile && tile->floorIndex >= 0 && tile->floorIndex < static_cast<int>(listFloors.size()))
        tile->transform()->SetParent(listFloors[tile->floorIndex], true);
    return tile;
}

// The entry leaves both lists before its object is destroyed, so neither keeps a dangling pointer.
void GameLevelManager::DropBarEntry(ItemTileSlot* entry) {
    listCheckUndo_ItemTileSlots.erase(
        std::remove(listCheckUndo_ItemTileSlots.begin(), listCheckUndo_ItemTileSlots.end(), entry),
        listCheckUndo_ItemTileSlots.end());
    listItemSlots.erase(std::remove(listItemSlots.begin(), listItemSlots.end(), entry), listItemSlots.end());
    eng::Destroy(entry->gameObject());
}

// Searches from the newest entry back. A null result ends SetUndo early and stops the loop in
// SetUndoAll.
ItemTileSlot* GameLevelManager::UndoneEntry(int tile) const {
    for (auto it = listCheckUndo_ItemTileSlots.rbegin(); it != listCheckUndo_ItemTileSlots.rend(); ++it)
        if (ModelTile((*it)->itemTile) == tile) return *it;
    return nullptr;
}

// The model picks the tile and the bar follows. The position routine starts last, when the entry
// has already left listItemSlots.
void GameLevelManager::SetUndo() {
    ItemTileSlot* entry = UndoneEntry(boardModel.Undo());
    if (!entry) return;
    if (ItemTile* tile = TakeBackFromBar(entry)) tile->SetItemTile_Undo();
    DropBarEntry(entry);
    StartCoroutine(SetListItemSlot_ResetPosition_Now());
}

// Each pass undoes one step in the model, until no entry matches. Tiles are placed at once instead
// of flying, so they are already in state FLOOR when the loop ends.
void GameLevelManager::SetUndoAll() {
    while (ItemTileSlot* entry = UndoneEntry(boardModel.Undo())) {
        if (ItemTile* tile = TakeBackFromBar(entry)) tile->SetItemTile_Undo_Now();
        DropBarEntry(entry);
    }
}

// The model deals the new kinds and reports them as events; the tiles only play those back, found
// through a table indexed by model id.
void GameLevelManager::SetShuffle() {
    listShuffle_ItemTiles = BoardTiles();
    BoardEvents events;
    boardModel.Shuffle(EngineDraw, &events);
    std::vector<ItemTile*> byId(static_cast<std::size_t>(boardModel.TileCount()), nullptr);
    for (ItemTile* t : listShuffle_ItemTiles)
        if (ModelTile(t) >= 0) byId[static_cast<std::size_t>(ModelTile(t))] = t;
    for (const BoardEvent& e : events)
        if (e.type == BoardEvent::Type::NewKind && byId[static_cast<std::size_t>(e.tile)])
            byId[static_cast<std::size_t>(e.tile)]->SetItemTile_Shuffle(ItemData::Get(e.kind));
}

void GameLevelManager::Revive() {
    StartCoroutine(Revive_Routine());
}

// Undo comes first so that tiles from the bar are back on their floors for the shuffle. The 0.1 s
// pause is shorter than the 0.2 s flight of SetItemTile_Undo, but SetUndoAll starts no flights.
eng::Routine GameLevelManager::Revive_Routine() {
    co_await eng::WaitForSeconds(0.1f);
    SetUndoAll();
    co_await eng::WaitForSeconds(0.1f);
    SetShuffle();
}
