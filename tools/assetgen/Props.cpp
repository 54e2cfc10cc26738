/*
 * Paints the wheel, pointer, chest and light-ray pictures by layering shapes onto a fresh Image.
 * Shapes are distance functions built from helpers such as Circle and Polygon, and Fill lays a
 * colour or gradient through them. Later fills cover earlier ones, so the order of calls is the
 * stacking order, back to front. The board and the icon share PaintWheel, and the separate pointer
 * and the icon share PointerShape, so a change in either helper alters two pictures.
 */
#include "Paint.h"
#include "Pictures.h"
#include "VectorParts.h"

#include <cmath>

namespace assetgen {

namespace {
constexpr float kPi = 3.14159265358979f;

const unsigned kSlotColours[8] = {0xFF5A5F, 0xFFC83D, 0x3DB2FF, 0x7BD34F,
                                  0xB76DFF, 0xFF8A3D, 0xFF6FB5, 0x2EC4B6};

// Colour of the wheel at a point: slot k is centred on 45 k degrees clockwise from the top.
Paint SlotPaint(float c) {
    // The centre c doubles as the distance scale for the shading, which assumes a square picture
    // centred on (c, c).
    return [c](float x, float y) {
        float a = std::atan2(x - c, -(y - c)); // 0 at the top, clockwise positive
        // Adding half a slot first puts slot 0 on both sides of the top. Angles left of the top
        // are negative: due left is -90 degrees, which floors to -2, and the wrap below turns that
        // into slot 6.
        int slot = static_cast<int>(std::floor((a + kPi / 8) / (kPi / 4)));
        slot = ((slot % 8) + 8) % 8;
        float r = std::sqrt((x - c) * (x - c) + (y - c) * (y - c));
        Color base = Hex(kSlotColours[slot]);
        return Mix(Mix(base, Hex(0xFFFFFF), 0.18f), base, std::min(1.0f, r / c));
    };
}

// The wheel drawn in a square of side s: rim, slots, separators, studs and hub.
void PaintWheel(Image& img, float c, float r) {
    // The shadow hangs 3% of r lower, so callers must leave 1.03 r below the centre; the board's
    // 0.47 of the size ends near 0.984.
    Fill(img, Circle(c, c + r * 0.03f, r), Hex(0x000000, 0.25f));
    Fill(img, Circle(c, c, r), Vertical(Hex(0xFFE082), Hex(0xE0A000), c - r, c + r));
    Fill(img, Circle(c, c, r * 0.93f), Hex(0x9C5B00));
    float inner = r * 0.88f;
    Fill(img, Circle(c, c, inner), SlotPaint(c));
    for (int k = 0; k < 8; ++k) {
        // Half a slot further on, then a quarter turn back because cos and sin start at the right:
        // k = 0 gives -67.5 degrees, the border between slots 0 and 1.
        float a = (k + 0.5f) * kPi / 4 - kPi / 2;
        Fill(img, Capsule({c, c}, {c + std::cos(a) * inner, c + std::sin(a) * inner}, r * 0.012f + 0.8f),
             Hex(0xFFFFFF, 0.9f));
        float stud = r * 0.905f;
        Fill(img, Circle(c + std::cos(a) * stud, c + std::sin(a) * stud, r * 0.03f + 1), Hex(0xFFF8E1));
    }
    // Painted after the separators, which all start at the centre, to hide where they meet.
    Fill(img, Circle(c, c, r * 0.17f), Vertical(Hex(0xFFE082), Hex(0xD99A00), c - r * 0.17f, c + r * 0.17f));
    Fill(img, Circle(c, c, r * 0.08f), Hex(0xFFF3C4));
}

Sdf PointerShape(float cx, float top, float s) {
    // A triangle with its tip down; the offset grows it by 0.12 s on every side, so it reaches
    // above top as well.
    return Offset(Polygon({{cx - s * 0.5f, top}, {cx + s * 0.5f, top}, {cx, top + s * 1.1f}}), s * 0.12f);
}
} // namespace

Image DrawWheelBoard(int size) {
    Image img(size, size);
    PaintWheel(img, size / 2.0f, size * 0.47f);
    return img;
}

Image DrawWheelPointer(int size) {
    Image img(size, size);
    float s = size * 0.42f;
    Sdf shape = PointerShape(size / 2.0f, size * 0.2f, s);
    DrawShadow(img, shape, size * 0.03f, 0.3f, 3);
    // The grown copy goes down first, leaving a white edge around the red shape.
    Fill(img, Offset(shape, size * 0.03f), Hex(0xFFFFFF));
    Fill(img, shape, Vertical(Hex(0xFF6B6B), Hex(0xC62828), size * 0.2f, size * 0.2f + s));
    Fill(img, Circle(size / 2.0f, size * 0.26f, size * 0.05f), Hex(0xFFE082));
    return img;
}

Image DrawWheelIcon(int size) {
    Image img(size, size);
    float c = size / 2.0f;
    PaintWheel(img, c, size * 0.43f);
    float s = size * 0.2f;
    Sdf pointer = PointerShape(c, size * 0.02f, s);
    Fill(img, Offset(pointer, size * 0.02f), Hex(0xFFFFFF));
    Fill(img, pointer, Hex(0xE53935));
    return img;
}

Image DrawChest(Fonts& fonts, int size, bool open) {
    (void)fonts; // its coins are drawn now, no longer emoji
    // All coordinates below assume a 256-pixel canvas; other sizes are reached by the resize at
    // the end.
    Image img(256, 256);
    const Color dark = Hex(0x4E2A12), gold = Hex(0xFFC940), goldDark = Hex(0xC88A00);
    Sdf body = RoundBox(128, 172, 96, 52, 14);
    // The closed lid is a tall rounded box cut flat at y = 136, below the body's top edge at 120,
    // so the body painted later covers the cut.
    Sdf lid = open ? RoundBox(128, 66, 92, 30, 24)
                   : Intersect(RoundBox(128, 118, 96, 50, 44), RoundBox(128, 100, 110, 36, 0));
    Sdf whole = Union(body, lid);
    DrawShadow(img, Offset(whole, 7), 7, 0.3f, 4);
    Fill(img, Offset(whole, 7), dark);
    if (open) {
        // Inside of the lid, then a heap of coins and a glow rising from the chest.
        Fill(img, lid, Vertical(Hex(0xA0522D), Hex(0x6B3410), 36, 96));
        Fill(img, RoundBox(128, 74, 76, 14, 10), Hex(0x3B1E0A));
        Fill(img, Circle(128, 150, 96), Radial(Hex(0xFFF3B0, 0.9f), Hex(0xFFE082, 0.0f), 128, 150, 96));
        Fill(img, RoundBox(128, 126, 84, 14, 14), Hex(0xFFD54F));
        const Image coin = DrawCoin(128);
        DrawFitted(img, coin, 96, 114, 52, 52);
        DrawFitted(img, coin, 150, 108, 56, 56);
        DrawFitted(img, coin, 124, 122, 48, 48);
    } else {
        Fill(img, lid, Vertical(Hex(0xC8713A), Hex(0x8B4513), 70, 128));
    }
    // Painted after the coins, so the body hides their lower part and they seem to lie inside.
    Fill(img, body, Vertical(Hex(0xB5652E), Hex(0x7A3A12), 120, 224));
    // Planks and gold bands.
    Fill(img, Intersect(body, Capsule({40, 176}, {216, 176}, 2)), Hex(0x5C2E10, 0.6f));
    for (float x : {64.0f, 192.0f}) {
        Fill(img, Intersect(whole, RoundBox(x, 140, 11, 120, 0)), Vertical(gold, goldDark, 40, 224));
    }
    Fill(img, Intersect(body, RoundBox(128, 124, 120, 5, 0)), goldDark);
    Sdf plate = RoundBox(128, open ? 150 : 132, 20, 24, 8);
    Fill(img, Offset(plate, 3), dark);
    Fill(img, plate, Vertical(gold, goldDark, 108, 156));
    float ky = open ? 146 : 128;
    Fill(img, Union(Circle(128, ky, 6), RoundBox(128, ky + 10, 3, 9, 2)), Hex(0x3B1E0A));
    return size == 256 ? img : Resize(img, size, size);
}

Image DrawLightRays(int size) {
    Image img(size, size);
    float c = size / 2.0f, r = size * 0.5f;
    const int rays = 12;
    for (int k = 0; k < rays; ++k) {
        // Twelve rays stand 30 degrees apart and each spans 13.5, leaving gaps of 16.5.
        float a = k * 2 * kPi / rays, half = kPi / rays * 0.45f;
        // The wedge runs on to 1.2 r, past the point where the gradient has faded out, so its
        // straight end does not show.
        Sdf wedge = Polygon({{c, c},
                             {c + std::cos(a - half) * r * 1.2f, c + std::sin(a - half) * r * 1.2f},
                             {c + std::cos(a + half) * r * 1.2f, c + std::sin(a + half) * r * 1.2f}});
        Fill(img, wedge, Radial(Hex(0xFFF59D, 0.85f), Hex(0xFFE082, 0.0f), c, c, r));
    }
    Fill(img, Circle(c, c, r * 0.45f), Radial(Hex(0xFFFDE7, 0.8f), Hex(0xFFF59D, 0.0f), c, c, r * 0.45f));
    return img;
}

} // namespace assetgen
