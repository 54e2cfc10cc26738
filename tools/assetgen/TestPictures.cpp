#include "Catalog.h"
#include "Paint.h"
#include "Pictures.h"

#include <cmath>

namespace assetgen {

namespace {

// Twenty colours spread around the hue circle and in lightness, so neighbours never look alike.
const unsigned kColours[kPicturesPerTheme] = {
    0xE53935, 0x1E88E5, 0x43A047, 0xFDD835, 0x8E24AA, 0xFB8C00, 0x00ACC1, 0xD81B60, 0x6D4C41, 0x3949AB,
    0x7CB342, 0xF4511E, 0x00897B, 0xC0CA33, 0x5E35B1, 0x546E7A, 0xEC407A, 0x039BE5, 0xFFB300, 0x212121,
};

// Five outlines cycle with the number: disc, rounded square, hexagon, diamond, star.
Sdf ShapeFor(int n, float c, float r) {
    switch (n % 5) {
    case 1:
        return Circle(c, c, r);
    case 2:
        return RoundBox(c, c, r * 0.9f, r * 0.9f, r * 0.25f);
    case 3:
        return Offset(Star(c, c, 6, r * 0.9f, r * 0.9f * std::cos(3.14159f / 6), 0), r * 0.08f);
    case 4:
        return Offset(Star(c, c, 4, r * 1.0f, r * 1.0f * std::cos(3.14159f / 4), 0), r * 0.08f);
    default:
        return Offset(Star(c, c, 5, r * 1.05f, r * 0.62f, 0), r * 0.06f);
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
