// Board controller: the hint search, as the board model does it.
#include <algorithm>
#include <string>

#include "board/BoardHost.h"
#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "board/ItemTileSlot.h"
#include "engine/game_object.h"
#include "engine/log.h"

// Takes a fresh snapshot of the board's tiles. AI_Suggest reads that list, so both callers run
// this first; an older list would miss tiles that have moved since.
void GameLevelManager::GatherSuggest() {
    listSuggest_ItemTiles = BoardTiles();
    eng::Log::Info("board", "listSuggest_ItemTiles:" + std::to_string(listSuggest_ItemTiles.size()));
    Split_ListSuggest_ItemTiles();
}

// Files the snapshot by kind twice: dicItemTiles gets only tiles whose touch is on,
// dicItemTiles_ALL gets the covered ones too. The walk runs from the back, so later tiles of the
// list are added first.
void GameLevelManager::Split_ListSuggest_ItemTiles() {
    std::vector<ItemTile*> copy = listSuggest_ItemTiles;
    dicItemTiles.Clear();
    dicItemTiles_ALL.Clear();
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
        ItemTile* tile = *it;
        // Without itemData there is no kind to file the tile under, and reading itemType would
        // dereference null.
        if (!tile->itemData) continue;
        if (tile->GetTouch_Avaiable()) dicItemTiles.Add(tile->itemData->itemType, tile);
        dicItemTiles_ALL.Add(tile->itemData->itemType, tile);
    }
}

// Translates between tiles and the model's ids: it fills a touch flag and a tile pointer per id,
// lets the model choose, then maps the chosen ids back in the model's order.
std::vector<ItemTile*> GameLevelManager::AI_Suggest() {
    // Uncovered is what the tiles show (touch on), which follows the cover detectors 0.1 s late.
    std::vector<char> uncovered(static_cast<std::size_t>(boardModel.TileCount()), 0);
    std::vector<ItemTile*> byId(uncovered.size(), nullptr);
    for (ItemTile* tile : listSuggest_ItemTiles) {
        const int id = ModelTile(tile);
        // A negative id cast to size_t would index far outside both tables.
        if (id < 0) continue;
        byId[static_cast<std::size_t>(id)] = tile;
        uncovered[static_cast<std::size_t>(id)] = tile->GetTouch_Avaiable() ? 1 : 0;
    }
    BoardModel::SuggestTrace trace;
    const std::vector<int> ids = boardModel.Suggest(uncovered, &trace);
    if (trace.pairStep) eng::Log::Info("board", "Tim 1 item mo cho xuong");
    if (trace.pairKind >= 0) {
        eng::Log::Info("board", "countItemData == 2");
        eng::Log::Info("board", "itemData:" + Config::NameOf(static_cast<Config::ITEM_TYPE>(trace.pairKind)));
    }
    // An id with no tile in the snapshot has a null pointer here and is dropped, so the result can
    // be shorter than ids.
    std::vector<ItemTile*> found;
    for (int id : ids)
        if (ItemTile* tile = byId[static_cast<std::size_t>(id)]) found.push_back(tile);
    return found;
}

// Runs the same search as SetSuggest but moves no tile; it does still replace the snapshot and
// both dictionaries.
bool GameLevelManager::CheckSuggestAvaiable() {
    GatherSuggest();
    std::vector<ItemTile*> found = AI_Suggest();
    eng::Log::Info("board", "listItemTileSuggests:" + std::to_string(found.size()));
    return !found.empty();
}

bool GameLevelManager::IsOnAFloor(const ItemTile* tile) const {
    const int id = ModelTile(tile);
    return id >= 0 && boardModel.OnFloor(id);
}

void GameLevelManager::SetSuggest() {
    GatherSuggest();
    std::vector<ItemTile*> found = AI_Suggest();
    eng::Log::Info("board", "listItemTileSuggests:" + std::to_string(found.size()));
    if (found.empty()) return;
    if (BoardHost::instance) BoardHost::instance->SetSuggestSuccess();
    StartCoroutine(SetSuggest_Routine(std::move(found)));
}

// Raw pointers become refs before the first wait, since a tile may be gone when its turn comes.
// Counted from the routine's start, the turns fall at about 0.02, 0.12 and 0.22 s; a skipped tile
// still uses up its 0.1 s.
eng::Routine GameLevelManager::SetSuggest_Routine(std::vector<ItemTile*> listItemTileSuggests) {
    std::vector<eng::Ref<ItemTile>> tiles;
    for (ItemTile* t : listItemTileSuggests)
        tiles.push_back(t->ref<ItemTile>());
    co_await eng::WaitForSeconds(0.02f);
    for (auto& ref : tiles) {
        // A tap in between may already have sent this tile to the bar; sending it twice would leave
        // an entry without its tile that never clears.
        if (ItemTile* t = ref.get(); t && IsOnAFloor(t)) t->SetItemTileSuggest();
        co_await eng::WaitForSeconds(0.1f);
    }
}
