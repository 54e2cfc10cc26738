// The coin, drawn: a gold disc with a raised rim and a star struck in its face, in the glyphs' dark
// outline so it sits with the other interface pictures.
#include "Paint.h"
#include "Pictures.h"
#include "VectorParts.h"

#include <cmath>

namespace assetgen {

namespace {
constexpr float kPi = 3.14159265358979f;

void DrawCoinAt(Image& img, float cx, float cy, float r) {
    const float outline = r * 0.09f;
    Sdf disc = Circle(cx, cy, r);
    DrawShadow(img, Offset(disc, outline), r * 0.07f, 0.35f, 3);
    Fill(img, Offset(disc, outline), Hex(0x5A3A0A));
    Fill(img, disc, Vertical(Hex(0xFFE27A), Hex(0xE89B0C), cy - r, cy + r));
    // The face inside the rim, a shade deeper, and the rim's inner edge.
    Sdf face = Circle(cx, cy, r * 0.74f);
    Fill(img, Offset(face, r * 0.05f), Hex(0xC97A06));
    Fill(img, face, Vertical(Hex(0xFFC933), Hex(0xF2A516), cy - r, cy + r));
    Sdf star = Offset(Star(cx, cy + r * 0.02f, 5, r * 0.5f, r * 0.22f, 0), r * 0.03f);
    Fill(img, Translate(star, 0, r * 0.04f), Hex(0xB86E04));
    Fill(img, star, Vertical(Hex(0xFFF6C8), Hex(0xFFD65C), cy - r * 0.5f, cy + r * 0.5f));
    // A glint on the rim, upper left.
    Fill(img, Arc(cx, cy, r * 0.87f, r * 0.045f, kPi + 0.45f, kPi + 1.15f), Hex(0xFFFBE6));
}
} // namespace

Image DrawCoin(int size) {
    Image img(256, 256);
    DrawCoinAt(img, 128, 124, 104);
    return size == 256 ? img : Resize(img, size, size);
}

Image DrawCoins(int size) {
    // Three coins in a heap, for coin packs in the shop.
    Image img(256, 256);
    DrawCoinAt(img, 84, 160, 62);
    DrawCoinAt(img, 172, 160, 62);
    DrawCoinAt(img, 128, 100, 68);
    return size == 256 ? img : Resize(img, size, size);
}

} // namespace assetgen
