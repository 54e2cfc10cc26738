#pragma once
// Frames the level's board: as large as the band between the star meter and the slot bar allows
// (up to a largest tile), centred in it, on every screen and with or without the banner. Only where
// the floors are drawn changes; the board's rules never see it (cells, covers and taps scale together).
// The slot bar, a world object, is stood again on its place in the layout whenever that moves (a phone
// turned changes the camera's height and the canvas's scale), or it would sink behind the power-ups.
#include "engine/component.h"
#include "engine/math.h"

namespace eng {
class RectTransform;
class Transform;
} // namespace eng

class GameLevelManager;

class BoardFrame : public eng::Component {
public:
    // The band the board fills (a UI element between the star meter and the slot bar).
    eng::RectTransform* band = nullptr;
    // A tile (one grid step) is drawn no wider than this, in reference units: a three-column first
    // level filling a tall phone's band would show tiles a third of the screen wide, over three times
    // the bar's. 216 is 72 dp, half as large again as the 48 dp a thumb needs.
    float largestTile = 216;

    struct Fit {
        float scale = 1;    // of the floors' group
        eng::Vec2 position; // of the floors' group, in its parent's space
    };
    // The largest uniform scale, at most `maxScale`, that keeps `board` (at scale 1) inside `area`,
    // with its centre on the area's centre; both in the same space, x, y the lower-left corner. An
    // empty one fits as it is.
    static Fit FitBoard(eng::Rect board, eng::Rect area, float maxScale = 1e9f);

    void LateUpdate() override;
    bool FrameIsIdle() const override; // until the board, the screen, the band or the bar's place changes

private:
    // The band in the floors' parent's space; false when it cannot be worked out yet.
    bool BandIn(const eng::Transform* space, eng::Rect& out) const;
    void Apply(GameLevelManager& board);
    // Where the play controller beside this puts the slot bar, in the world; zero without one.
    eng::Vec3 SlotPlace() const;

    const GameLevelManager* framed_ = nullptr;
    unsigned seenScreen_ = 0;
    eng::Rect seenBand_;
    std::size_t seenTiles_ = 0;
    eng::Vec3 seenSlot_;
};
