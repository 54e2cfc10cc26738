#pragma once
// The tile's cover detector: counts the detectors of higher-floor tiles that overlap it.
#include "engine/component.h"

class ItemTile;

class ItemTileCheckCollision final : public eng::Component {
public:
    // Tag of every cover detector's object.
    static constexpr const char* TAG = "TileCheckCollision";

    ItemTile* itemTile = nullptr;
    int countCollision = 0;

    void Start() override;
    // Switched on again (undo, revive): only the covers found from now on count.
    void OnEnable() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

private:
    // The tile of another cover detector; nullptr for any other collider.
    static ItemTile* DetectorTile(eng::Collider2D* other);
};
