#include "board/ItemTile.h"

#include <string>

#include <nlohmann/json.hpp>

#include "board/BoardHost.h"
#include "board/GameLevelManager.h"
#include "board/ItemTileCheckCollision.h"
#include "board/TilePlaceholder.h"
#include "engine/collider2d.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"
#include "menu/SoundManager.h"

using State = Config::ITEMTILE_STATE;

namespace {
constexpr float kHoverScale = 1.1f;
constexpr float kHoverSeconds = 0.1f;
const std::string kHover = "Hover";
const std::string kTutHover = "TutHover";

// The random tilt of the tile's animations, degrees.
eng::Vec3 RandomTilt() {
    return {0, 0, eng::Random::Range(10.0f, 15.0f)};
}
} // namespace

void ItemTile::Awake() {
    touchCollider2D = gameObject()->GetComponent<eng::Collider2D>();
    if (touchCollider2D) touchCollider2D->SetEnabled(true);
    itemTileState = State::START;
    if (itemTileCheckCollision) itemTileCheckCollision->gameObject()->SetActive(false);
}

eng::Vec3 ItemTile::FloorPosition() const {
    return {TILE_SIZE * posTile.x, TILE_SIZE * posTile.y, pZ};
}

void ItemTile::InitTile(int _indexShow, int _indexOnMap, int _floorIndex, Vector2Int _posTile,
                        const ItemData* _itemData) {
    pZ = 800.0f - _indexOnMap;
    indexOnMap = _indexOnMap;
    indexShowTile = _indexShow;
    itemData = _itemData;
    floorIndex = _floorIndex;
    posTile = _posTile;
    LoadIcon();
    SetOrderLayer_Floor();
    SetLayer_Floor();
    ShowTile();
}

void ItemTile::LoadIcon() {
    if (!icon || !itemData) return;
    const int kind = static_cast<int>(itemData->itemType);
    // A damaged file would draw a blank face: it counts as missing.
    icon->sprite = eng::Sprites::LoadIfDecodes("Sprite/" + Config::NameOf(Config::currTheme) + "/" +
                                               std::to_string(kind));
    // The loader has logged the missing picture; the tile still shows which kind it is.
    if (!icon->sprite) icon->sprite = TilePlaceholder::For(kind);
}

void ItemTile::ShowTile() {
    itemTileState = State::START_TO_FLOOR;
    eng::Vec3 rest = FloorPosition();
    eng::Vec3 start = rest;
    auto& moves = Config::listStartMoveType;
    auto side = floorIndex >= 0 && floorIndex < static_cast<int>(moves.size()) ? moves[floorIndex]
                                                                               : Config::START_MOVE_TYPE::TOP;
    switch (side) {
    case Config::START_MOVE_TYPE::BOTTOM:
        start.y -= 20;
        break;
    case Config::START_MOVE_TYPE::TOP:
        start.y += 20;
        break;
    case Config::START_MOVE_TYPE::LEFT:
        start.x -= 12;
        break;
    case Config::START_MOVE_TYPE::RIGHT:
        start.x += 12;
        break;
    }
    transform()->SetLocalPosition(start);
    eng::DOLocalMove(transform(), rest, 1.0f)
        .SetEase(eng::Ease::InBack)
        .SetDelay(0.04f * floorIndex)
        .OnComplete([this] {
            itemTileState = State::FLOOR;
            if (itemTileCheckCollision) itemTileCheckCollision->gameObject()->SetActive(true);
        });
}

void ItemTile::SetLayer(const std::string& layer) {
    for (auto* r : {bg, icon, shadow})
        if (r) r->sortingLayerName = layer;
}

const std::string& ItemTile::FaceLayer() const {
    static const std::string none;
    return bg ? bg->sortingLayerName : none;
}

void ItemTile::ResetDetectorPosition() {
    if (itemTileCheckCollision) itemTileCheckCollision->transform()->SetLocalPosition({0, 0, 0.5f});
}

void ItemTile::SetOrderLayer_Floor() {
    for (auto* r : {bg, icon, shadow})
        if (r) r->sortingOrder = 400 + posTile.x - 20 * posTile.y;
}

void ItemTile::SetOrderLayer_Move(int indexSlot) {
    for (auto* r : {bg, icon, shadow})
        if (r) r->sortingOrder = 10 * indexSlot;
}

void ItemTile::SetLayer_Floor() {
    SetLayer(isTileTutorial ? "Tut" : "Floor" + std::to_string(floorIndex + 1));
    isMouseDown = false;
    ResetDetectorPosition();
}

void ItemTile::SetLayer_Hover() {
    SetLayer(isTileTutorial ? kTutHover : kHover);
    ResetDetectorPosition();
}

void ItemTile::SetLayer_Move() {
    SetLayer(isTileTutorial ? "TutMove" : "Move");
    ResetDetectorPosition();
}

void ItemTile::SetItemTileTut() {
    isTileTutorial = true;
    SetLayer("Tut");
}

void ItemTile::SetTouch_Avaiable(bool isAvaiable) {
    ResetDetectorPosition();
    if (touchCollider2D) touchCollider2D->SetEnabled(isAvaiable);
}

bool ItemTile::GetTouch_Avaiable() const {
    return touchCollider2D && touchCollider2D->enabled();
}

void ItemTile::SetShadow_Avaiable(bool isAvaiable) {
    if (shadow) shadow->gameObject()->SetActive(isAvaiable);
}

eng::Routine ItemTile::SetTouch_Avaiable_Routine() {
    co_await eng::WaitForSeconds(0.1f);
    // The tile may have been covered again (an undone tile landed on it) or taken off the floor (the
    // hint) during the wait; uncovering it then would make a covered tile free.
    if (itemTileState != State::FLOOR) co_return;
    if (itemTileCheckCollision && itemTileCheckCollision->countCollision > 0) co_return;
    SetTouch_Avaiable(true);
    SetShadow_Avaiable(false);
}

// Pointer handling ---------------------------------------------------------------------------------

void ItemTile::ScaleGroup(float scale) {
    if (objGroup) eng::DOScale(objGroup->transform(), scale, kHoverSeconds).SetEase(eng::Ease::Linear);
}

void ItemTile::LeaveHover() {
    const std::string& layer = FaceLayer();
    const bool onHoverLayer = layer == kHover || (isTileTutorial && layer == kTutHover);
    // The flag, not the layer, says whether the tile is enlarged: a shuffle ending under the finger
    // puts the tile back on its floor layer while it is still enlarged.
    if (!onHoverLayer && !isHover) return;
    isHover = false;
    if (onHoverLayer) SetLayer_Floor();
    // A tile on its way to the bar shrinks with its flight's own pop.
    if (itemTileState == State::FLOOR) ScaleGroup(1.0f);
}

void ItemTile::OnMouseDown() {
    isMouseDown = true;
    // A mouse already over the tile entered it before the button went down: the press enlarges it as
    // a finger's does.
    if (!isHover) OnMouseEnter();
    eng::Log::Info("board", gameObject()->name);
}

// Only a press released on its own tile takes it (OnMouseUpAsButton), once; one that ends on another
// tile or off the board takes neither, wherever the pointer was before the press.
void ItemTile::OnMouseUp() {
    isMouseDown = false;
    eng::Log::Info("board", gameObject()->name);
    LeaveHover();
}

void ItemTile::OnMouseUpAsButton() {
    SetTouchItemTile();
}

bool ItemTile::IsTutorialOnScreen() {
    return (Config::CheckTutorial_2() && Config::isShowTut2) ||
           (Config::CheckTutorial_3() && Config::isShowTut3) ||
           (Config::CheckTutorial_4() && Config::isShowTut4);
}

bool ItemTile::HoverGatesPass() const {
    if (Config::gameState != Config::GAME_STATE::PLAYING) return false;
    if (itemTileState != State::FLOOR) return false;
    if (Config::CheckTutorial_1() && !isTileTutorial) return false;
    return !IsTutorialOnScreen();
}

void ItemTile::OnMouseEnter() {
    if (!HoverGatesPass() || eng::Input::touchCount() < 1) return;
    SetLayer_Hover();
    ScaleGroup(kHoverScale);
    isHover = true;
}

void ItemTile::OnMouseExit() {
    LeaveHover();
}

bool ItemTile::FrameIsIdle() const {
    return eng::Input::touchCount() == 0 && !isCheckTouchCount;
}

void ItemTile::Update() {
    if (eng::Input::touchCount() > 0) {
        isCheckTouchCount = true;
    } else if (isCheckTouchCount) {
        isCheckTouchCount = false;
        // Every finger is up: no tile stays enlarged, guided tiles included.
        LeaveHover();
    } else {
        SleepUntilPointerDown(); // nothing to watch until a finger is down again (hundreds of tiles)
    }
}

// Taps ------------------------------------------------------------------------------------------------

void ItemTile::SetTouchItemTile() {
    if (Config::gameState != Config::GAME_STATE::PLAYING || itemTileState != State::FLOOR) return;
    if (Config::CheckTutorial_1() && !isTileTutorial) return;
    auto* board = GameLevelManager::instance.get();
    if (isTileTutorial && board) board->SetNextTut1(this);
    if (IsTutorialOnScreen()) return;
    if (board && board->IsItemTileMoveToSlot()) {
        if (BoardHost::instance) BoardHost::instance->HideTut_HandGuide();
        if (SoundManager::instance) SoundManager::instance->PlaySound_BlockClick();
        LeaveFloorForBar(*board);
    } else {
        eng::Log::Info("board", "Chua the chuyen xuong slot");
    }
}

void ItemTile::SetItemTileSuggest() {
    auto* board = GameLevelManager::instance.get();
    if (!board || !board->IsItemTileMoveToSlot()) return;
    LeaveFloorForBar(*board);
}

void ItemTile::LeaveFloorForBar(GameLevelManager& board) {
    if (itemTileCheckCollision) itemTileCheckCollision->gameObject()->SetActive(false);
    SetLayer_Move();
    SetTouch_Avaiable(false);
    SetShadow_Avaiable(false);
    itemTileState = State::MOVE_TO_SLOT;
    // Its collider is off now, so the finger's release never reaches it; the flight shrinks it.
    isHover = false;
    board.AddItemSlot(this);
}

// Animations ------------------------------------------------------------------------------------------

void ItemTile::StopOwnTweens() {
    eng::Tweens::Kill(transform());
}

eng::Sequence& ItemTile::InsertPopAndTilt(eng::Sequence& s, eng::Transform* group, float rise,
                                          float endScale) {
    s.Insert(0, eng::DOScale(group, 1.1f, rise).SetEase(eng::Ease::OutQuad))
        .Insert(0, eng::DOLocalRotate(group, RandomTilt(), rise))
        .Insert(rise, eng::DOScale(group, endScale, 2 * rise).SetEase(eng::Ease::InQuad))
        .Insert(rise, eng::DOLocalRotate(group, {0, 0, 0}, 2 * rise).SetEase(eng::Ease::InQuad));
    return s;
}

void ItemTile::InsertRescale(eng::Sequence& s, float seconds) {
    // The board may be drawn larger or smaller than the bar: a tile that changed parent keeps its size
    // in the world, and grows or shrinks to its new parent's size along its flight.
    const eng::Vec3 scale = transform()->localScale();
    if (scale.x == 1 && scale.y == 1 && scale.z == 1) return;
    s.Insert(0, eng::DOScale(transform(), 1.0f, seconds).SetEase(eng::Ease::OutQuad));
}

void ItemTile::SetMoveToSlot(int indexSlot) {
    StopOwnTweens();
    SetOrderLayer_Move(indexSlot);
    SetLayer_Move();
    eng::Transform* group = objGroup ? objGroup->transform() : transform();
    moveToSlot_Sequence = eng::Tweens::NewSequence(this);
    InsertPopAndTilt(moveToSlot_Sequence, group, 0.1f, 1.0f)
        .InsertCallback(0.1f,
                        [] {
                            if (SoundManager::instance) SoundManager::instance->PlaySound_Wind();
                        })
        .Insert(0, eng::DOLocalMove(transform(), {0, 0, 0}, 0.3f).SetEase(eng::Ease::OutQuad));
    InsertRescale(moveToSlot_Sequence, 0.3f);
    moveToSlot_Sequence.OnComplete([this] {
        itemTileState = State::SLOT;
        if (SoundManager::instance) SoundManager::instance->PlaySound_BlockMoveFinish();
        if (GameLevelManager::instance) GameLevelManager::instance->SetMoveItemSlot_Finished(this);
    });
}

void ItemTile::SetItemTile_Match3(std::function<void()> callback) {
    eng::Transform* group = objGroup ? objGroup->transform() : transform();
    match_Sequence = eng::Tweens::NewSequence(this);
    InsertPopAndTilt(match_Sequence, group, 0.1f, 0.0f);
    match_Sequence.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void ItemTile::SetItemTile_Undo() {
    StopOwnTweens();
    SetOrderLayer_Move(0);
    SetLayer_Move();
    eng::Transform* group = objGroup ? objGroup->transform() : transform();
    moveUndo_Sequence = eng::Tweens::NewSequence(this);
    InsertPopAndTilt(moveUndo_Sequence, group, 0.05f, 1.0f)
        .Insert(0, eng::DOLocalMove(transform(), FloorPosition(), 0.2f).SetEase(eng::Ease::OutQuad));
    InsertRescale(moveUndo_Sequence, 0.2f);
    moveUndo_Sequence.OnComplete([this] {
        itemTileState = State::FLOOR;
        SetItemTile_Undo_Finished();
    });
}

void ItemTile::SetItemTile_Undo_Now() {
    StopOwnTweens();
    transform()->SetLocalPosition(FloorPosition());
    transform()->SetLocalScale({1, 1, 1});
    itemTileState = State::FLOOR;
    SetItemTile_Undo_Finished();
}

void ItemTile::SetItemTile_Undo_Finished() {
    SetTouch_Avaiable(true);
    SetOrderLayer_Floor();
    SetLayer_Floor();
    if (itemTileCheckCollision) itemTileCheckCollision->gameObject()->SetActive(true);
    ResetDetectorPosition();
}

void ItemTile::SetItemTile_Shuffle(const ItemData* kind) {
    itemData = kind;
    eng::Transform* group = objGroup ? objGroup->transform() : transform();
    moveShuffle_Sequence = eng::Tweens::NewSequence(this);
    moveShuffle_Sequence.Insert(0, eng::DOScale(group, 0.0f, 0.1f).SetEase(eng::Ease::OutQuad))
        .Insert(0, eng::DOLocalRotate(group, RandomTilt(), 0.1f))
        .InsertCallback(0.1f, [this] { SetItemTile_Shuffle_ChangeItemData(); })
        .Insert(0.1f, eng::DOScale(group, 1.0f, 0.2f).SetEase(eng::Ease::InQuad))
        .Insert(0.1f, eng::DOLocalRotate(group, {0, 0, 0}, 0.2f).SetEase(eng::Ease::InQuad));
    moveShuffle_Sequence.OnComplete([this] {
        // A tile tapped during the shuffle has left for the bar: its floor layer would draw it under
        // the board's tiles there.
        if (itemTileState != State::FLOOR) return;
        SetLayer_Floor();
        ResetDetectorPosition();
    });
}

void ItemTile::SetItemTile_Shuffle_ChangeItemData() {
    LoadIcon();
}

void ItemTile::Describe(nlohmann::json& entry) const {
    entry["itemType"] = itemData ? static_cast<int>(itemData->itemType) : 0;
    entry["tileState"] = Config::NameOf(itemTileState);
    entry["floorIndex"] = floorIndex;
    // What a tap would do now: uncovered, and no gate (state, a tutorial on screen) in the way.
    entry["touchable"] = TakesTapNow();
    // The tile's name: the same on the board and in the bar (only its path changes).
    entry["tileId"] = indexShowTile;
    entry["guided"] =
        isTileTutorial && Config::CheckTutorial_1() && itemTileState == Config::ITEMTILE_STATE::FLOOR;
}
