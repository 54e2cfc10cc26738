/*
 * Draws in software into an image of four bytes per pixel: red, green, blue and alpha, not
 * premultiplied. Shapes come from the signed distance between a pixel's centre and a rounded
 * rectangle's edge; the distance becomes coverage, and BlendPixel lays the colour over what is
 * there. Circles are rounded rectangles whose radius is half their side. Blurs run on planes of
 * floats, and RoundedRect joins it all into a panel, painting shadow, body and outline in that
 * order.
 */
#include "engine/bitmap.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Adding a half before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5,
// cut to 255.
std::uint8_t ToByte(float v) {
    // Rounds like lround for the non-negative values here, without the library call per channel.
    return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}
// Coverage of a pixel by the inside of a signed distance (one pixel of anti-aliasing).
float Coverage(float distance) {
    // Negative distances are inside: -0.5 or less gives 1, the edge itself 0.5, and 0.5 or more
    // gives 0.
    return Mathf::Clamp01(0.5f - distance);
}
} // namespace

// Negative sizes become 0, giving an empty image. The cast comes before the products so that they
// are computed in size_t, not int.
Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4) {
    Fill(fill);
}

Color Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Bitmap::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Bitmap::BlendPixel(int x, int y, Color c, float coverage) {
    float sa = c.a * Mathf::Clamp01(coverage);
    if (sa <= 0) return;
    // Has to precede the next test, which indexes the pixels directly.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Covered fully, or drawn on clear: the result is the colour itself (most pixels of a panel).
    if (sa >= 1 || pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3] == 0) {
        SetPixel(x, y, {c.r, c.g, c.b, sa});
        return;
    }
    Color d = GetPixel(x, y);
    // Source over destination: 0.5 drawn on 0.5 gives 0.5 + 0.25 = 0.75. The mix below weights the
    // colours by 0.5 and 0.25 and divides by 0.75, since stored colours are not premultiplied.
    float oa = sa + d.a * (1 - sa);
    if (oa <= 0) return;
    auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1 - sa)) / oa; };
    SetPixel(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), oa});
}

void Bitmap::Fill(Color c) {
    const std::uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4)
        std::copy_n(px, 4, &pixels_[i]);
}

float RoundedRectDistance(Vec2 p, Rect r, float radius) {
    float hw = r.w / 2, hh = r.h / 2;
    // The radius cannot exceed half the shorter side, so an oversized one gives a pill or a
    // circle.
    radius = std::min(std::max(radius, 0.0f), std::min(hw, hh));
    Vec2 c = r.Center();
    // The absolute value folds the four corners into one. qx and qy are then measured from an
    // inner rectangle, smaller by the radius on each side.
    float qx = std::fabs(p.x - c.x) - (hw - radius);
    float qy = std::fabs(p.y - c.y) - (hh - radius);
    float outside =
        std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
    // In a 10 by 10 rectangle with radius 2, the centre gives 0 - 3 - 2 = -5, and a point 1 pixel
    // right of the middle of the right edge gives 3 + 0 - 2 = 1.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

void Bitmap::FillRoundedRect(Rect r, float radius, Color c) {
    FillRoundedRectGradient(r, radius, c, c);
}

void Bitmap::FillRoundedRectGradient(Rect r, float radius, Color top, Color bottom) {
    // Rounding outwards keeps partly covered pixels, and clipping to the image saves visiting
    // pixels that BlendPixel would ignore.
    int x0 = std::max(0, static_cast<int>(std::floor(r.x))),
        x1 = std::min(width_, static_cast<int>(std::ceil(r.x + r.w)));
    int y0 = std::max(0, static_cast<int>(std::floor(r.y))),
        y1 = std::min(height_, static_cast<int>(std::ceil(r.y + r.h)));
    for (int y = y0; y < y1; ++y) {
        // Sampled at the row's centre: a rectangle 4 pixels high at y = 0 gets 0.125, 0.375, 0.625
        // and 0.875.
        float t = r.h > 0 ? Mathf::Clamp01((y + 0.5f - r.y) / r.h) : 0;
        Color c{Mathf::Lerp(top.r, bottom.r, t), Mathf::Lerp(top.g, bottom.g, t),
                Mathf::Lerp(top.b, bottom.b, t), Mathf::Lerp(top.a, bottom.a, t)};
        for (int x = x0; x < x1; ++x)
            BlendPixel(x, y, c, Coverage(RoundedRectDistance({x + 0.5f, y + 0.5f}, r, radius)));
    }
}

void Bitmap::StrokeRoundedRect(Rect r, float radius, float width, Color c) {
    if (width <= 0) return;
    int x0 = std::max(0, static_cast<int>(std::floor(r.x))),
        x1 = std::min(width_, static_cast<int>(std::ceil(r.x + r.w)));
    int y0 = std::max(0, static_cast<int>(std::floor(r.y))),
        y1 = std::min(height_, static_cast<int>(std::ceil(r.y + r.h)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // With a width of 2, a pixel at d = -1 has coverage 1 from both edges and is painted
            // fully; at d = -3 the inner edge gives Coverage(1) = 0.
            float d = RoundedRectDistance({x + 0.5f, y + 0.5f}, r, radius);
            // Inside the outer edge and outside the inner edge, `width` pixels further in.
            BlendPixel(x, y, c, std::min(Coverage(d), Coverage(-d - width)));
        }
}

void Bitmap::FillCircle(Vec2 center, float radius, Color c) {
    FillRoundedRect({center.x - radius, center.y - radius, radius * 2, radius * 2}, radius, c);
}

void Bitmap::StrokeCircle(Vec2 center, float radius, float width, Color c) {
    StrokeRoundedRect({center.x - radius, center.y - radius, radius * 2, radius * 2}, radius, width, c);
}

namespace {
int BlurBox(float radius) {
    // The result is the reach on each side: a radius of 6 gives 4, a window of 9 pixels. A small
    // radius such as 0.5 rounds to 0, which callers treat as no blur.
    return static_cast<int>(std::lround(radius / 3.0f * 2.0f)); // three boxes spread like one Gaussian
}
// Three box passes each way over one channel of floats, w × h, in place (one line copied at a time);
// outside counts as 0.
void BlurPlane(std::vector<float>& plane, int w, int h, int box) {
    std::vector<float> line(static_cast<std::size_t>(std::max(w, h)));
    // Blurs one line with a running sum, so the cost does not grow with the box. It reads from the
    // copy because values already overwritten in `data` must still be subtracted later. A step of
    // 1 walks a row, a step of w a column.
    auto pass = [box, &line](float* data, int n, std::size_t step) {
        for (int i = 0; i < n; ++i)
            line[i] = data[i * step];
        // The divisor stays the full window even near the ends, which is how the outside counts as
        // 0 and edges fade.
        const float norm = 1.0f / (2 * box + 1);
        float sum = 0;
        for (int i = 0; i <= box && i < n; ++i)
            sum += line[i];
        for (int i = 0; i < n; ++i) {
            data[i * step] = sum * norm;
            // Slides the window on by one: with a box of 1 at i = 2, it held 1 to 3, so 4 is added
            // and 1 removed.
            int add = i + box + 1, remove = i - box;
            if (add < n) sum += line[add];
            if (remove >= 0) sum -= line[remove];
        }
    };
    for (int k = 0; k < 3; ++k) {
        for (int y = 0; y < h; ++y)
            pass(&plane[static_cast<std::size_t>(y) * w], w, 1);
        for (int x = 0; x < w; ++x)
            pass(&plane[x], h, static_cast<std::size_t>(w));
    }
}
} // namespace

void Bitmap::Blur(float radius) {
    int box = BlurBox(radius);
    if (box < 1 || empty()) return;
    // Premultiplied, so transparent pixels do not bleed their colour; one plane per channel.
    const std::size_t n = static_cast<std::size_t>(width_) * height_;
    std::vector<float> planes[4];
    for (auto& plane : planes)
        plane.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = &pixels_[i * 4];
        float a = p[3] / 255.0f;
        for (int ch = 0; ch < 3; ++ch)
            planes[ch][i] = p[ch] / 255.0f * a;
        planes[3][i] = a;
    }
    for (auto& plane : planes)
        BlurPlane(plane, width_, height_, box);
    for (std::size_t i = 0; i < n; ++i) {
        float a = planes[3][i];
        // Undoes the premultiplication. Where almost no alpha is left the colour becomes black,
        // which avoids dividing by zero.
        float inv = a > 1e-6f ? 1.0f / a : 0;
        std::uint8_t* p = &pixels_[i * 4];
        for (int ch = 0; ch < 3; ++ch)
            p[ch] = ToByte(planes[ch][i] * inv);
        p[3] = ToByte(a);
    }
}

void Bitmap::Draw(const Bitmap& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx)
            BlendPixel(x + sx, y + sy, src.GetPixel(sx, sy));
}

namespace {
// Room around the panel for the shadow's spread and offset.
void ShadowMargin(const RoundedRectStyle& s, int& marginX, int& marginY) {
    marginX = marginY = 0;
    if (s.shadowBlur > 0 && s.shadowColor.a > 0) {
        // The margin goes on both sides, whichever way the offset points: blur 8 with offset (0,
        // 4) gives margins 8 and 12, so a 100 by 50 panel needs 116 by 74.
        marginX = static_cast<int>(std::ceil(s.shadowBlur + std::fabs(s.shadowOffset.x)));
        marginY = static_cast<int>(std::ceil(s.shadowBlur + std::fabs(s.shadowOffset.y)));
    }
}
} // namespace

void Bitmap::RoundedRectSize(const RoundedRectStyle& s, int& width, int& height) {
    // Shares ShadowMargin with RoundedRect, so callers can learn the image's size without drawing
    // it. The two must keep the same formula.
    int marginX = 0, marginY = 0;
    ShadowMargin(s, marginX, marginY);
    width = s.width + 2 * marginX;
    height = s.height + 2 * marginY;
}

Bitmap Bitmap::RoundedRect(const RoundedRectStyle& s) {
    int marginX = 0, marginY = 0;
    ShadowMargin(s, marginX, marginY);
    bool shadow = s.shadowBlur > 0 && s.shadowColor.a > 0;
    Bitmap img(s.width + 2 * marginX, s.height + 2 * marginY);
    Rect body{static_cast<float>(marginX), static_cast<float>(marginY), static_cast<float>(s.width),
              static_cast<float>(s.height)};
    if (shadow) {
        // A shadow is one colour: only its coverage needs blurring (a quarter of the work and memory
        // of blurring four channels).
        const Rect at{body.x + s.shadowOffset.x, body.y + s.shadowOffset.y, body.w, body.h};
        const int w = img.width(), h = img.height();
        std::vector<float> alpha(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                alpha[static_cast<std::size_t>(y) * w + x] =
                    s.shadowColor.a * Coverage(RoundedRectDistance({x + 0.5f, y + 0.5f}, at, s.radius));
        const int box = BlurBox(s.shadowBlur);
        if (box >= 1) BlurPlane(alpha, w, h, box);
        const std::uint8_t r = ToByte(s.shadowColor.r), g = ToByte(s.shadowColor.g),
                           b = ToByte(s.shadowColor.b);
        for (std::size_t i = 0; i < alpha.size(); ++i) {
            // Written directly instead of blended, which works because the shadow is the first
            // layer; the body and outline must follow it.
            std::uint8_t* p = img.data() + i * 4;
            p[3] = ToByte(alpha[i]);
            if (p[3] > 0) {
                p[0] = r;
                p[1] = g;
                p[2] = b;
            }
        }
    }
    img.FillRoundedRectGradient(body, s.radius, s.fill, s.gradient ? s.fillBottom : s.fill);
    // The stroke lies inside the body's edge, so an outline needs no extra margin.
    if (s.outlineWidth > 0) img.StrokeRoundedRect(body, s.radius, s.outlineWidth, s.outlineColor);
    return img;
}

Bitmap Bitmap::Disc(int diameter, Color c) {
    Bitmap img(diameter, diameter);
    img.FillCircle({diameter / 2.0f, diameter / 2.0f}, diameter / 2.0f, c);
    return img;
}

} // namespace eng
