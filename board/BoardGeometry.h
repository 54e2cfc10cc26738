#pragma once
// The board's measures in world units, shared by the level files, the tile template and the rules.

// Grid step of a floor (the same as ItemTile::TILE_SIZE).
constexpr float LEVEL_TILE_SIZE = 1.2f;
// Side of a tile's cover detector: a little under LEVEL_TILE_SIZE, so tiles of adjacent floors that only
// touch edge to edge do not cover each other, while half-tile offsets do.
constexpr float LEVEL_COVER_SIZE = 1.1f;
