#include "engine/rgba_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace eng {
namespace {
constexpr int kWeightBits = 14;
constexpr std::uint32_t kWeightOne = 1u << kWeightBits;
constexpr std::uint32_t kHalf = kWeightOne / 2;

// The input texels one output texel reads along an axis, with weights summing to kWeightOne.
struct Taps {
    std::vector<int> first, count;
    std::vector<std::uint16_t> weights; // count[o] entries per output texel, back to back
    std::vector<int> offset;
    int widest = 1;
};

Taps MakeTaps(int inN, int outN) {
    Taps t;
    t.first.resize(outN);
    t.count.resize(outN);
    t.offset.resize(outN);
    const float scale = static_cast<float>(inN) / outN;
    const float support = std::max(1.0f, scale);
    std::vector<float> w;
    for (int o = 0; o < outN; ++o) {
        const float center = (o + 0.5f) * scale;
        int i0 = std::max(0, static_cast<int>(std::floor(center - support)));
        int i1 = std::min(inN - 1, static_cast<int>(std::ceil(center + support)));
        w.clear();
        for (int i = i0; i <= i1; ++i)
            w.push_back(std::max(0.0f, 1.0f - std::fabs(i + 0.5f - center) / support));
        // Drop zero weights at both ends: fewer taps to read.
        int lo = 0, hi = static_cast<int>(w.size());
        while (lo < hi && w[lo] <= 0)
            ++lo;
        while (hi > lo && w[hi - 1] <= 0)
            --hi;
        if (lo == hi) { // nothing covers it (cannot happen for sane sizes): take the nearest texel
            w.assign(1, 1.0f);
            lo = 0;
            hi = 1;
            i0 = std::clamp(static_cast<int>(center), 0, inN - 1);
        }
        float total = 0;
        for (int k = lo; k < hi; ++k)
            total += w[k];
        t.first[o] = i0 + lo;
        t.count[o] = hi - lo;
        t.offset[o] = static_cast<int>(t.weights.size());
        t.widest = std::max(t.widest, hi - lo);
        // Quantise so the weights add up to exactly one: the biggest takes the rounding rest.
        std::uint32_t sum = 0;
        int biggest = 0;
        for (int k = lo; k < hi; ++k) {
            auto q = static_cast<std::uint16_t>(std::lround(w[k] / total * kWeightOne));
            t.weights.push_back(q);
            sum += q;
            if (q > t.weights[t.offset[o] + biggest]) biggest = k - lo;
        }
        t.weights[t.offset[o] + biggest] =
            static_cast<std::uint16_t>(t.weights[t.offset[o] + biggest] + kWeightOne - sum);
    }
    return t;
}

// Four channels in one register (GCC and Clang vector extensions: no intrinsics, any target).
typedef std::uint32_t Lanes __attribute__((vector_size(16)));

// One input row, premultiplied (r·a, g·a, b·a, a·255, each up to 255²), resampled across to dw.
void ResampleRow(const std::uint8_t* row, const Taps& tx, int dw, std::vector<Lanes>& premul, Lanes* out) {
    const int n = static_cast<int>(premul.size());
    for (int x = 0; x < n; ++x) {
        const std::uint32_t a = row[x * 4 + 3];
        premul[x] = Lanes{row[x * 4 + 0], row[x * 4 + 1], row[x * 4 + 2], 255} * a;
    }
    for (int o = 0; o < dw; ++o) {
        const Lanes* s = &premul[tx.first[o]];
        const std::uint16_t* w = &tx.weights[tx.offset[o]];
        Lanes acc = Lanes{kHalf, kHalf, kHalf, kHalf};
        for (int k = 0; k < tx.count[o]; ++k)
            acc += s[k] * static_cast<std::uint32_t>(w[k]);
        out[o] = acc >> kWeightBits;
    }
}
} // namespace

void ScaleRgba(const std::uint8_t* src, int sw, int sh, int srcPitch, std::uint8_t* dst, int dw, int dh,
               int dstPitch) {
    if (!src) return;
    ScaleRgbaRows([src, srcPitch](int y) { return src + static_cast<std::size_t>(y) * srcPitch; }, sw, sh,
                  dst, dw, dh, dstPitch);
}

bool ScaleRgbaRows(const std::function<const std::uint8_t*(int y)>& row, int sw, int sh, std::uint8_t* dst,
                   int dw, int dh, int dstPitch) {
    if (!dst || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return false;
    if (sw == dw && sh == dh) {
        // The same size (a baked copy made for this size): the filter gives each texel back as it is,
        // fully transparent ones as 0, so only those are touched.
        for (int y = 0; y < sh; ++y) {
            const std::uint8_t* in = row(y);
            if (!in) return false;
            std::uint8_t* out = dst + static_cast<std::size_t>(y) * dstPitch;
            std::memcpy(out, in, static_cast<std::size_t>(sw) * 4);
            for (int x = 0; x < sw * 4; x += 4)
                if (out[x + 3] == 0) out[x] = out[x + 1] = out[x + 2] = 0;
        }
        return true;
    }
    const Taps tx = MakeTaps(sw, dw), ty = MakeTaps(sh, dh);
    // The rows resampled across, kept in a ring as wide as the tallest vertical footprint: each input
    // row is resampled once however many output rows read it.
    const int ring = ty.widest;
    std::vector<Lanes> rows(static_cast<std::size_t>(ring) * dw);
    std::vector<int> held(ring, -1);
    std::vector<Lanes> premul(sw);
    std::vector<const Lanes*> lines(ring);
    for (int o = 0; o < dh; ++o) {
        const int first = ty.first[o], count = ty.count[o];
        for (int k = 0; k < count; ++k) {
            const int y = first + k, slot = y % ring;
            Lanes* line = &rows[static_cast<std::size_t>(slot) * dw];
            if (held[slot] != y) {
                // Rows come in order: a row once evicted from the ring is never read again.
                const std::uint8_t* in = row(y);
                if (!in) return false;
                ResampleRow(in, tx, dw, premul, line);
                held[slot] = y;
            }
            lines[k] = line;
        }
        const std::uint16_t* w = &ty.weights[ty.offset[o]];
        std::uint8_t* out = dst + static_cast<std::size_t>(o) * dstPitch;
        for (int i = 0; i < dw; ++i) {
            Lanes sum = Lanes{kHalf, kHalf, kHalf, kHalf};
            for (int k = 0; k < count; ++k)
                sum += lines[k][i] * static_cast<std::uint32_t>(w[k]);
            const Lanes acc = sum >> kWeightBits;
            const int x = i * 4;
            const std::uint32_t a = acc[3]; // alpha · 255
            if (a == 0) {
                out[x] = out[x + 1] = out[x + 2] = out[x + 3] = 0;
                continue;
            }
            const float inv = 255.0f / static_cast<float>(a); // a multiply, not three divisions
            for (int c = 0; c < 3; ++c) {
                const float v = static_cast<float>(acc[c]) * inv + 0.5f;
                out[x + c] = static_cast<std::uint8_t>(std::min(v, 255.0f));
            }
            out[x + 3] = static_cast<std::uint8_t>((a + 127) / 255);
        }
    }
    return true;
}

bool BakedCopySize(int w, int h, int percent, int& cw, int& ch) {
    // Pictures from 256 x 256 up get copies (a 256-pixel fruit drawn at 40 decoded 40 times the
    // pixels it shows); none smaller than 64 pixels.
    if (static_cast<long>(w) * h < 256L * 256 || percent <= 0 || percent >= 100) return false;
    cw = (w * percent + 50) / 100;
    ch = (h * percent + 50) / 100;
    return cw >= 64 && ch >= 64;
}

std::string BakedCopyPath(const std::string& pngFile, int percent) {
    std::string stem = pngFile;
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
    return stem + "~" + std::to_string(percent) + ".png";
}

} // namespace eng
