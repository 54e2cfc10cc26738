/*
 * Fits the board into the band by scaling and moving the floors' group. LateUpdate compares the
 * board, tile count, screen version, band rectangle and slot place with the values last seen, and
 * runs Apply only when one differs. Apply stores those values first, then places the slot bar, and
 * last measures the band in the floors' parent's space and fits the board's bounds to it.
 */
#include "play/BoardFrame.h"

#include <algorithm>

#include "board/BoardTemplates.h"
#include "board/GameLevelManager.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "play/GamePlayManager.h"

BoardFrame::Fit BoardFrame::FitBoard(eng::Rect board, eng::Rect area, float maxScale) {
    Fit fit;
    if (board.w <= 0 || board.h <= 0 || area.w <= 0 || area.h <= 0) return fit;
    fit.scale = std::min({area.w / board.w, area.h / board.h, maxScale});
    const eng::Vec2 a = area.Center(), b = board.Center();
    // The scale works about the group's own origin, so the board's centre lands at scale times b
    // and the position makes up the rest. A 4 by 2 board in a 10 by 10 area, both with their
    // corner at 0,0, gets scale 2.5 and position (0, 2.5).
    fit.position = {a.x - fit.scale * b.x, a.y - fit.scale * b.y};
    return fit;
}

bool BoardFrame::BandIn(const eng::Transform* space, eng::Rect& out) const {
    eng::Camera* cam = eng::Camera::main();
    if (!band || !cam || !space) return false;
    const eng::Rect r = band->ScreenRect();
    if (r.w <= 0 || r.h <= 0) return false;
    // Screen y points down: the rectangle's top left is the band's upper-left corner in the world.
    const eng::Vec3 upperLeft = space->InverseTransformPoint(cam->ScreenToWorldPoint({r.x, r.y}));
    const eng::Vec3 lowerRight =
        space->InverseTransformPoint(cam->ScreenToWorldPoint({r.x + r.w, r.y + r.h}));
    out = {upperLeft.x, lowerRight.y, lowerRight.x - upperLeft.x, upperLeft.y - lowerRight.y};
    return out.w > 0 && out.h > 0;
}

bool BoardFrame::FrameIsIdle() const {
    const GameLevelManager* board = GameLevelManager::instance;
    // LateUpdate stops on this answer, which is why Apply can use the band without a null check.
    if (!board || !band) return true;
    if (board != framed_ || board->listItemTileDatas.size() != seenTiles_) return false;
    return eng::Screen::version() == seenScreen_ && band->ScreenRect() == seenBand_ &&
           SlotPlace() == seenSlot_;
}

eng::Vec3 BoardFrame::SlotPlace() const {
    const auto* gpm = gameObject()->GetComponent<GamePlayManager>();
    return gpm ? gpm->SlotAnchor() : eng::Vec3{};
}

void BoardFrame::LateUpdate() {
    GameLevelManager* board = GameLevelManager::instance;
    if (!board || FrameIsIdle()) return;
    Apply(*board);
}

void BoardFrame::Apply(GameLevelManager& board) {
    // Stored before the early return below, so an empty board or a band without a size is tried
    // again only once one of these values changes.
    framed_ = &board;
    seenTiles_ = board.listItemTileDatas.size();
    seenScreen_ = eng::Screen::version();
    seenBand_ = band->ScreenRect();
    seenSlot_ = SlotPlace();
    if (gameObject()->GetComponent<GamePlayManager>()) board.InitSlotPosition(seenSlot_);
    eng::Transform* floors = board.FloorGroup();
    eng::Rect area;
    if (!floors || seenTiles_ == 0 || !BandIn(floors->parent(), area)) return;
    // The band's height in reference units and in the floors' space gives the largest tile there.
    const float reference = band->rect().h;
    // With a band 1080 reference units high and 10 units high in the floors' space, a largestTile
    // of 216 comes to 2 units there; dividing by the tile's size at scale 1 gives the cap.
    const float maxScale = reference > 0 ? largestTile * area.h / reference / TILE_TOUCH_SIZE : 1e9f;
    const Fit fit = FitBoard(board.BoardBounds(), area, maxScale);
    const float z = floors->localPosition().z;
    floors->SetLocalScale({fit.scale, fit.scale, 1});
    floors->SetLocalPosition({fit.position.x, fit.position.y, z});
}
