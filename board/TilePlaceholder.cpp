/*
 * Draws a rounded, coloured face with the kind's number on it and hands it out as a generated
 * sprite. A request first looks the sprite up by name and registers a new one only when none is
 * found; the drawing callback then paints the face, its white border and the digits, bar by bar.
 * Sprite and bitmap share one side length, which must stay equal.
 */
#include "board/TilePlaceholder.h"

#include <cmath>
#include <string>

#include "engine/bitmap.h"
#include "engine/sprite.h"

namespace {
constexpr int kSide = 128;

// Kinds a golden angle apart on the colour wheel, so neighbours never look alike.
eng::Color FaceColor(int kind) {
    // Hue in sixths of the wheel, from 0 to just under 6 for kinds from 0 up. Kind 3: 412.524
    // wraps to 52.524 degrees, so h is about 0.875 and case 0 applies.
    const float h = std::fmod(static_cast<float>(kind) * 137.508f, 360.0f) / 60.0f;
    const float s = 0.6f, v = 0.85f;
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    return {r + m, g + m, b + m, 1};
}

// Seven segments, a (top) to g (middle), of the digits 0 to 9.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void DrawDigit(eng::Bitmap& img, int digit, float x, float y, float w, float h, float t, float grow,
               eng::Color c) {
    const float half = h / 2;
    // The upright bars run half a thickness past the middle, so they overlap there and leave no
    // gap: with h = 76 and t = 17, the upper ones end at 46.5 and the lower ones start at 29.5.
    // The order must match the segment bits, since bit i selects bars[i].
    const eng::Rect bars[7] = {
        {x, y, w, t},                                   // a
        {x + w - t, y, t, half + t / 2},                // b
        {x + w - t, y + half - t / 2, t, half + t / 2}, // c
        {x, y + h - t, w, t},                           // d
        {x, y + half - t / 2, t, half + t / 2},         // e
        {x, y, t, half + t / 2},                        // f
        {x, y + half - t / 2, w, t},                    // g
    };
    for (int i = 0; i < 7; ++i)
        if (kSegments[digit] & (1u << i)) {
            // Growing the bar on all four sides, and its corner radius with it, gives a rim of
            // even width.
            const eng::Rect& r = bars[i];
            img.FillRoundedRect({r.x - grow, r.y - grow, r.w + 2 * grow, r.h + 2 * grow}, t / 2 + grow, c);
        }
}

eng::Bitmap Draw(int kind) {
    eng::Bitmap img(kSide, kSide);
    img.FillRoundedRect({4, 4, kSide - 8.0f, kSide - 8.0f}, 24, FaceColor(kind));
    img.StrokeRoundedRect({4, 4, kSide - 8.0f, kSide - 8.0f}, 24, 5, eng::Color::White());
    // At most two digits fit the face: 105 shows "5", and a negative kind shows "0".
    const std::string number = std::to_string(kind < 0 ? 0 : kind % 100);
    const float h = 76, w = 42, t = 17, gap = 10;
    const float total = w * number.size() + gap * (number.size() - 1);
    // Centres the number: two digits take 94 pixels and start at x = 17, one takes 42 and starts
    // at 43.
    const float x0 = (kSide - total) / 2, y0 = (kSide - h) / 2;
    // A dark rim first, then the white digits over it, so the number reads on any face colour.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < number.size(); ++i)
            DrawDigit(img, number[i] - '0', x0 + i * (w + gap), y0, w, h, t, pass == 0 ? 3.0f : 0.0f,
                      pass == 0 ? eng::Color::Hex(0x2a1a48) : eng::Color::White());
    return img;
}
} // namespace

std::shared_ptr<const eng::Sprite> TilePlaceholder::For(int kind) {
    // The name holds the full kind, so kinds 5 and 105 get separate sprites although both show
    // "5".
    const std::string name = "board/placeholder_" + std::to_string(kind);
    if (auto s = eng::Sprites::FindGenerated(name)) return s;
    return eng::Sprites::CreateGenerated(name, kSide, kSide, [kind] { return Draw(kind); });
}
