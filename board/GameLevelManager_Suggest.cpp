// Board controller: the hint search.
#include <algorithm>
#include <string>

#include "board/BoardHost.h"
#include "board/GameLevelManager.h"
#include "board/ItemTile.h"
#include "board/ItemTileSlot.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace {
bool Contains(const std::vector<Config::ITEM_TYPE>& kinds, Config::ITEM_TYPE k) {
    return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
}
} // namespace

void GameLevelManager::GatherSuggest() {
    listSuggest_ItemTiles = BoardTiles();
    eng::Log::Info("board", "listSuggest_ItemTiles:" + std::to_string(listSuggest_ItemTiles.size()));
    Split_ListSuggest_ItemTiles();
}

void GameLevelManager::Split_ListSuggest_ItemTiles() {
    std::vector<ItemTile*> copy = listSuggest_ItemTiles;
    dicItemTiles.Clear();
    dicItemTiles_ALL.Clear();
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
        ItemTile* tile = *it;
        if (!tile->itemData) continue;
        if (tile->GetTouch_Avaiable()) dicItemTiles.Add(tile->itemData->itemType, tile);
        dicItemTiles_ALL.Add(tile->itemData->itemType, tile);
    }
}

std::vector<ItemTile*> GameLevelManager::AI_Suggest() {
    const int B = static_cast<int>(listItemSlots.size());
    auto kindOf = [](ItemTileSlot* entry) { return entry->itemTile->itemData->itemType; };
    auto inBar = [this](ItemTileSlot* entry) {
        return CountItemTileSlot_Have_ItemData(entry->itemTile->itemData);
    };

    // Completing a kind of the bar from uncovered tiles.
    if (B >= 1) {
        std::vector<Config::ITEM_TYPE> examined;
        for (ItemTileSlot* entry : listItemSlots) {
            Config::ITEM_TYPE k = kindOf(entry);
            if (Contains(examined, k)) break;
            examined.push_back(k);
            int c = inBar(entry);
            const auto& U = dicItemTiles.List(k);
            if (c == 2 && B <= 6 && U.size() >= 1) return {U[0]};
            if (c == 1 && B <= 5 && U.size() >= 2) return {U[0], U[1]};
        }
    }
    // A fresh triple, uncovered first.
    if (B <= 4) {
        for (const auto& [k, U] : dicItemTiles.entries())
            if (U.size() >= 3) return {U[0], U[1], U[2]};
        for (const auto& [k, A] : dicItemTiles_ALL.entries())
            if (A.size() >= 3) return {A[0], A[1], A[2]};
        return {};
    }
    // Two more for the first kind that has two left anywhere.
    if (B == 5) {
        for (ItemTileSlot* entry : listItemSlots) {
            const auto& A = dicItemTiles_ALL.List(kindOf(entry));
            if (A.size() >= 2) return {A[A.size() - 1], A[A.size() - 2]};
        }
        return {};
    }
    // One more for a pair, covered or not.
    eng::Log::Info("board", "Tim 1 item mo cho xuong");
    std::vector<Config::ITEM_TYPE> examined;
    for (ItemTileSlot* entry : listItemSlots) {
        Config::ITEM_TYPE k = kindOf(entry);
        if (Contains(examined, k)) return {};
        examined.push_back(k);
        if (inBar(entry) == 2) {
            eng::Log::Info("board", "countItemData == 2");
            eng::Log::Info("board", "itemData:" + Config::NameOf(k));
            const auto& A = dicItemTiles_ALL.List(k);
            if (!A.empty()) return {A.back()};
        }
    }
    return {};
}

bool GameLevelManager::CheckSuggestAvaiable() {
    GatherSuggest();
    std::vector<ItemTile*> found = AI_Suggest();
    eng::Log::Info("board", "listItemTileSuggests:" + std::to_string(found.size()));
    return !found.empty();
}

bool GameLevelManager::IsOnAFloor(const ItemTile* tile) const {
    eng::Transform* parent = tile->transform()->parent();
    return std::find(listFloors.begin(), listFloors.end(), parent) != listFloors.end();
}

void GameLevelManager::SetSuggest() {
    GatherSuggest();
    std::vector<ItemTile*> found = AI_Suggest();
    eng::Log::Info("board", "listItemTileSuggests:" + std::to_string(found.size()));
    if (found.empty()) return;
    if (BoardHost::instance) BoardHost::instance->SetSuggestSuccess();
    StartCoroutine(SetSuggest_Routine(std::move(found)));
}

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
