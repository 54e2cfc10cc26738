#include "Catalog.h"
#include "Paint.h"
#include "Pictures.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace assetgen {

namespace {

// Twenty colours spread around the hue circle and in lightness, so neighbours never look alike.
const unsigned kColours[kPicturesPerTheme] = {
    0xE53935, 0x1E88E5, 0x43A047, 0xFDD835, 0x8E24AA, 0xFB8C00, 0x00ACC1, 0xD81B60, 0x6D4C41, 0x3949AB,
    0x7CB342, 0xF4511E, 0x00897B, 0xC0CA33, 0x5E35B1, 0x546E7A, 0xEC407A, 0x039BE5, 0xFFB300, 0x212121,
};

constexpr float kPi = 3.14159265358979f;

Sdf Polygon(float c, float r, std::initializer_list<Point> unit) {
    std::vector<Point> v;
    for (Point p : unit)
        v.push_back({c + r * p.x, c + r * p.y});
    return Polygon(v);
}

// Twenty outlines, one per kind, so each tells itself apart at a glance even before its number and
// colour do (kinds 5 and 10 used to share a purple star).
Sdf ShapeFor(int n, float c, float r) {
    switch (n) {
    case 1:
        return Circle(c, c, r);
    case 2:
        return RoundBox(c, c, r * 0.88f, r * 0.88f, r * 0.22f);
    case 3:
        return Offset(Star(c, c, 6, r * 0.9f, r * 0.9f * std::cos(kPi / 6), 0), r * 0.08f);
    case 4:
        return Offset(Star(c, c, 4, r * 1.0f, r * 1.0f * std::cos(kPi / 4), 0), r * 0.08f);
    case 5:
        return Offset(Star(c, c, 5, r * 1.05f, r * 0.6f, 0), r * 0.06f);
    case 6: // a triangle, point up
        return Offset(Polygon(c, r, {{0, -1.0f}, {1.0f, 0.78f}, {-1.0f, 0.78f}}), r * 0.1f);
    case 7: // a pentagon
        return Offset(Star(c, c, 5, r * 0.92f, r * 0.92f * std::cos(kPi / 5), 0), r * 0.08f);
    case 8: // an octagon
        return Offset(Star(c, c, 8, r * 0.92f, r * 0.92f * std::cos(kPi / 8), kPi / 8), r * 0.04f);
    case 9: // a heart
        return Union(Union(Circle(c - r * 0.45f, c - r * 0.28f, r * 0.55f),
                           Circle(c + r * 0.45f, c - r * 0.28f, r * 0.55f)),
                     Offset(Polygon(c, r, {{-0.93f, -0.08f}, {0.93f, -0.08f}, {0, 0.95f}}), r * 0.05f));
    case 10: // a plus
        return Union(RoundBox(c, c, r * 0.42f, r, r * 0.14f), RoundBox(c, c, r, r * 0.42f, r * 0.14f));
    case 11: // a shield
        return Offset(
            Polygon(c, r, {{-0.85f, -0.9f}, {0.85f, -0.9f}, {0.85f, 0.1f}, {0, 0.95f}, {-0.85f, 0.1f}}),
            r * 0.08f);
    case 12: // a drop, point up
        return Union(Circle(c, c + r * 0.28f, r * 0.68f),
                     Polygon(c, r, {{0, -1.0f}, {0.6f, 0.05f}, {-0.6f, 0.05f}}));
    case 13: // a four-leafed flower
        return Union(Union(Union(Circle(c - r * 0.48f, c, r * 0.5f), Circle(c + r * 0.48f, c, r * 0.5f)),
                           Union(Circle(c, c - r * 0.48f, r * 0.5f), Circle(c, c + r * 0.48f, r * 0.5f))),
                     Circle(c, c, r * 0.6f));
    case 14: // a sunburst of twelve rays
        return Offset(Star(c, c, 12, r * 1.0f, r * 0.8f, 0), r * 0.02f);
    case 15: // a pill on its side
        return RoundBox(c, c, r, r * 0.6f, r * 0.6f);
    case 16: // a house
        return Offset(
            Polygon(c, r, {{-0.82f, 0.88f}, {0.82f, 0.88f}, {0.82f, -0.1f}, {0, -0.92f}, {-0.82f, -0.1f}}),
            r * 0.08f);
    case 17: // a cloud
        return Union(Union(Circle(c - r * 0.5f, c + r * 0.12f, r * 0.48f),
                           Circle(c + r * 0.52f, c + r * 0.1f, r * 0.46f)),
                     Union(Circle(c - r * 0.05f, c - r * 0.22f, r * 0.62f),
                           RoundBox(c, c + r * 0.32f, r * 0.9f, r * 0.3f, r * 0.28f)));
    case 18: // a triangle, point down
        return Offset(Polygon(c, r, {{-1.0f, -0.78f}, {1.0f, -0.78f}, {0, 1.0f}}), r * 0.1f);
    case 19: // a clover of three lobes
        return Union(
            Union(Circle(c, c - r * 0.42f, r * 0.5f), Circle(c - r * 0.45f, c + r * 0.32f, r * 0.5f)),
            Union(Circle(c + r * 0.45f, c + r * 0.32f, r * 0.5f), Circle(c, c, r * 0.45f)));
    default: // a trapezoid, wide at the bottom
        return Offset(Polygon(c, r, {{-0.58f, -0.82f}, {0.58f, -0.82f}, {1.0f, 0.82f}, {-1.0f, 0.82f}}),
                      r * 0.1f);
    }
}

} // namespace

bool WriteTestPictures(Fonts& fonts, const std::string& outDir) {
    bool ok = true;
    const float c = kTileSize / 2.0f, r = kTileSize * 0.42f;
    for (int n = 1; n <= kPicturesPerTheme; ++n) {
        Image img(kTileSize, kTileSize);
        Color base = Hex(kColours[n - 1]);
        Sdf shape = ShapeFor(n, c, r);
        Fill(img, Offset(shape, 6), Hex(0xFFFFFF));
        Fill(img, shape,
             Vertical(Mix(base, Hex(0xFFFFFF), 0.25f), Mix(base, Hex(0x000000), 0.2f), c - r, c + r));
        TextStyle style;
        style.outlineWidth = 6;
        style.outline = Hex(0x1A1A1A);
        Image label = fonts.Text(std::to_string(n), 120, style);
        DrawFitted(img, label, c, c + 4, r * 1.25f, r * 1.05f);
        ok = SavePng(img, outDir + "/" + ThemePicturePath("test", n)) && ok;
    }
    return ok;
}

} // namespace assetgen
