#pragma once
// A 2D grid layer: which cells hold a tile. Only presence matters to the game (a painted cell is a
// tile position); the cell's picture is kept as an id for tools.
#include <cstdint>
#include <unordered_map>

#include "engine/component.h"

namespace eng {

// Integer cell bounds: min inclusive, max exclusive (an empty layer has min == max == 0).
struct BoundsInt {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int sizeX() const { return xMax - xMin; }
    int sizeY() const { return yMax - yMin; }
};

class Tilemap : public Component {
public:
    // Paints (id != 0) or clears (id == 0) cell (x, y); the bounds grow to hold painted cells.
    void SetTile(int x, int y, std::uint32_t id = 1);
    // Whether cell (x, y) holds a tile.
    bool HasTile(int x, int y) const;
    // Smallest bounds that hold every painted cell.
    BoundsInt cellBounds() const { return bounds_; }
    // Number of painted cells.
    int GetUsedTilesCount() const { return static_cast<int>(cells_.size()); }
    // Removes every tile.
    void ClearAllTiles();

    void Describe(nlohmann::json& entry) const override;

private:
    static std::uint64_t Key(int x, int y) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(y);
    }
    void RecomputeBounds();
    std::unordered_map<std::uint64_t, std::uint32_t> cells_;
    BoundsInt bounds_;
};

} // namespace eng
