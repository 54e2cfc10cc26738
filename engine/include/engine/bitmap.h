#pragma once
// A small RGBA8 picture made in code (tile faces, panels, shadows, particles), so the game needs no
// bitmap for plain shapes. Pixels are straight (not premultiplied) alpha, rows top to bottom.
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace eng {

// Everything a finished rounded panel can have; sizes in pixels of the picture.
struct RoundedRectStyle {
    int width = 64, height = 64;
    float radius = 12;
    Color fill = Color::White();
    Color fillBottom = Color::White(); // used when `gradient` is true (top is `fill`)
    bool gradient = false;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    float shadowBlur = 0; // pixels; the picture grows by the blur (and offset) on each side
    Vec2 shadowOffset{0, 0};
    Color shadowColor{0, 0, 0, 0.35f};
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear());

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // RGBA bytes, width * height * 4.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint8_t* data() { return pixels_.data(); }

    Color GetPixel(int x, int y) const; // clear outside the picture
    void SetPixel(int x, int y, Color c);
    // Source-over blend of `c` with coverage 0..1 (anti-aliasing).
    void BlendPixel(int x, int y, Color c, float coverage = 1);
    void Fill(Color c);

    // Shapes with anti-aliased edges; rectangles in pixels, origin top left.
    void FillRoundedRect(Rect r, float radius, Color c);
    void FillRoundedRectGradient(Rect r, float radius, Color top, Color bottom);
    void StrokeRoundedRect(Rect r, float radius, float width, Color c); // outline inside `r`
    void FillCircle(Vec2 center, float radius, Color c);
    void StrokeCircle(Vec2 center, float radius, float width, Color c);
    // Blurs every channel over about `radius` pixels (three box passes, close to a Gaussian).
    void Blur(float radius);
    // Blends `src` with its top-left corner at (x, y).
    void Draw(const Bitmap& src, int x, int y);

    // A finished panel: shadow, fill (or gradient), outline.
    static Bitmap RoundedRect(const RoundedRectStyle& style);
    // The size of RoundedRect(style) without drawing it.
    static void RoundedRectSize(const RoundedRectStyle& style, int& width, int& height);
    // A disc of the given diameter (particles, dots).
    static Bitmap Disc(int diameter, Color c);

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// Signed distance (pixels) from `p` to a rounded rectangle: negative inside.
float RoundedRectDistance(Vec2 p, Rect r, float radius);

} // namespace eng
