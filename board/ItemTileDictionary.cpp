/*
 * Tile pointers grouped by kind in a flat vector searched from the front: a new kind goes to the
 * back, which keeps first-added order. Nothing here owns or deletes a tile.
 */
#include "board/ItemTileDictionary.h"

void ItemTileDictionary::Add(Config::ITEM_TYPE kind, ItemTile* tile) {
    for (auto& e : entries_)
        if (e.first == kind) {
            e.second.push_back(tile);
            return;
        }
    entries_.push_back({kind, {tile}});
}

const std::vector<ItemTile*>& ItemTileDictionary::List(Config::ITEM_TYPE kind) const {
    // Shared by all kinds without tiles, so the returned reference outlives the call.
    static const std::vector<ItemTile*> empty;
    for (auto& e : entries_)
        if (e.first == kind) return e.second;
    return empty;
}

bool ItemTileDictionary::ContainsKey(Config::ITEM_TYPE kind) const {
    for (auto& e : entries_)
        if (e.first == kind) return true;
    return false;
}
