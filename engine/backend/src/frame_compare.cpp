#include "frame_compare.h"

#include <algorithm>

namespace eng {
namespace {
bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}
bool SameCommand(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind || !(a.dst == b.dst) || !(a.color == b.color)) return false;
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
} // namespace

std::size_t FirstDifference(const DrawList& a, const DrawList& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!SameCommand(a.commands()[i], b.commands()[i])) return i;
    return n;
}

bool SameFrame(const DrawList& a, const DrawList& b) {
    return a.size() == b.size() && FirstDifference(a, b) == a.size();
}

} // namespace eng
