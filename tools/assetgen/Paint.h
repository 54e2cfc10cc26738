// Anti-aliased vector drawing with signed distance functions (negative inside, in pixels).
#pragma once

#include "Image.h"

#include <functional>
#include <utility>
#include <vector>

namespace assetgen {

using Sdf = std::function<float(float x, float y)>;
using Paint = std::function<Color(float x, float y)>;

struct Point {
    float x = 0, y = 0;
};

// Disc of radius r around (cx, cy).
Sdf Circle(float cx, float cy, float r);
// Stroke of half-width r along the segment a-b, with round caps.
Sdf Capsule(Point a, Point b, float r);
// Box centred on (cx, cy) with half sizes hw, hh and corner radius.
Sdf RoundBox(float cx, float cy, float hw, float hh, float radius);
// Any simple polygon, corners in order.
Sdf Polygon(std::vector<Point> corners);
// Band of half-width t along a circle of radius r, from angle a0 to a1 (radians, clockwise on screen, 0 =
// right).
Sdf Arc(float cx, float cy, float r, float t, float a0, float a1);
// Regular polygon or star: n points, outer radius, inner radius (equal to outer cos(pi/n) for a plain
// polygon).
Sdf Star(float cx, float cy, int points, float outer, float inner, float rotation);

Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf cut);
Sdf Intersect(Sdf a, Sdf b);
// Grows (d > 0) or shrinks the shape by d pixels.
Sdf Offset(Sdf s, float d);
// Moves the shape by (dx, dy).
Sdf Translate(Sdf s, float dx, float dy);

// Paints a shape with one colour.
void Fill(Image& img, const Sdf& shape, const Color& c);
// Paints a shape with a colour that depends on the position.
void Fill(Image& img, const Sdf& shape, const Paint& paint);
// Vertical gradient between two colours from y0 to y1.
Paint Vertical(Color top, Color bottom, float y0, float y1);
// Radial gradient around (cx, cy) from the centre colour to the edge colour at radius r.
Paint Radial(Color centre, Color edge, float cx, float cy, float r);

// Look of a flat interface glyph: light fill, dark outline and a soft drop shadow.
struct GlyphStyle {
    Color fillTop = Hex(0xFFFFFF);
    Color fillBottom = Hex(0xE4ECF7);
    Color outline = Hex(0x2A3558);
    float outlineWidth = 10;
    float shadowOffset = 8;
    float shadowOpacity = 0.35f;
};
// Draws a glyph shape in the given style.
void DrawGlyph(Image& img, const Sdf& shape, const GlyphStyle& style = GlyphStyle());
// A soft blurred shadow of the shape, offset down.
void DrawShadow(Image& img, const Sdf& shape, float offset, float opacity, int blur);

} // namespace assetgen
