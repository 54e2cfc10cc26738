/*
 * Holds pictures as premultiplied floats and does the pixel work on them: blending, resampling,
 * trimming, recolouring, blurring, and conversion to and from SDL surfaces. Straight colour is
 * multiplied by alpha on the way in, in BlendOver, Fill and FromSurface, and divided by it again
 * only in SavePng. In between, filters can average neighbouring pixels without transparent ones
 * bleeding their colour into the edges. DrawFitted is built from Resize and DrawOver, and LoadPng
 * from FromSurface.
 */
#include "Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

// Each byte is shifted down, masked and divided by 255, so 0xE53935 gives red 229 / 255, about
// 0.9. Bits above the lowest 24 are ignored.
Color Hex(unsigned rgb, float alpha) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

// t is not clamped here; a value outside 0..1 extrapolates past the two colours, so the gradient
// paints clamp it first.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Zero in all four channels means fully transparent, so a new picture can be drawn on at once. The
// cast comes before the multiplications so that they run in size_t, not int.
Image::Image(int width, int height)
    : w(width), h(height), px(static_cast<size_t>(width) * height * 4, 0.0f) {}

void Image::BlendOver(int x, int y, const Color& c, float coverage) {
    // Clipping here lets callers pass positions outside the picture.
    if (x < 0 || y < 0 || x >= w || y >= h || coverage <= 0.0f) return;
    // The colour is straight, so it is weighted by its alpha and the coverage; the stored pixel is
    // already premultiplied and is only scaled by what shows through. White at coverage 0.5 over
    // opaque black gives 0.5 in each colour and alpha 1.
    float a = c.a * std::min(coverage, 1.0f);
    float* p = At(x, y);
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
    p[3] = a + p[3] * (1 - a);
}

// Overwrites instead of blending, so a translucent colour leaves the picture translucent whatever
// it held before.
void Image::Fill(const Color& c) {
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r * c.a;
        px[i + 1] = c.g * c.a;
        px[i + 2] = c.b * c.a;
        px[i + 3] = c.a;
    }
}

namespace {

// The weight is 1 at distance 0 and 0 at distances 1 and 2, so an unscaled picture comes through
// unchanged. Between 1 and 2 it is negative, for example -0.0625 at 1.5, which keeps edges crisp
// but can overshoot.
float CatmullRom(float x) {
    x = std::fabs(x);
    if (x < 1) return 1.5f * x * x * x - 2.5f * x * x + 1;
    if (x < 2) return -0.5f * x * x * x + 2.5f * x * x - 4 * x + 2;
    return 0;
}

struct Tap {
    // May be negative, and the last tap may lie past the end; Resize clamps the positions when it
    // reads.
    int first = 0;
    std::vector<float> weights;
};

// Filter taps for one axis: for each output pixel, the input pixels it reads and their weights.
std::vector<Tap> MakeTaps(int inSize, int outSize) {
    std::vector<Tap> taps(outSize);
    float scale = static_cast<float>(outSize) / inSize;
    float support = scale < 1 ? 2.0f / scale : 2.0f; // widen the kernel when shrinking
    float stretch = scale < 1 ? scale : 1.0f;
    for (int o = 0; o < outSize; ++o) {
        // Maps the centre of the output pixel back to input coordinates. Going from 4 pixels to 2,
        // output 0 lands at 0.5, midway between inputs 0 and 1; with a support of 4 it reads
        // inputs -3 to 4.
        float centre = (o + 0.5f) / scale - 0.5f;
        int lo = static_cast<int>(std::floor(centre - support)) + 1;
        int hi = static_cast<int>(std::floor(centre + support));
        Tap& t = taps[o];
        t.first = lo;
        float sum = 0;
        for (int i = lo; i <= hi; ++i) {
            float wgt = CatmullRom((i - centre) * stretch);
            t.weights.push_back(wgt);
            sum += wgt;
        }
        // The sampled weights do not add up to exactly 1; dividing by their sum keeps flat areas
        // at their own value.
        for (float& wgt : t.weights)
            wgt /= sum;
    }
    return taps;
}

float Clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

} // namespace

// The filter is separable, so it runs along the rows into a picture of the new width and old
// height, then down the columns. An empty source gives a transparent picture of the requested
// size.
Image Resize(const Image& src, int w, int h) {
    if (src.w == 0 || src.h == 0 || w <= 0 || h <= 0) return Image(std::max(w, 0), std::max(h, 0));
    std::vector<Tap> tx = MakeTaps(src.w, w), ty = MakeTaps(src.h, h);
    // Left unclamped, so overshoot from the first pass still counts in the second and is limited
    // once, at the end.
    Image mid(w, src.h);
    for (int y = 0; y < src.h; ++y) {
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            const Tap& t = tx[x];
            for (size_t k = 0; k < t.weights.size(); ++k) {
                // Taps beyond the border reuse the edge pixel, so borders do not fade towards
                // transparent.
                int sx = std::clamp(t.first + static_cast<int>(k), 0, src.w - 1);
                const float* p = src.At(sx, y);
                for (int c = 0; c < 4; ++c)
                    acc[c] += p[c] * t.weights[k];
            }
            std::copy(acc, acc + 4, mid.At(x, y));
        }
    }
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        const Tap& t = ty[y];
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < t.weights.size(); ++k) {
                int sy = std::clamp(t.first + static_cast<int>(k), 0, src.h - 1);
                const float* p = mid.At(x, sy);
                for (int c = 0; c < 4; ++c)
                    acc[c] += p[c] * t.weights[k];
            }
            // The filter's negative lobes may overshoot: keep premultiplied colour within alpha.
            float* o = out.At(x, y);
            o[3] = Clamp01(acc[3]);
            for (int c = 0; c < 3; ++c)
                o[c] = std::min(o[3], std::max(0.0f, acc[c]));
        }
    }
    return out;
}

void DrawOver(Image& dst, const Image& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst.h) continue;
        for (int sx = 0; sx < src.w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst.w) continue;
            const float* s = src.At(sx, sy);
            float* d = dst.At(dx, dy);
            float a = s[3] * opacity;
            // The source is already premultiplied, so its colour is scaled by the opacity alone;
            // using a here would apply its alpha twice.
            for (int c = 0; c < 3; ++c)
                d[c] = s[c] * opacity + d[c] * (1 - a);
            d[3] = a + d[3] * (1 - a);
        }
    }
}

void DrawFitted(Image& dst, const Image& src, float cx, float cy, float w, float h, float opacity) {
    if (src.w == 0 || src.h == 0) return;
    // The smaller ratio makes both sides fit: a 200×100 picture in a 100×100 box gets 0.5 and
    // becomes 100×50.
    float k = std::min(w / src.w, h / src.h);
    // At least one pixel remains, so a very thin picture does not vanish through rounding.
    int tw = std::max(1, static_cast<int>(std::lround(src.w * k)));
    int th = std::max(1, static_cast<int>(std::lround(src.h * k)));
    Image scaled = Resize(src, tw, th);
    DrawOver(dst, scaled, static_cast<int>(std::lround(cx - tw / 2.0f)),
             static_cast<int>(std::lround(cy - th / 2.0f)), opacity);
}

Image Trim(const Image& src, float alphaThreshold) {
    // The bounds start inside out, so the first visible pixel sets all four; x1 still being -1
    // afterwards means nothing was visible, and the result is empty.
    int x0 = src.w, y0 = src.h, x1 = -1, y1 = -1;
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x)
            if (src.At(x, y)[3] > alphaThreshold) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return Image();
    Image out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            std::copy(src.At(x0 + x, y0 + y), src.At(x0 + x, y0 + y) + 4, out.At(x, y));
    return out;
}

void Desaturate(Image& img, float brightness) {
    for (size_t i = 0; i < img.px.size(); i += 4) {
        float grey = (0.3f * img.px[i] + 0.59f * img.px[i + 1] + 0.11f * img.px[i + 2]) * brightness;
        // Premultiplied colour may not exceed alpha, which a brightness above 1 could otherwise
        // cause.
        grey = std::min(grey, img.px[i + 3]);
        img.px[i] = img.px[i + 1] = img.px[i + 2] = grey;
    }
}

void Tint(Image& img, const Color& c) {
    for (size_t i = 0; i < img.px.size(); i += 4) {
        // The colour's own alpha multiplies the picture's, so a translucent tint also fades the
        // silhouette.
        float a = img.px[i + 3] * c.a;
        img.px[i] = c.r * a;
        img.px[i + 1] = c.g * a;
        img.px[i + 2] = c.b * a;
        img.px[i + 3] = a;
    }
}

namespace {

// One horizontal or vertical running-sum pass of a box filter.
void BoxPass(Image& img, int radius, bool horizontal) {
    int n = horizontal ? img.w : img.h, lines = horizontal ? img.h : img.w;
    // The pass writes back into the picture, but the moving sum still needs the old values, so it
    // reads from this copy of the line.
    std::vector<float> line(static_cast<size_t>(n) * 4);
    float norm = 1.0f / (2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) { return horizontal ? img.At(i, l) : img.At(l, i); };
        for (int i = 0; i < n; ++i)
            std::copy(at(i), at(i) + 4, &line[static_cast<size_t>(i) * 4]);
        float acc[4] = {0, 0, 0, 0};
        // Sums the window around pixel 0, counting the edge pixel again for each position outside
        // the line.
        for (int i = -radius; i <= radius; ++i) {
            int j = std::clamp(i, 0, n - 1);
            for (int c = 0; c < 4; ++c)
                acc[c] += line[static_cast<size_t>(j) * 4 + c];
        }
        for (int i = 0; i < n; ++i) {
            float* p = at(i);
            for (int c = 0; c < 4; ++c)
                p[c] = acc[c] * norm;
            // Slides the window on by one, so the cost per pixel does not depend on the radius.
            // With radius 2 at i = 5, pixel 3 leaves and pixel 8 enters, giving 4 to 8 for pixel
            // 6.
            int out = std::clamp(i - radius, 0, n - 1), in = std::clamp(i + radius + 1, 0, n - 1);
            for (int c = 0; c < 4; ++c)
                acc[c] += line[static_cast<size_t>(in) * 4 + c] - line[static_cast<size_t>(out) * 4 + c];
        }
    }
}

} // namespace

void Blur(Image& img, int radius) {
    if (radius <= 0) return;
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(img, radius, true);
        BoxPass(img, radius, false);
    }
}

// The surface passed in stays the caller's to free; only the converted copy is released here. A
// null surface or failed conversion gives an empty picture.
Image FromSurface(SDL_Surface* surface) {
    if (!surface) return Image();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return Image();
    Image img(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found through the pitch, since SDL may pad them beyond four bytes per pixel.
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            float a = row[x * 4 + 3] / 255.0f;
            float* p = img.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = row[x * 4 + c] / 255.0f * a;
            p[3] = a;
        }
    }
    SDL_FreeSurface(rgba);
    return img;
}

bool SavePng(const Image& img, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.w, img.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < img.h; ++y) {
        Uint8* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < img.w; ++x) {
            const float* p = img.At(x, y);
            float a = p[3];
            for (int c = 0; c < 3; ++c) {
                // PNG stores straight alpha, so the premultiplication is undone; a fully
                // transparent pixel has no colour to recover and becomes black instead of dividing
                // by zero.
                float straight = a > 0 ? p[c] / a : 0.0f;
                row[x * 4 + c] = static_cast<Uint8>(std::lround(Clamp01(straight) * 255));
            }
            row[x * 4 + 3] = static_cast<Uint8>(std::lround(Clamp01(a) * 255));
        }
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

Image LoadPng(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    Image img = FromSurface(s);
    // FromSurface accepts the null of a failed load, but the loaded surface still has to be freed
    // here.
    if (s) SDL_FreeSurface(s);
    return img;
}

} // namespace assetgen
