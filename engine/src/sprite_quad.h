#pragma once
// Internal: one world-space picture turned into a screen Quad command (shared by sprites and particles).
#include <string>

#include "engine/draw_list.h"
#include "engine/world_renderer.h"

namespace eng {

struct SpriteQuad {
    std::string texture;
    Vec2 worldPosition;     // where the pivot sits
    Vec2 worldSize;         // negative components mirror the picture
    float rotation = 0;     // degrees counter-clockwise in the world
    Vec2 pivot{0.5f, 0.5f}; // fraction of the picture, origin bottom left
    Color color;
    bool flipX = false, flipY = false;
};

// Appends the quad unless it is empty or entirely off screen.
void AppendSpriteQuad(const WorldView& view, const SpriteQuad& q, DrawList& out);

} // namespace eng
