#include "frame_compare.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}
long Pixel(float v) {
    return std::lround(v);
}
// An upright, unflipped picture is copied 1:1 at whole pixels (see SdlDrawer::DrawQuad), the
// picture scaled so that its uv part is dst rounded.
bool SamePixelsUpright(const DrawCommand& a, const DrawCommand& b) {
    const float uwa = std::max(a.uv.w, 1e-4f), uha = std::max(a.uv.h, 1e-4f);
    const float uwb = std::max(b.uv.w, 1e-4f), uhb = std::max(b.uv.h, 1e-4f);
    return Pixel(a.dst.x) == Pixel(b.dst.x) && Pixel(a.dst.y) == Pixel(b.dst.y) &&
           Pixel(a.dst.w / uwa) == Pixel(b.dst.w / uwb) && Pixel(a.dst.h / uha) == Pixel(b.dst.h / uhb) &&
           (a.dst.w > 0) == (b.dst.w > 0) && (a.dst.h > 0) == (b.dst.h > 0);
}
} // namespace

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind || !(a.color == b.color)) return false;
    if (a.kind == DrawCommand::Kind::Quad && !a.texture.empty() && a.rotation == 0 && b.rotation == 0 &&
        !a.flipX && !a.flipY && !b.flipX && !b.flipY)
        return a.texture == b.texture && a.uv == b.uv && SamePixelsUpright(a, b);
    if (!(a.dst == b.dst)) return false;
    switch (a.kind) {
    case DrawCommand::Kind::Quad:
        return a.rotation == b.rotation && a.pivot == b.pivot && a.texture == b.texture && a.uv == b.uv &&
               a.flipX == b.flipX && a.flipY == b.flipY;
    case DrawCommand::Kind::Triangles:
        if (a.texture != b.texture || a.vertices.size() != b.vertices.size()) return false;
        for (std::size_t i = 0; i < a.vertices.size(); ++i)
            if (!SameVertex(a.vertices[i], b.vertices[i])) return false;
        return true;
    case DrawCommand::Kind::RoundedRect:
        return a.radius == b.radius && a.outlineWidth == b.outlineWidth && a.outlineColor == b.outlineColor &&
               a.shadowBlur == b.shadowBlur && a.shadowOffset == b.shadowOffset &&
               a.shadowColor == b.shadowColor;
    case DrawCommand::Kind::Text:
        return a.text == b.text && a.font == b.font && a.fontSize == b.fontSize && a.alignH == b.alignH &&
               a.alignV == b.alignV && a.wrap == b.wrap && a.outlineText == b.outlineText;
    case DrawCommand::Kind::PushClip:
    case DrawCommand::Kind::PopClip:
        return true;
    }
    return false;
}

ChangedRange ChangedCommands(const DrawList& a, const DrawList& b) {
    const auto& x = a.commands();
    const auto& y = b.commands();
    const std::size_t n = std::min(x.size(), y.size());
    ChangedRange r;
    while (r.prefix < n && SameCommand(x[r.prefix], y[r.prefix]))
        ++r.prefix;
    while (r.prefix + r.suffix < n && SameCommand(x[x.size() - 1 - r.suffix], y[y.size() - 1 - r.suffix]))
        ++r.suffix;
    return r;
}

bool SameFrame(const DrawList& a, const DrawList& b) {
    return a.size() == b.size() && ChangedCommands(a, b).prefix == a.size();
}

} // namespace eng
