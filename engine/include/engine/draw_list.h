#pragma once
// What a frame draws, as a backend-neutral list in screen pixels (origin top left, y down).
// The world renderer and the UI canvases append commands in drawing order; a backend (window or
// headless) turns them into pixels. Nothing here knows SDL.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace eng {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct Vertex {
    Vec2 position; // screen pixels
    Color color;
    Vec2 uv; // texture coordinates 0..1
};

struct DrawCommand {
    enum class Kind { Quad, Triangles, RoundedRect, Text, PushClip, PopClip };
    Kind kind = Kind::Quad;

    Rect dst;           // screen rectangle (Quad, RoundedRect, Text, PushClip)
    Color color;        // tint (Quad, Triangles), fill (RoundedRect), text colour (Text)
    float rotation = 0; // degrees, clockwise on screen, about `pivot` (Quad)
    Vec2 pivot{0.5f, 0.5f};

    // Quad / Triangles: the picture, by asset path ("Sprite/fruits/7") or generated sprite name.
    std::string texture; // empty = untextured (plain colour)
    Rect uv{0, 0, 1, 1}; // part of the texture (Quad)
    bool flipX = false, flipY = false;
    std::vector<Vertex> vertices; // Triangles: every three make a triangle

    // RoundedRect.
    float radius = 0;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 0};
    float shadowBlur = 0; // pixels; 0 = no shadow
    Vec2 shadowOffset;    // pixels
    Color shadowColor{0, 0, 0, 0};

    // Text.
    std::string text;    // UTF-8
    std::string font;    // asset path of a TTF ("Font/Quicksand-Bold"); empty = the default font
    float fontSize = 32; // pixels
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool wrap = false;
    float outlineText = 0; // pixels of dark outline around glyphs (0 = none)
    // Text laid out at fontSize in a box dst.w / textScale wide, then drawn scaled by textScale (0..1]:
    // a wrapped label under a shrinking parent keeps its full-size lines.
    float textScale = 1;
};

class DrawList {
public:
    void Clear() { commands_.clear(); }
    void Add(DrawCommand c) { commands_.push_back(std::move(c)); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    // Copies other's commands [from, to) over this list's own (a list of the same size: a backend
    // keeping the last frame takes over only what changed).
    void CopyRange(const DrawList& other, std::size_t from, std::size_t to) {
        std::copy(other.commands_.begin() + static_cast<std::ptrdiff_t>(from),
                  other.commands_.begin() + static_cast<std::ptrdiff_t>(to),
                  commands_.begin() + static_cast<std::ptrdiff_t>(from));
    }

private:
    std::vector<DrawCommand> commands_;
};

} // namespace eng

namespace eng {

// The passes that fill a frame's draw list, run in ascending order: the world renderer is 0,
// UI canvases come after it (100 + their sorting order), debug overlays last.
class DrawPasses {
public:
    using Pass = std::function<void(DrawList&)>;
    static int Add(int order, Pass pass); // returns an id for Remove
    static void Remove(int id);
    static void Build(DrawList& out); // clears `out`, then runs every pass in order
};

} // namespace eng
