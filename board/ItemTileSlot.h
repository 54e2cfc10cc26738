#pragma once
// One occupied place of the slot bar; the tile is this object's child.
#include "engine/component.h"
#include "engine/tween.h"

class ItemTile;

class ItemTileSlot : public eng::Component {
public:
    ItemTile* itemTile = nullptr;
    eng::Sequence moveResetPosSlot_Sequence;

    void SetItemTile(ItemTile* tile) { itemTile = tile; }
    // The tile's match animation; the entry (with its tile) is destroyed when it ends.
    void SetItemSlot_Match3();
    void ItemTileSlot_Match3_CallBack();
    // Slides to slot `indexSlot` in 0.2 s; the tile takes that slot's drawing order.
    void ResetPosSlot(int indexSlot);
};
