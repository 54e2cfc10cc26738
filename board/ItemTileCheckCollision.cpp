/*
 * Keeps a tile's touch and shade in step with the tiles lying over it, by counting overlapping
 * detectors from higher floors. An enter report covers the tile at once; an exit that leaves no
 * cover starts the tile's delayed routine, which checks the count again before uncovering. Both
 * reports are ignored unless the tile is in state FLOOR.
 */
#include "board/ItemTileCheckCollision.h"

#include "board/ItemTile.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"

void ItemTileCheckCollision::Start() {
    countCollision = 0;
}

void ItemTileCheckCollision::OnEnable() {
    // A detector that is switched off hears no end reports of its own, so an old count would linger.
    countCollision = 0;
}

ItemTile* ItemTileCheckCollision::DetectorTile(eng::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(TAG)) return nullptr;
    auto* detector = other->gameObject()->GetComponent<ItemTileCheckCollision>();
    return detector ? detector->itemTile : nullptr;
}

void ItemTileCheckCollision::OnTriggerEnter2D(eng::Collider2D* other) {
    ItemTile* otherTile = DetectorTile(other);
    if (!otherTile || !itemTile || itemTile->itemTileState != Config::ITEMTILE_STATE::FLOOR) return;
    // Only a higher floorIndex covers: a tile on floor 1 is covered from floor 2, not from floor 1
    // or 0.
    if (otherTile->floorIndex <= itemTile->floorIndex) return;
    countCollision += 1;
    itemTile->SetTouch_Avaiable(false);
    itemTile->SetShadow_Avaiable(true);
}

void ItemTileCheckCollision::OnTriggerExit2D(eng::Collider2D* other) {
    ItemTile* otherTile = DetectorTile(other);
    if (!otherTile || !itemTile || itemTile->itemTileState != Config::ITEMTILE_STATE::FLOOR) return;
    if (otherTile->floorIndex > itemTile->floorIndex) countCollision -= 1;
    // With two covers, the first exit leaves a count of 1 and the tile stays covered; the second
    // reaches 0.
    if (countCollision <= 0) itemTile->StartCoroutine(itemTile->SetTouch_Avaiable_Routine());
}
