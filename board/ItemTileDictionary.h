#pragma once
// Tiles grouped by kind, kinds kept in the order they were first added (the hint search walks
// them in that order).
#include <utility>
#include <vector>

#include "state/Config.h"

class ItemTile;

class ItemTileDictionary {
public:
    using Entry = std::pair<Config::ITEM_TYPE, std::vector<ItemTile*>>;

    // Appends a tile to its kind's list, creating the list when the kind is new.
    void Add(Config::ITEM_TYPE kind, ItemTile* tile);
    // The kind's list; an empty list when the kind has none.
    const std::vector<ItemTile*>& List(Config::ITEM_TYPE kind) const;
    bool ContainsKey(Config::ITEM_TYPE kind) const;
    void Clear() { entries_.clear(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    // Kinds in first-added order.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};
