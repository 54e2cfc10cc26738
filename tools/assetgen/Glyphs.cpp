#include "Paint.h"
#include "VectorParts.h"

#include <cmath>

namespace assetgen {

namespace {
constexpr float kPi = 3.14159265358979f;

// Arrow head as a triangle with its tip at (tx, ty), pointing along angle a.
Sdf ArrowHead(float tx, float ty, float a, float length, float halfWidth) {
    float bx = tx - std::cos(a) * length, by = ty - std::sin(a) * length;
    float nx = -std::sin(a) * halfWidth, ny = std::cos(a) * halfWidth;
    return Offset(Polygon({{tx, ty}, {bx + nx, by + ny}, {bx - nx, by - ny}}), 4);
}

// Glyph geometry for a 256-pixel square.
Sdf GlyphShape(const std::string& name) {
    if (name == "undo") {
        Sdf curve = Arc(138, 140, 60, 18, -kPi / 2, kPi / 2 + 0.35f);
        Sdf stem = Capsule({100, 80}, {138, 80}, 18);
        return Union(Union(curve, stem), ArrowHead(40, 80, kPi, 64, 48));
    }
    if (name == "retry") {
        // One even band round most of a circle, clockwise, ending in a head laid along its tangent:
        // the head's base is centred on the band's end, its tip one head-length further on.
        const float cx = 138, cy = 134, r = 74, band = 16;
        const float start = -kPi / 2 + 0.85f, end = kPi + 0.35f;
        const float ex = cx + r * std::cos(end), ey = cy + r * std::sin(end);
        const float along = end + kPi / 2; // the clockwise tangent at the band's end
        const float head = 62;
        Sdf arrow = ArrowHead(ex + std::cos(along) * head, ey + std::sin(along) * head, along, head, 40);
        return Union(Arc(cx, cy, r, band, start, end), arrow);
    }
    if (name == "shop") {
        // A shopping cart: a deep basket on a handle, two wheels.
        Sdf basket = Offset(Polygon({{62, 78}, {212, 78}, {194, 150}, {82, 150}}), 8);
        Sdf handle = Union(Capsule({30, 52}, {56, 52}, 14), Capsule({56, 52}, {82, 150}, 14));
        Sdf rail = Capsule({82, 150}, {92, 178}, 14);
        Sdf base = Capsule({92, 178}, {196, 178}, 14);
        Sdf cart = Union(Union(basket, handle), Union(rail, base));
        // Slats in the basket read as a cart even small.
        for (float x : {108.0f, 138.0f, 168.0f})
            cart = Subtract(cart, Capsule({x, 96}, {x - 2, 132}, 6));
        return Union(cart, Union(Circle(104, 212, 20), Circle(184, 212, 20)));
    }
    if (name == "shuffle") {
        Sdf a = Union(Union(Capsule({40, 84}, {92, 84}, 16), Capsule({92, 84}, {156, 172}, 16)),
                      Capsule({156, 172}, {186, 172}, 16));
        Sdf b = Union(Union(Capsule({40, 172}, {92, 172}, 16), Capsule({92, 172}, {156, 84}, 16)),
                      Capsule({156, 84}, {186, 84}, 16));
        return Union(Union(a, b), Union(ArrowHead(226, 84, 0, 52, 38), ArrowHead(226, 172, 0, 52, 38)));
    }
    if (name == "pause") return Union(RoundBox(92, 128, 26, 80, 16), RoundBox(164, 128, 26, 80, 16));
    if (name == "play") return Offset(Polygon({{88, 54}, {200, 128}, {88, 202}}), 10);
    if (name == "close") return Union(Capsule({70, 70}, {186, 186}, 22), Capsule({186, 70}, {70, 186}, 22));
    if (name == "check") return Union(Capsule({56, 136}, {104, 186}, 22), Capsule({104, 186}, {204, 72}, 22));
    if (name == "gear") {
        // Eight teeth round a wheel with a hole: light on the settings button's blue, where the
        // grey emoji gear was hard to see.
        Sdf wheel = Circle(128, 128, 70);
        for (int k = 0; k < 8; ++k) {
            const float a = k * kPi / 4, c = std::cos(a), n = std::sin(a);
            // A tooth narrowing outwards, its corners slightly rounded.
            auto at = [&](float r, float side) {
                return Point{128 + r * c - side * n, 128 + r * n + side * c};
            };
            wheel = Union(wheel, Offset(Polygon({at(60, -24), at(96, -15), at(96, 15), at(60, 24)}), 5));
        }
        return Subtract(wheel, Circle(128, 128, 30));
    }
    if (name == "plus") return Union(Capsule({128, 52}, {128, 204}, 24), Capsule({52, 128}, {204, 128}, 24));
    return Circle(128, 128, 0);
}
} // namespace

Image DrawGlyphIcon(const std::string& name, int size) {
    Image img(256, 256);
    DrawGlyph(img, GlyphShape(name));
    return size == 256 ? img : Resize(img, size, size);
}

} // namespace assetgen
