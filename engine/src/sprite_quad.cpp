#include "sprite_quad.h"

#include <cmath>

namespace eng {

void AppendSpriteQuad(const WorldView& view, const SpriteQuad& q, DrawList& out) {
    float w = std::fabs(q.worldSize.x) * view.pixelsPerUnit,
          h = std::fabs(q.worldSize.y) * view.pixelsPerUnit;
    if (w <= 0 || h <= 0) return;
    bool flipX = q.flipX != (q.worldSize.x < 0), flipY = q.flipY != (q.worldSize.y < 0);
    Vec2 p = view.ToScreen(q.worldPosition);
    // A mirrored picture is mirrored about its pivot; screen pivots count from the top left.
    Vec2 pivot{flipX ? 1 - q.pivot.x : q.pivot.x, flipY ? q.pivot.y : 1 - q.pivot.y};
    float reach = w + h; // over the half-diagonal for any pivot inside the picture
    if (p.x + reach < 0 || p.y + reach < 0 || p.x - reach > view.screenW || p.y - reach > view.screenH)
        return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.dst = {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
    c.pivot = pivot;
    c.rotation = -q.rotation; // the world turns counter-clockwise with y up; the screen has y down
    c.color = q.color;
    c.texture = q.texture;
    c.flipX = flipX;
    c.flipY = flipY;
    out.Add(std::move(c));
}

} // namespace eng
