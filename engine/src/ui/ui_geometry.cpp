/*
 * Holds the 2D affine maths of the UI and turns local rects into screen ones. In a UIMatrix, a and
 * b are where the x axis lands, c and d where the y axis lands, and tx and ty the shift.
 * ScreenBounds gives the upright box around a transformed rect, while AddQuad keeps its rotation
 * and mirroring.
 */
#include "engine/ui/ui_geometry.h"

#include <cmath>

namespace eng {

// The result applies n first and this matrix second, so a parent's matrix belongs on the left.
UIMatrix UIMatrix::operator*(const UIMatrix& n) const {
    UIMatrix r;
    r.a = a * n.a + c * n.b;
    r.b = b * n.a + d * n.b;
    r.c = a * n.c + c * n.d;
    r.d = b * n.c + d * n.d;
    r.tx = a * n.tx + c * n.ty + tx;
    r.ty = b * n.tx + d * n.ty + ty;
    return r;
}

bool UIMatrix::Invert(UIMatrix& out) const {
    float det = Determinant();
    // An element scaled to 0 on one axis has no inverse. Callers must check the result, since out
    // then holds just a default matrix.
    if (std::fabs(det) < 1e-12f) {
        out = UIMatrix{};
        return false;
    }
    float inv = 1.0f / det;
    // out must be a different object from this one: its fields are written while ours are still
    // being read.
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

UIMatrix UIMatrix::TRS(Vec2 origin, float degrees, Vec2 scale) {
    float cs = 1, sn = 0;
    if (degrees != 0) {
        cs = std::cos(degrees * kDeg2Rad);
        sn = std::sin(degrees * kDeg2Rad);
    }
    UIMatrix m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = origin.x;
    m.ty = origin.y;
    return m;
}

Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rects that do not meet give size 0, not a negative one: spans 0 to 10 and 20 to 30 give x
    // 20, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect ScreenBounds(const UIMatrix& m, const Rect& r) {
    // Under rotation any corner can be the outermost, so all four are mapped.
    Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                 m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 UIDrawContext::PixelScale() const {
    return {toScreen.ApplyVector({1, 0}).Length(), toScreen.ApplyVector({0, 1}).Length()};
}

void UIDrawContext::AddQuad(const Rect& local, Color color, const std::string& texture, Rect uv) const {
    if (!out || color.a <= 0 || local.w <= 0 || local.h <= 0) return;
    Vec2 tl = toScreen.Apply({local.x, local.y + local.h});
    Vec2 tr = toScreen.Apply({local.x + local.w, local.y + local.h});
    Vec2 bl = toScreen.Apply({local.x, local.y});
    float w = (tr - tl).Length(), h = (bl - tl).Length();
    if (w <= 0 || h <= 0) return;
    Vec2 center = toScreen.Apply(local.Center());
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Quad;
    // The box is the unrotated quad around its mapped centre; rotation about the middle pivot then
    // turns it into place.
    cmd.dst = {center.x - w / 2, center.y - h / 2, w, h};
    cmd.color = color;
    float angle = std::atan2(tr.y - tl.y, tr.x - tl.x) * kRad2Deg;
    // Screen space has y down, so an unmirrored element maps with a negative determinant; a positive
    // one means an odd number of negative scales: a half turn plus a vertical flip draws that mirror.
    if (toScreen.Determinant() > 0) cmd.flipY = true;
    if (std::fabs(angle) > 1e-3f) cmd.rotation = angle;
    cmd.pivot = {0.5f, 0.5f};
    cmd.texture = texture;
    cmd.uv = uv;
    out->Add(std::move(cmd));
}

} // namespace eng
