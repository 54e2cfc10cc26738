#pragma once
// One tile: lies on its floor until tapped, then flies into the slot bar. Covered tiles (counted by
// the cover detector) are shaded and cannot be tapped.
#include <functional>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "state/Config.h"
#include "state/ItemData.h"
#include "state/ItemTileData.h"

namespace eng {
class Collider2D;
class GameObject;
class SpriteRenderer;
} // namespace eng

class GameLevelManager;
class ItemTileCheckCollision;

class ItemTile final : public eng::Component {
public:
    // Grid step of a floor and step between two bar slots, world units.
    static constexpr float TILE_SIZE = 1.2f;

    // Set by the tile template.
    eng::SpriteRenderer* bg = nullptr;
    eng::SpriteRenderer* icon = nullptr;
    eng::SpriteRenderer* shadow = nullptr;
    eng::GameObject* objGroup = nullptr;
    ItemTileCheckCollision* itemTileCheckCollision = nullptr;

    int indexOnMap = 0;
    int indexShowTile = 0;
    int floorIndex = 0;
    Vector2Int posTile;
    const ItemData* itemData = nullptr;
    float pZ = 0; // depth: smaller is nearer
    eng::Collider2D* touchCollider2D = nullptr;
    Config::ITEMTILE_STATE itemTileState = Config::ITEMTILE_STATE::START;
    bool isCheckTouchCount = false;
    bool isMouseDown = false;
    bool isHover = false; // enlarged by a finger over it, until it leaves or every finger is up
    eng::Sequence moveToSlot_Sequence;
    eng::Sequence match_Sequence;
    eng::Sequence moveUndo_Sequence;
    eng::Sequence moveShuffle_Sequence;
    bool isTileTutorial = false;

    void Awake() override;
    void Update() override;
    bool FrameIsIdle() const override; // no finger down and none just lifted
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseUpAsButton() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;

    // Fills the tile from its record and starts its entrance flight.
    void InitTile(int _indexShow, int _indexOnMap, int _floorIndex, Vector2Int _posTile,
                  const ItemData* _itemData);
    // Entrance: 1.0 s in-back flight from the floor's side after 0.04 s per floor.
    void ShowTile();

    // Drawing layers and orders.
    void SetOrderLayer_Floor();
    void SetOrderLayer_Move(int indexSlot);
    void SetLayer_Floor();
    void SetLayer_Hover();
    void SetLayer_Move();
    void SetItemTileTut();

    // Touch and shade.
    void SetTouch_Avaiable(bool isAvaiable);
    bool GetTouch_Avaiable() const;
    // A tap would take the tile now: touchable, on its floor, in play, not held by a tutorial.
    bool TakesTapNow() const { return GetTouch_Avaiable() && HoverGatesPass(); }
    // For the test harness's dump: kind, state, floor, whether a tap would take it, its stable id and
    // whether the first level's guide points at it.
    void Describe(nlohmann::json& entry) const override;
    void SetShadow_Avaiable(bool isAvaiable);
    // Waits 0.1 s, then touch on and shade off.
    eng::Routine SetTouch_Avaiable_Routine();

    // The tap; ignored outside play, off the floor, or while a guide holds the board.
    void SetTouchItemTile();
    // The hint's tap: no checks but room in the bar.
    void SetItemTileSuggest();

    // Animations.
    // Flight to the local origin of the slot entry that is already the tile's parent (0.3 s).
    void SetMoveToSlot(int indexSlot);
    // Grow, tilt and shrink to nothing in 0.3 s, then callback.
    void SetItemTile_Match3(std::function<void()> callback);
    // Back to the resting point on the floor (0.2 s), which is already the tile's parent.
    void SetItemTile_Undo();
    void SetItemTile_Undo_Now();
    void SetItemTile_Undo_Finished();
    // Picture change to `kind` (0.3 s).
    void SetItemTile_Shuffle(const ItemData* kind);
    void SetItemTile_Shuffle_ChangeItemData();

    // Resting point on the floor, local to the floor.
    eng::Vec3 FloorPosition() const;
    // Name of the renderers' sorting layer.
    const std::string& FaceLayer() const;

private:
    void ResetDetectorPosition();
    void SetLayer(const std::string& layer);
    void ScaleGroup(float scale);
    void StopOwnTweens();
    // The flight's pop: up to 1.1 with a random tilt in `rise` s, then to `endScale` and upright in 2 x rise.
    eng::Sequence& InsertPopAndTilt(eng::Sequence& s, eng::Transform* group, float rise, float endScale);
    // From the size the tile kept on changing parent to its new parent's, in `seconds` (none if equal).
    void InsertRescale(eng::Sequence& s, float seconds);
    void LoadIcon();
    // Tutorials 2 to 4 hold the board while their guide is on screen.
    static bool IsTutorialOnScreen();
    bool HoverGatesPass() const;
    void LeaveHover();
    // Detector, touch and shade off, state MOVE_TO_SLOT, into the bar.
    void LeaveFloorForBar(GameLevelManager& board);
};
