// The daily challenge's twelve monthly trophies: a cup in the month's colours with the month's emblem
// (a Noto emoji) on its bowl; the bowl's figure goes round, cone, square through the months.
#include "Paint.h"
#include "Pictures.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

struct MonthLook {
    const char* emblem;
    unsigned top, bottom, outline;
};

// January to December.
const MonthLook kMonths[12] = {
    {"\u2744\uFE0F", 0xD6F1FF, 0x4FA8E0, 0x1E4E79}, {"\u2764\uFE0F", 0xFFD2E1, 0xE0457B, 0x7A1238},
    {"\U0001F340", 0xD8F9BE, 0x3FAE49, 0x1D5A22},   {"\U0001F337", 0xF0E0FF, 0x9B59D6, 0x4A2270},
    {"\U0001F338", 0xFFE3EE, 0xF07AA8, 0x8A2A55},   {"\u2600\uFE0F", 0xFFF4B8, 0xF5B400, 0x7A5200},
    {"\U0001F349", 0xFFDCC8, 0xF06A3C, 0x7E2A0E},   {"\U0001F33B", 0xFFEC99, 0xE0A000, 0x6E4A00},
    {"\U0001F34E", 0xFFC6B8, 0xD93A2B, 0x6E140C},   {"\U0001F383", 0xFFDDB0, 0xEE7A12, 0x6E3300},
    {"\U0001F342", 0xF4DCB8, 0xB5773A, 0x5A3414},   {"\U0001F384", 0xC8F4D4, 0x2E9E5E, 0x134A2A},
};

// The cup's bowl on a 256 square: round, a cone, or square-shouldered.
Sdf Bowl(int figure) {
    switch (figure) {
    case 1:
        return Union(Polygon({{40, 36}, {216, 36}, {150, 156}, {106, 156}}), RoundBox(128, 150, 30, 10, 8));
    case 2:
        return RoundBox(128, 92, 80, 60, 34);
    default:
        return Intersect(Circle(128, 58, 92), RoundBox(128, 100, 100, 64, 0));
    }
}

Image DrawTrophy(Fonts& fonts, const MonthLook& look, int figure) {
    Image img(256, 256);
    const Sdf bowl = Bowl(figure);
    const Sdf handles = Union(Arc(62, 84, 34, 8, 1.4f, 4.9f), Arc(194, 84, 34, 8, -1.75f, 1.75f));
    const Sdf stem = Polygon({{114, 150}, {142, 150}, {154, 200}, {102, 200}});
    const Sdf base = Union(RoundBox(128, 206, 58, 12, 6), RoundBox(128, 228, 76, 14, 7));
    const Sdf cup = Union(Union(bowl, handles), Union(stem, base));
    GlyphStyle style;
    style.fillTop = Hex(look.top);
    style.fillBottom = Hex(look.bottom);
    style.outline = Hex(look.outline);
    style.outlineWidth = 7;
    style.shadowOffset = 6;
    DrawGlyph(img, cup, style);
    // A shine down the bowl's left side.
    Fill(img, Intersect(bowl, Capsule({78, 52}, {70, 110}, 9)), Hex(0xFFFFFF, 0.45f));
    // The emblem on a pale medallion, the month's own.
    Fill(img, Circle(128, 88, 46), Hex(look.outline));
    Fill(img, Circle(128, 88, 40), Hex(0xFFFDF4));
    DrawFitted(img, EmojiSquare(fonts, look.emblem, 128, 4), 128, 88, 64, 64);
    return img;
}

} // namespace

bool WriteTrophies(Fonts& fonts, const std::string& outDir) {
    bool ok = true;
    for (int m = 1; m <= 12; ++m)
        ok = SavePng(DrawTrophy(fonts, kMonths[m - 1], (m - 1) % 3),
                     outDir + "/Sprite/trophies/" + std::to_string(m) + ".png") &&
             ok;
    return ok;
}

} // namespace assetgen
