/*
 * Turns a sprite or a plain coloured rectangle, placed by its object's transform, into a quad for
 * the draw list, and describes itself as JSON.
 */
#include "engine/sprite_renderer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "sprite_quad.h"

namespace eng {

void SpriteRenderer::SetSprite(const std::string& path) {
    sprite = Sprites::Load(path);
}

// An explicit size counts only when both parts are positive: with a sprite, {2, 0} falls back to
// the sprite's own size.
Vec2 SpriteRenderer::drawSize() const {
    if ((size.x > 0 && size.y > 0) || plainFill) return size;
    return sprite ? sprite->worldSize() : Vec2{};
}

bool SpriteRenderer::ShouldDraw() const {
    return (sprite || plainFill) && color.a > 0 && isActiveAndEnabled();
}

// Call only when ShouldDraw is true, because the sprite is used unchecked unless plainFill is set.
void SpriteRenderer::AppendDraw(const WorldView& view, DrawList& out) const {
    const Transform* t = transform();
    Vec3 scale = t->lossyScale();
    Vec2 ws = drawSize();
    SpriteQuad q;
    if (!plainFill) q.texture = sprite->name; // an empty name draws a plain rectangle
    q.worldPosition = t->position().xy();
    // A negative scale gives a negative size, which AppendSpriteQuad draws mirrored.
    q.worldSize = {ws.x * scale.x, ws.y * scale.y};
    q.rotation = t->eulerAngles().z;
    if (!plainFill) q.pivot = sprite->pivot;
    q.color = color;
    q.flipX = flipX;
    q.flipY = flipY;
    AppendSpriteQuad(view, q, out);
}

void SpriteRenderer::Describe(nlohmann::json& entry) const {
    entry["sprite"] = sprite && !plainFill ? sprite->name : "";
    entry["sortingLayer"] = sortingLayerName;
    entry["sortingOrder"] = sortingOrder;
    entry["alpha"] = color.a;
}

} // namespace eng
