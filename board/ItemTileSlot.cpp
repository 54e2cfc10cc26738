#include "board/ItemTileSlot.h"

#include "board/ItemTile.h"
#include "engine/game_object.h"

void ItemTileSlot::SetItemSlot_Match3() {
    if (!itemTile) {
        ItemTileSlot_Match3_CallBack();
        return;
    }
    itemTile->SetItemTile_Match3([this] { ItemTileSlot_Match3_CallBack(); });
}

void ItemTileSlot::ItemTileSlot_Match3_CallBack() {
    eng::Destroy(gameObject());
}

void ItemTileSlot::ResetPosSlot(int indexSlot) {
    if (itemTile) itemTile->SetOrderLayer_Move(indexSlot);
    eng::Tweens::Kill(transform());
    moveResetPosSlot_Sequence = eng::Tweens::NewSequence(this);
    moveResetPosSlot_Sequence.Insert(
        0, eng::DOLocalMove(transform(), {ItemTile::TILE_SIZE * (indexSlot - 3), 0, 0}, 0.2f)
               .SetEase(eng::Ease::OutQuad));
}
