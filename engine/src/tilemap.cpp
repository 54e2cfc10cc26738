/*
 * Keeps a sparse grid of tile ids together with the smallest box around them. Cells sit in a map
 * under a packed x and y, id 0 means no tile, and the box's upper edges are exclusive.
 */
#include "engine/tilemap.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

namespace eng {

void Tilemap::SetTile(int x, int y, std::uint32_t id) {
    if (id == 0) {
        // Only a tile that was really there can shrink the box, and finding the new edges takes a
        // scan of all cells.
        if (cells_.erase(Key(x, y))) RecomputeBounds();
        return;
    }
    bool wasEmpty = cells_.empty();
    cells_[Key(x, y)] = id;
    if (wasEmpty) {
        // A first tile at (2, 3) gives {2, 3, 3, 4}; adding (5, 1) widens it to {2, 1, 6, 4}.
        bounds_ = {x, y, x + 1, y + 1};
        return;
    }
    bounds_.xMin = std::min(bounds_.xMin, x);
    bounds_.yMin = std::min(bounds_.yMin, y);
    bounds_.xMax = std::max(bounds_.xMax, x + 1);
    bounds_.yMax = std::max(bounds_.yMax, y + 1);
}

bool Tilemap::HasTile(int x, int y) const {
    return cells_.count(Key(x, y)) > 0;
}

void Tilemap::ClearAllTiles() {
    cells_.clear();
    bounds_ = {};
}

void Tilemap::RecomputeBounds() {
    if (cells_.empty()) {
        bounds_ = {};
        return;
    }
    BoundsInt b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (auto& [key, id] : cells_) {
        // The upper half of the key is x, the lower half y. Going through 32 bits brings negative
        // coordinates back.
        int x = static_cast<int>(static_cast<std::uint32_t>(key >> 32));
        int y = static_cast<int>(static_cast<std::uint32_t>(key & 0xffffffffu));
        b.xMin = std::min(b.xMin, x);
        b.yMin = std::min(b.yMin, y);
        b.xMax = std::max(b.xMax, x + 1);
        b.yMax = std::max(b.yMax, y + 1);
    }
    bounds_ = b;
}

void Tilemap::Describe(nlohmann::json& entry) const {
    entry["tiles"] = GetUsedTilesCount();
    entry["tilemapBounds"] = {bounds_.xMin, bounds_.yMin, bounds_.xMax, bounds_.yMax};
}

} // namespace eng
