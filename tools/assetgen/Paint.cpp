/*
 * Builds shapes as distance functions and paints them into pictures with smooth edges. A shape is
 * a closure holding copies of its parameters, so it can be combined, moved or grown freely before
 * use. Nothing is rasterised until the Fill that takes a Paint asks shape and paint for values at
 * the pixel centres; the one-colour Fill, DrawShadow and DrawGlyph all end up there.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr float kPi = 3.14159265358979f;

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}
} // namespace

Sdf Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return Length(x - cx, y - cy) - r; };
}

Sdf Capsule(Point a, Point b, float r) {
    return [=](float x, float y) {
        float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
        float len2 = bx * bx + by * by;
        // The nearest point on the segment, as a fraction from a to b; clamping it makes the round
        // caps. When both ends coincide it stays 0 and the shape is a circle.
        float t = len2 > 0 ? std::clamp((px * bx + py * by) / len2, 0.0f, 1.0f) : 0.0f;
        return Length(px - bx * t, py - by * t) - r;
    };
}

Sdf RoundBox(float cx, float cy, float hw, float hh, float radius) {
    return [=](float x, float y) {
        // Measures against a box smaller by the radius, which is subtracted again at the end. With
        // hw 50 and radius 10, a point 50 right of the centre has qx = 10 and distance 10 - 10 =
        // 0, right on the edge.
        float qx = std::fabs(x - cx) - hw + radius, qy = std::fabs(y - cy) - hh + radius;
        return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf Polygon(std::vector<Point> v) {
    // Needs at least one corner, and neighbouring corners must differ, since each edge's squared
    // length is a divisor. Distances stay squared until the end, so only one root is taken.
    return [v](float x, float y) {
        size_t n = v.size();
        float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
        float s = 1;
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
            float wx = x - v[i].x, wy = y - v[i].y;
            float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            float bx = wx - ex * t, by = wy - ey * t;
            d = std::min(d, bx * bx + by * by);
            // True together, or false together, when the edge crosses the point's horizontal line
            // on one particular side. Each crossing flips the sign, so an odd number leaves it
            // negative, meaning inside.
            bool c1 = y >= v[i].y, c2 = y<v[j].y, c3 = ex * wy> ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

Sdf Arc(float cx, float cy, float r, float t, float a0, float a1) {
    Point p0{cx + r * std::cos(a0), cy + r * std::sin(a0)}, p1{cx + r * std::cos(a1), cy + r * std::sin(a1)};
    return [=](float x, float y) {
        float a = std::atan2(y - cy, x - cx);
        // Bring the angle into [a0, a0 + 2pi) and test whether it lies on the arc.
        float rel = std::fmod(a - a0 + 4 * kPi, 2 * kPi);
        if (rel <= a1 - a0) return std::fabs(Length(x - cx, y - cy) - r) - t;
        // Beyond the sweep the nearer end point decides, which gives the band round ends.
        return std::min(Length(x - p0.x, y - p0.y), Length(x - p1.x, y - p1.y)) - t;
    };
}

Sdf Star(float cx, float cy, int points, float outer, float inner, float rotation) {
    std::vector<Point> v;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up, since y grows downwards, and alternates outer and inner corners;
        // five points make ten corners 36 degrees apart.
        float a = rotation - kPi / 2 + i * kPi / points;
        float r = i % 2 == 0 ? outer : inner;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(v);
}

Sdf Union(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf Subtract(Sdf a, Sdf cut) {
    // Negating the cut swaps its inside and outside. The sign is right, but the value can be less
    // than the true distance, so growing the result may not give an even margin.
    return [=](float x, float y) { return std::max(a(x, y), -cut(x, y)); };
}
Sdf Intersect(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf Offset(Sdf s, float d) {
    return [=](float x, float y) { return s(x, y) - d; };
}
Sdf Translate(Sdf s, float dx, float dy) {
    return [=](float x, float y) { return s(x - dx, y - dy); };
}

void Fill(Image& img, const Sdf& shape, const Color& c) {
    Fill(img, shape, [c](float, float) { return c; });
}

void Fill(Image& img, const Sdf& shape, const Paint& paint) {
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Turns distance into a one-pixel soft edge: 0.5 pixels inside is full coverage, the
            // outline itself is half, and 0.5 outside is none.
            float coverage = std::clamp(0.5f - shape(px, py), 0.0f, 1.0f);
            if (coverage > 0) img.BlendOver(x, y, paint(px, py), coverage);
        }
}

Paint Vertical(Color top, Color bottom, float y0, float y1) {
    // y0 and y1 must differ, because their difference is the divisor; beyond them the end colours
    // continue.
    return [=](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Paint Radial(Color centre, Color edge, float cx, float cy, float r) {
    return [=](float x, float y) {
        return Mix(centre, edge, std::clamp(Length(x - cx, y - cy) / r, 0.0f, 1.0f));
    };
}

void DrawShadow(Image& img, const Sdf& shape, float offset, float opacity, int blur) {
    // The shadow gets its own layer so that the blur softens only the shadow and not what img
    // already holds.
    Image layer(img.w, img.h);
    Fill(layer, Translate(shape, 0, offset), Hex(0x000000, opacity));
    Blur(layer, blur);
    DrawOver(img, layer, 0, 0);
}

void DrawGlyph(Image& img, const Sdf& shape, const GlyphStyle& style) {
    // Shadow, outline and fill go down in this order. The outline is a full enlarged shape, and
    // the fill covers its middle, leaving a rim of outlineWidth.
    Sdf outer = Offset(shape, style.outlineWidth);
    DrawShadow(img, outer, style.shadowOffset, style.shadowOpacity, 3);
    Fill(img, outer, style.outline);
    // The gradient spans the picture's height, not the shape's, so glyphs of one size share the
    // same shading.
    Fill(img, shape, Vertical(style.fillTop, style.fillBottom, 0, static_cast<float>(img.h)));
}

} // namespace assetgen
