/*
 * Turns an image into quads or triangles for the canvas's draw list. Populate works out the final
 * colour, drops an invisible image and then picks a shape by type: a single quad, a 3x3 grid, or a
 * cut quad or triangle fan for a partial fill. Sprite sizes come from UISpriteSizes; where none is
 * known, the aspect and the borders are ignored. Local rectangles have y up while texture rows run
 * from the top, so v is flipped wherever it is computed here.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_size.h"

namespace eng {

void Image::SetNativeSize() {
    int w = 0, h = 0;
    if (sprite.empty() || !UISpriteSizes::Get(sprite, w, h)) {
        Log::Warning("ui", "SetNativeSize: image has no sprite with a known size");
        return;
    }
    if (RectTransform* rt = rectTransform()) {
        // Bringing the anchors together makes their span zero, so sizeDelta alone is the size.
        // With the anchors apart, part of the parent's size would be added.
        rt->anchorMax = rt->anchorMin;
        rt->sizeDelta = {static_cast<float>(w), static_cast<float>(h)};
    }
}

// Shrinks one axis to the sprite's proportions and shares out the spare room by the pivot. A
// square sprite in a 200x100 rectangle becomes 100x100, moved right by 50 at a pivot x of 0.5.
Rect Image::AspectFitted(const Rect& r) const {
    int sw = 0, sh = 0;
    if (!preserveAspect || sprite.empty() || !UISpriteSizes::Get(sprite, sw, sh) || r.w <= 0 || r.h <= 0)
        return r;
    float aspect = static_cast<float>(sw) / sh;
    Vec2 pivot{0.5f, 0.5f};
    if (const RectTransform* rt = rectTransform()) pivot = rt->pivot;
    Rect out = r;
    if (r.w / r.h > aspect) {
        out.w = r.h * aspect;
        out.x = r.x + (r.w - out.w) * pivot.x;
    } else {
        out.h = r.w / aspect;
        out.y = r.y + (r.h - out.h) * pivot.y;
    }
    return out;
}

void Image::Populate(const UIDrawContext& ctx) const {
    Color c = FinalColor(ctx.alpha);
    if (c.a <= 0) return;
    switch (type) {
    case Type::Simple:
        ctx.AddQuad(AspectFitted(ctx.rect), c, sprite);
        break;
    case Type::Sliced:
        PopulateSliced(ctx, ctx.rect, c);
        break;
    case Type::Filled:
        PopulateFilled(ctx, AspectFitted(ctx.rect), c);
        break;
    }
}

// Corners keep their size while the edges and the middle stretch. Borders need the sprite's size
// to become uv cuts, so without it the whole rectangle is one quad.
void Image::PopulateSliced(const UIDrawContext& ctx, const Rect& r, Color c) const {
    int sw = 0, sh = 0;
    if (sprite.empty() || !UISpriteSizes::Get(sprite, sw, sh)) {
        ctx.AddQuad(r, c, sprite);
        return;
    }
    float l = borderLeft, rt = borderRight, b = borderBottom, t = borderTop;
    // A rectangle smaller than its borders shrinks the borders alike, as the corners must still meet.
    if (l + rt > r.w && l + rt > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5 and become 15 and 5.
        float k = r.w / (l + rt);
        l *= k;
        rt *= k;
    }
    if (b + t > r.h && b + t > 0) {
        float k = r.h / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
    float ys[4] = {r.y, r.y + b, r.y + r.h - t, r.y + r.h};
    // The cuts use the full borders, not the shrunk ones, so a squeezed corner still shows its
    // whole piece of the sprite. A border of 16 on a sprite 64 wide cuts at 0.25.
    float us[4] = {0, borderLeft / sw, 1 - borderRight / sw, 1};
    // Texture rows run from the top; local rows from the bottom.
    float vs[4] = {1, 1 - borderBottom / sh, borderTop / sh, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            Rect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            ctx.AddQuad(local, c, sprite, uv);
        }
}

namespace {
// Where a ray from the centre in direction `dir` leaves the rectangle.
Vec2 EdgePoint(const Rect& r, Vec2 dir) {
    // The nearer side decides: in a 4x2 rectangle the direction {1, 0} has tx = 2 and a huge ty,
    // so it leaves 2 to the right. The large value stands for a side that is never met and avoids
    // dividing by zero.
    float hw = r.w / 2, hh = r.h / 2;
    float tx = std::fabs(dir.x) > 1e-6f ? hw / std::fabs(dir.x) : 1e30f;
    float ty = std::fabs(dir.y) > 1e-6f ? hh / std::fabs(dir.y) : 1e30f;
    return r.Center() + dir * std::min(tx, ty);
}

// Angle in degrees from `from` to `to`, measured in the fill direction, in [0, 360).
float SweepAngle(Vec2 from, Vec2 to, bool clockwise) {
    // The cross and dot products give a signed angle, positive counterclockwise. A quarter turn
    // counterclockwise is 90; measured clockwise it becomes -90 and then 270.
    float a = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * kRad2Deg;
    if (clockwise) a = -a; // with y up, clockwise is the negative direction
    if (a < 0) a += 360;
    return a;
}
} // namespace

void Image::PopulateFilled(const UIDrawContext& ctx, const Rect& r, Color c) const {
    float f = Mathf::Clamp01(fillAmount);
    if (f <= 0 || r.w <= 0 || r.h <= 0) return;
    if (fillMethod == FillMethod::Horizontal) {
        Rect local = r, uv{0, 0, 1, 1};
        // Rectangle and uv are cut by the same fraction, so the sprite is wiped and not squeezed.
        // A fill of 0.25 from the right of a width of 200 draws 50 units at x + 150, with u from
        // 0.75 to 1.
        local.w = r.w * f;
        uv.w = f;
        if (fillOrigin == Right) {
            local.x = r.x + r.w - local.w;
            uv.x = 1 - f;
        }
        ctx.AddQuad(local, c, sprite, uv);
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        Rect local = r, uv{0, 0, 1, 1};
        local.h = r.h * f;
        uv.h = f;
        if (fillOrigin == Top)
            local.y = r.y + r.h - local.h;
        else
            uv.y = 1 - f; // texture rows run from the top
        ctx.AddQuad(local, c, sprite, uv);
        return;
    }
    // Radial360: a fan from the centre, through every corner the wipe has passed.
    static const Vec2 kOrigins[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // The second modulo keeps the index in 0 to 3 for negative origins: -1 % 4 is -1, and adding 4
    // gives 3.
    Vec2 origin = kOrigins[((fillOrigin % 4) + 4) % 4];
    float sweep = f * 360;
    // Room for the start, four corners and the end.
    float angles[6];
    int n = 0;
    angles[n++] = 0;
    Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    float cornerAngles[4];
    for (int i = 0; i < 4; ++i)
        cornerAngles[i] = SweepAngle(origin, corners[i] - r.Center(), fillClockwise);
    // The fan joins neighbouring angles, so the corners must come in the order the wipe reaches
    // them.
    std::sort(cornerAngles, cornerAngles + 4);
    // A corner right at the start or end is left out, as it would only add an empty triangle. A
    // full fill of a square from the bottom has the angles 0, 45, 135, 225, 315 and 360, which
    // make five triangles.
    for (float a : cornerAngles)
        if (a > 0 && a < sweep) angles[n++] = a;
    angles[n++] = sweep;

    auto pointAt = [&](float degrees) {
        // The sign has to agree with SweepAngle, or the corner angles would point away from their
        // corners.
        return EdgePoint(r, Mathf::Rotate(origin, fillClockwise ? -degrees : degrees));
    };
    auto vertex = [&](Vec2 local) {
        Vertex v;
        v.position = ctx.toScreen.Apply(local);
        v.color = c;
        v.uv = {(local.x - r.x) / r.w, 1 - (local.y - r.y) / r.h};
        return v;
    };
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Triangles;
    cmd.color = c;
    cmd.texture = sprite;
    Vertex center = vertex(r.Center());
    for (int i = 0; i + 1 < n; ++i) {
        cmd.vertices.push_back(center);
        cmd.vertices.push_back(vertex(pointAt(angles[i])));
        cmd.vertices.push_back(vertex(pointAt(angles[i + 1])));
    }
    ctx.out->Add(std::move(cmd));
}

void Image::Describe(nlohmann::json& entry) const {
    Graphic::Describe(entry);
    entry["sprite"] = sprite;
    if (type == Type::Filled) entry["fillAmount"] = fillAmount;
}

} // namespace eng
