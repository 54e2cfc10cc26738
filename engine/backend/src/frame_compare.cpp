/*
 * Finds which draw commands differ between two frames, so that the backend can skip or shorten a
 * redraw. ChangedCommands walks inwards from both ends of the lists and asks SameCommand about
 * each pair. SameCommand compares the fields that matter for the command's kind; for upright,
 * unflipped pictures it compares the whole-pixel placement from PlacePicture instead of the raw
 * floats. No state is kept between calls.
 */
#include "frame_compare.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}
int Pixel(float v) {
    return RoundToInt(v);
}
} // namespace

PictureCopy PlacePicture(const DrawCommand& c) {
    // The floor keeps the divisions below finite when a uv part has no width or height. For dst.w
    // 50, uv.x 0.5 and uv.w 0.5, the whole picture is 100 wide and the part copied starts at 50
    // and is 50 wide.
    const float uw = std::max(c.uv.w, 1e-4f), uh = std::max(c.uv.h, 1e-4f);
    PictureCopy p;
    p.pw = std::max(Pixel(c.dst.w / uw), 1);
    p.ph = std::max(Pixel(c.dst.h / uh), 1);
    p.sx = Pixel(c.uv.x * p.pw);
    p.sy = Pixel(c.uv.y * p.ph);
    p.sw = Pixel(uw * p.pw);
    p.sh = Pixel(uh * p.ph);
    p.x = Pixel(c.dst.x);
    p.y = Pixel(c.dst.y);
    return p;
}

bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    // In the picture case below, the signs of the sizes are compared as well because PlacePicture
    // raises pw and ph to at least 1: with a full uv, widths 0 and 0.3 would otherwise give the
    // same placement.
    if (a.kind != b.kind || !(a.color == b.color)) return false;
    // An upright picture is copied 1:1 at whole pixels: only where it lands counts (a meter's fill
    // moving by less than a pixel draws the same).
    if (a.kind == DrawCommand::Kind::Quad && !a.texture.empty() && a.rotation == 0 && b.rotation == 0 &&
        !a.flipX && !a.flipY && !b.flipX && !b.flipY)
        return a.texture == b.texture &&
               ((a.dst == b.dst && a.uv == b.uv) || // at rest: no need to work the placement out
                ((a.dst.w > 0) == (b.dst.w > 0) && (a.dst.h > 0) == (b.dst.h > 0) &&
                 PlacePicture(a) == PlacePicture(b)));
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
               a.alignV == b.alignV && a.wrap == b.wrap && a.outlineText == b.outlineText &&
               a.textScale == b.textScale;
    // A clip has only its rectangle to compare, and dst was checked before the switch.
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
    // Counting the prefix in the bound keeps a command from being shared twice. Going from A A to
    // A A A gives prefix 2 and suffix 0, so the change is the third command of the new list.
    while (r.prefix + r.suffix < n && SameCommand(x[x.size() - 1 - r.suffix], y[y.size() - 1 - r.suffix]))
        ++r.suffix;
    return r;
}

} // namespace eng
