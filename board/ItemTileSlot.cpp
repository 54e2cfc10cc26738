#include "board/ItemTileSlot.h"

#include <cstring>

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
    const eng::Vec3 place{ItemTile::TILE_SIZE * (indexSlot - 3), 0, 0};
    // Most entries already stand at their place: a slide there would only set it again, frame after
    // frame (only these slides and the bar's insertion move an entry).
    const eng::Vec3 now = transform()->localPosition();
    if (std::memcmp(&now, &place, sizeof now) == 0 && !eng::Tweens::IsTweening(transform())) return;
    eng::Tweens::Kill(transform());
    moveResetPosSlot_Sequence = eng::Tweens::NewSequence(this);
    moveResetPosSlot_Sequence.Insert(0,
                                     eng::DOLocalMove(transform(), place, 0.2f).SetEase(eng::Ease::OutQuad));
}
