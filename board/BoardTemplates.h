#pragma once
// Templates the board builds in code: "ItemTile", "ItemTileSlot", "HandGuide" and the slot bar's
// background picture.
#include <memory>

namespace eng {
struct Sprite;
}

// Registers the tile, slot entry and hand templates (safe to call again).
void RegisterBoardTemplates();
// The slot bar's background: a rounded bar with seven wells, TILE_SIZE apart (generated once).
std::shared_ptr<const eng::Sprite> SlotBarSprite();

// Sizes of the tile template, world units.
constexpr float TILE_TOUCH_SIZE = 1.2f;
constexpr float TILE_FACE_SIZE = 1.16f;
constexpr float TILE_ICON_SIZE = 0.92f; // about 80 % of the face
