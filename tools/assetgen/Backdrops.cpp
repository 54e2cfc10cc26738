/*
 * Paints the play and menu backgrounds and the logo, and saves them as PNG files. A background is
 * layered from back to front: colour gradient, glow, fruit silhouettes, then dots, with the
 * scatter taken from a generator seeded by the look. The logo stacks raised tiles, fruits and a
 * title. Emoji and title text come from the caller's Fonts object, which must be opened
 * beforehand.
 */
#include "Catalog.h"
#include "Paint.h"
#include "Pictures.h"

#include <cstdint>

namespace assetgen {

namespace {

// Small deterministic generator, so every build draws the same scatter.
struct Lcg {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in a generator that wraps at 2^32. The 24
        // bits left fit a float exactly, so the result is at least 0 and below 1.
        return (state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// WriteBackdrops fills this by position, so the field order must match its braces.
struct BackdropLook {
    unsigned top, bottom, silhouette;
    float silhouetteAlpha;
    uint32_t seed;
};

Image DrawBackdrop(Fonts& fonts, const BackdropLook& look) {
    const int w = kBackgroundWidth, h = kBackgroundHeight;
    Image img(w, h);
    // A constant distance of -1 counts as inside everywhere, so the gradient covers the whole
    // canvas.
    Fill(
        img, [](float, float) { return -1.0f; },
        Vertical(Hex(look.top), Hex(look.bottom), 0, static_cast<float>(h)));
    // A soft glow near the top lightens the area behind the title and the board.
    Image glow(w, w);
    Fill(glow, Circle(w / 2.0f, w / 2.0f, w * 0.5f),
         Radial(Hex(0xFFFFFF, 0.35f), Hex(0xFFFFFF, 0.0f), w / 2.0f, w / 2.0f, w * 0.5f));
    DrawOver(img, glow, 0, h / 6);
    // Faint fruit silhouettes on a jittered grid: spread out, never in rows.
    Lcg rng{look.seed};
    const auto& fruits = Fruits();
    const int cols = 4, rows = 7;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            float cellW = static_cast<float>(w) / cols, cellH = static_cast<float>(h) / rows;
            // Cells are 270 pixels wide. Even rows shift a quarter cell left and odd rows right,
            // so row 0, column 0 centres on 67.5, give or take 40.5.
            float x = (c + 0.5f + (r % 2 ? 0.25f : -0.25f)) * cellW + rng.Range(-0.15f, 0.15f) * cellW;
            float y = (r + 0.5f) * cellH + rng.Range(-0.2f, 0.2f) * cellH;
            float size = rng.Range(110, 170);
            // Held by value because Emoji returns a reference into its cache, and tinting that
            // would recolour the fruit for later users.
            Image fruit =
                fonts.Emoji(fruits[static_cast<size_t>(rng.Next() * fruits.size()) % fruits.size()].emoji);
            Tint(fruit, Hex(look.silhouette));
            DrawFitted(img, fruit, x, y, size, size, look.silhouetteAlpha);
        }
    // A few scattered dots fill the gaps.
    for (int k = 0; k < 36; ++k) {
        float r = rng.Range(6, 16);
        Image dot(static_cast<int>(2 * r + 4), static_cast<int>(2 * r + 4));
        Fill(dot, Circle(r + 2, r + 2, r), Hex(0xFFFFFF, 0.18f));
        DrawOver(img, dot, static_cast<int>(rng.Range(0, w)), static_cast<int>(rng.Range(0, h)));
    }
    return img;
}

Image DrawLogo(Fonts& fonts) {
    Image img(1024, 512);
    // Three tiles with three fruits: the match of three the game is about.
    const char* trio[3] = {"\U0001F34E", "\U0001F34A", "\U0001F347"};
    for (int k = 0; k < 3; ++k) {
        // Centres fall at x 297, 512 and 727; the middle tile sits 22 pixels higher.
        float cx = 512 + (k - 1) * 215.0f, cy = 138 + (k == 1 ? -22.0f : 0.0f);
        Sdf tile = RoundBox(cx, cy, 95, 95, 30);
        DrawShadow(img, tile, 12, 0.3f, 5);
        Fill(img, Translate(tile, 0, 10), Hex(0xB08850));
        Fill(img, tile, Vertical(Hex(0xFFFDF6), Hex(0xF6E7C6), cy - 95, cy + 95));
        DrawFitted(img, fonts.Emoji(trio[k]), cx, cy, 150, 150);
    }
    TextStyle style;
    style.top = Hex(0xFFB300);
    style.bottom = Hex(0xF4511E);
    style.outline = Hex(0xFFFFFF);
    style.outlineWidth = 12;
    style.shadowOffset = 10;
    style.shadowOpacity = 0.45f;
    Image title = fonts.Text("Tiletrio", 190, style);
    DrawFitted(img, title, 512, 385, 1000, 230);
    return img;
}

} // namespace

bool WriteBackdrops(Fonts& fonts, const std::string& outDir) {
    bool ok = SavePng(DrawBackdrop(fonts, {0xCDEFD9, 0x8FD3C1, 0xFFFFFF, 0.16f, 7u}),
                      outDir + "/Sprite/bg/play_bg.png");
    // SavePng stands before the && so that this picture is still written when an earlier one
    // failed.
    ok = SavePng(DrawBackdrop(fonts, {0xFFE3C4, 0xFFB3A7, 0xFFFFFF, 0.18f, 11u}),
                 outDir + "/Sprite/bg/menu_bg.png") &&
         ok;
    return SavePng(DrawLogo(fonts), outDir + "/Sprite/logo.png") && ok;
}

} // namespace assetgen
