#pragma once
// One tile position of a level, in reading order; the kind is drawn later.
#include "state/ItemData.h"

// A grid cell of a floor's layer (x right, y up).
struct Vector2Int {
    int x = 0;
    int y = 0;
    bool operator==(const Vector2Int&) const = default;
};

struct ItemTileData {
    int floorIndex = 0;
    Vector2Int posTile;
    const ItemData* itemData = nullptr;
    int indexOnMap = 0; // 1-based over the whole level

    ItemTileData() = default;
    // The record of cell posTile on floor floorIndex; itemData stays empty.
    ItemTileData(int _floorIndex, int _indexOnMap, Vector2Int _posTile)
        : floorIndex(_floorIndex), posTile(_posTile), indexOnMap(_indexOnMap) {}
};
