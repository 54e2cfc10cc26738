#include "picture_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {
// Premultiplied float pixels, so transparent borders do not darken the edges.
struct Plane {
    int w, h;
    std::vector<float> px;
    float* at(int x, int y) { return &px[(static_cast<std::size_t>(y) * w + x) * 4]; }
};
Plane ToPlane(SDL_Surface* s) {
    Plane p{s->w, s->h, std::vector<float>(static_cast<std::size_t>(s->w) * s->h * 4)};
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const Uint8* q = row + x * 4;
            float a = q[3] / 255.0f;
            float* d = p.at(x, y);
            d[0] = q[0] / 255.0f * a;
            d[1] = q[1] / 255.0f * a;
            d[2] = q[2] / 255.0f * a;
            d[3] = a;
        }
    }
    SDL_UnlockSurface(s);
    return p;
}
// One axis at a time: each output sample averages the input span it covers (at least one texel wide,
// with linear weights, which makes growing bilinear).
void ResampleAxis(Plane& src, Plane& dst, bool horizontal) {
    int inN = horizontal ? src.w : src.h, outN = horizontal ? dst.w : dst.h;
    int lines = horizontal ? dst.h : dst.w;
    float scale = static_cast<float>(inN) / outN;
    float support = std::max(1.0f, scale); // footprint half-width in input texels, times two
    for (int o = 0; o < outN; ++o) {
        float center = (o + 0.5f) * scale;
        int i0 = std::max(0, static_cast<int>(std::floor(center - support)));
        int i1 = std::min(inN - 1, static_cast<int>(std::ceil(center + support)));
        float weights[512];
        int count = std::min(i1 - i0 + 1, 512);
        float total = 0;
        for (int k = 0; k < count; ++k) {
            float dist = std::fabs(i0 + k + 0.5f - center) / support;
            weights[k] = std::max(0.0f, 1.0f - dist);
            total += weights[k];
        }
        if (total <= 0) continue;
        for (int line = 0; line < lines; ++line) {
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < count; ++k) {
                if (weights[k] == 0) continue;
                const float* s = horizontal ? src.at(i0 + k, line) : src.at(line, i0 + k);
                for (int c = 0; c < 4; ++c)
                    acc[c] += s[c] * weights[k];
            }
            float* d = horizontal ? dst.at(o, line) : dst.at(line, o);
            for (int c = 0; c < 4; ++c)
                d[c] = acc[c] / total;
        }
    }
}
} // namespace

SDL_Surface* ScalePicture(SDL_Surface* src, int w, int h) {
    if (!src || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* rgba = src->format->format == SDL_PIXELFORMAT_RGBA32
                            ? src
                            : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    Plane in = ToPlane(rgba);
    if (rgba != src) SDL_FreeSurface(rgba);
    Plane mid{w, in.h, std::vector<float>(static_cast<std::size_t>(w) * in.h * 4)};
    ResampleAxis(in, mid, true);
    Plane out{w, h, std::vector<float>(static_cast<std::size_t>(w) * h * 4)};
    ResampleAxis(mid, out, false);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!dst) return nullptr;
    SDL_LockSurface(dst);
    for (int y = 0; y < h; ++y) {
        Uint8* row = static_cast<Uint8*>(dst->pixels) + y * dst->pitch;
        for (int x = 0; x < w; ++x) {
            const float* s = out.at(x, y);
            float a = s[3];
            float inv = a > 1e-6f ? 1.0f / a : 0;
            Uint8* q = row + x * 4;
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<Uint8>(std::lround(std::clamp(s[c] * inv, 0.0f, 1.0f) * 255));
            q[3] = static_cast<Uint8>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
        }
    }
    SDL_UnlockSurface(dst);
    return dst;
}

} // namespace eng
