#pragma once
// The maths of the UI canvas: a 2D affine map from an element's local space (canvas units, y up,
// origin at its pivot) to screen pixels (origin top left, y down), and what a graphic needs to draw.
#include "engine/draw_list.h"
#include "engine/math.h"

namespace eng {

// p' = (a*x + c*y + tx, b*x + d*y + ty).
struct UIMatrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies a direction (no translation).
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This after `inner`: (this * inner)(p) = this(inner(p)).
    UIMatrix operator*(const UIMatrix& inner) const;
    float Determinant() const { return a * d - b * c; }
    // False (and identity in `out`) when the map is degenerate (a zero scale).
    bool Invert(UIMatrix& out) const;
    // Translate to `origin`, then rotate (degrees, counter-clockwise with y up) and scale.
    static UIMatrix TRS(Vec2 origin, float degrees, Vec2 scale);
};

// Screen rectangles, origin top left.
Rect IntersectRects(const Rect& a, const Rect& b);
// Axis-aligned screen bounds of a local rectangle mapped by `m`.
Rect ScreenBounds(const UIMatrix& m, const Rect& local);

// Handed to Graphic::Populate: where the element is and what it adds to the frame.
struct UIDrawContext {
    DrawList* out = nullptr;
    UIMatrix toScreen; // element local -> screen pixels
    Rect rect;         // the element's rect in local units (x, y = lower-left corner relative to its pivot)
    float alpha = 1;   // product of the CanvasGroup alphas above
    float scaleFactor = 1; // canvas units -> pixels (the canvas scaler's factor)

    // Pixels per local unit along the element's axes (includes the scaler and every scale above).
    Vec2 PixelScale() const;
    // A (possibly rotated) textured or plain quad covering `local`, with part `uv` of `texture`.
    void AddQuad(const Rect& local, Color color, const std::string& texture = "",
                 Rect uv = {0, 0, 1, 1}) const;
};

} // namespace eng
