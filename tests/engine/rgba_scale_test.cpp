// Picture scaling in integers against a float reference of the same filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/rgba_scale.h"

namespace {
using Pixels = std::vector<std::uint8_t>;

// The filter in premultiplied floats, one axis at a time: what the integer version must match.
std::vector<float> ReferenceAxis(const std::vector<float>& in, int w, int h, int outN, bool across) {
    // inN is the length along the axis being resampled, and lines counts the rows or columns that
    // cross it.
    const int inN = across ? w : h, lines = across ? h : w;
    const int ow = across ? outN : w, oh = across ? h : outN;
    std::vector<float> out(static_cast<std::size_t>(ow) * oh * 4, 0);
    // Shrinking widens the triangle to span the source texels behind one output texel; enlarging
    // keeps it at 1, which is linear interpolation. Going from 64 to 32 gives a scale and support
    // of 2.
    const float scale = static_cast<float>(inN) / outN, support = std::max(1.0f, scale);
    for (int o = 0; o < outN; ++o) {
        const float center = (o + 0.5f) * scale;
        // The range is cut at the picture's edges and may include texels of zero weight. From 64
        // to 32, output 0 has its centre at 1 and visits texels 0 to 3 with weights 0.75, 0.75,
        // 0.25 and 0.
        const int i0 = std::max(0, static_cast<int>(std::floor(center - support)));
        const int i1 = std::min(inN - 1, static_cast<int>(std::ceil(center + support)));
        for (int line = 0; line < lines; ++line) {
            float acc[4] = {0, 0, 0, 0}, total = 0;
            for (int i = i0; i <= i1; ++i) {
                const float wt = std::max(0.0f, 1.0f - std::fabs(i + 0.5f - center) / support);
                const float* s = &in[((across ? line * w + i : i * w + line)) * 4];
                for (int c = 0; c < 4; ++c)
                    acc[c] += s[c] * wt;
                total += wt;
            }
            // Dividing by the weights actually used, 1.75 in that example, keeps the edges from
            // darkening where part of the triangle falls outside.
            float* d = &out[((across ? line * ow + o : o * ow + line)) * 4];
            for (int c = 0; c < 4; ++c)
                d[c] = acc[c] / total;
        }
    }
    return out;
}

Pixels Reference(const Pixels& src, int sw, int sh, int dw, int dh) {
    std::vector<float> p(src.size());
    for (std::size_t i = 0; i < src.size(); i += 4) {
        const float a = src[i + 3] / 255.0f;
        // Colour is weighted by alpha before filtering, so a clear texel adds none of its colour
        // to its neighbours.
        for (int c = 0; c < 3; ++c)
            p[i + c] = src[i + c] / 255.0f * a;
        p[i + 3] = a;
    }
    // The first pass changes the width alone, so the second one reads a picture of dw by sh.
    std::vector<float> out = ReferenceAxis(ReferenceAxis(p, sw, sh, dw, true), dw, sh, dh, false);
    Pixels q(out.size());
    for (std::size_t i = 0; i < out.size(); i += 4) {
        // Nearly clear texels get factor 0 and come out black, which avoids a division by zero.
        const float a = out[i + 3], inv = a > 1e-6f ? 1 / a : 0;
        for (int c = 0; c < 3; ++c)
            q[i + c] = static_cast<std::uint8_t>(std::lround(std::clamp(out[i + c] * inv, 0.0f, 1.0f) * 255));
        q[i + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
    }
    return q;
}

// Gradients, a hard edge, noise and a transparent border with a colour the filter must not bleed.
Pixels TestPicture(int w, int h) {
    Pixels px(static_cast<std::size_t>(w) * h * 4);
    // The fixed seed gives the same noise on repeated calls with the same size.
    std::srand(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            // Two texels on every side, with full red under zero alpha, so a bleeding filter would
            // show a red rim. A picture of 4 texels or fewer on one side is all border: the 9x1
            // and 1x7 cases are wholly clear.
            const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            p[0] = border ? 255 : static_cast<std::uint8_t>(x * 255 / std::max(1, w - 1));
            p[1] = border ? 0 : static_cast<std::uint8_t>(x < w / 2 ? 30 : 220);
            p[2] = static_cast<std::uint8_t>(std::rand() % 256);
            p[3] = border ? 0 : static_cast<std::uint8_t>(y * 255 / std::max(1, h - 1));
        }
    return px;
}

Pixels Scale(const Pixels& src, int sw, int sh, int dw, int dh, int pad = 0) {
    // Prefilled so that a texel the scaler fails to write holds 0xAB and not a plausible zero. The
    // padding takes part in the stride but is cut off below, so results compare without it.
    Pixels out(static_cast<std::size_t>(dw * 4 + pad) * dh, 0xAB);
    eng::ScaleRgba(src.data(), sw, sh, sw * 4, out.data(), dw, dh, dw * 4 + pad);
    Pixels tight;
    for (int y = 0; y < dh; ++y)
        tight.insert(tight.end(), out.begin() + y * (dw * 4 + pad),
                     out.begin() + y * (dw * 4 + pad) + dw * 4);
    return tight;
}
} // namespace

TEST(RgbaScale, MatchesTheFloatFilterWithinARoundingStep) {
    struct Case {
        int sw, sh, dw, dh;
    };
    // Covers shrinking, enlarging, an unchanged size, single rows and columns, and a change of
    // just one texel.
    const Case cases[] = {{64, 96, 32, 48}, {100, 60, 37, 23}, {40, 30, 97, 71}, {256, 256, 14, 14},
                          {50, 50, 50, 50}, {9, 1, 3, 1},      {1, 7, 5, 2},     {300, 20, 299, 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh);
        const Pixels src = TestPicture(c.sw, c.sh);
        // Twelve bytes of padding make the output stride differ from the row width, so a scaler
        // that ignored the stride would misplace the rows.
        const Pixels got = Scale(src, c.sw, c.sh, c.dw, c.dh, 12),
                     want = Reference(src, c.sw, c.sh, c.dw, c.dh);
        ASSERT_EQ(got.size(), want.size());
        int worst = 0, worstPremul = 0;
        for (std::size_t i = 0; i < got.size(); i += 4) {
            worst = std::max(worst, std::abs(got[i + 3] - want[i + 3]));
            for (int ch = 0; ch < 3; ++ch) {
                // Colour under faint alpha is amplified by unpremultiplying: compare it premultiplied.
                if (want[i + 3] >= 32) worst = std::max(worst, std::abs(got[i + ch] - want[i + ch]));
                // Brings the product back to the 0 to 255 scale. Colours 200 and 180 under alpha
                // 10 differ by 200 / 255, which truncates to 0, though the plain colours are 20
                // apart.
                worstPremul = std::max(worstPremul,
                                       std::abs(got[i + ch] * got[i + 3] - want[i + ch] * want[i + 3]) / 255);
            }
        }
        EXPECT_LE(worst, 1);
        EXPECT_LE(worstPremul, 2);
    }
}

TEST(RgbaScale, SameSizeIsACopyAndClearStaysClear) {
    const Pixels src = TestPicture(33, 17);
    Pixels got = Scale(src, 33, 17, 33, 17);
    for (std::size_t i = 0; i < src.size(); i += 4) {
        ASSERT_EQ(got[i + 3], src[i + 3]);
        // The source border is red under zero alpha, so comparing it with the source would fail
        // here; the output must be black. Alpha 1 to 4 is left without a colour check.
        if (src[i + 3] == 0) {
            EXPECT_EQ(got[i] + got[i + 1] + got[i + 2], 0) << "a clear texel keeps no colour";
        } else if (src[i + 3] > 4) {
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(got[i + c], src[i + c], 1);
        }
    }
    // A solid picture stays exactly that colour at any size, edges included.
    Pixels solid(20 * 10 * 4);
    for (std::size_t i = 0; i < solid.size(); i += 4) {
        solid[i] = 200;
        solid[i + 1] = 100;
        solid[i + 2] = 3;
        solid[i + 3] = 255;
    }
    // Smaller, larger and a single texel. The comparison is exact, so even a rounding loss of one
    // step in the weights would fail.
    for (auto [w, h] : {std::pair{7, 3}, {41, 19}, {1, 1}}) {
        const Pixels s = Scale(solid, 20, 10, w, h);
        for (std::size_t i = 0; i < s.size(); i += 4)
            ASSERT_EQ((std::vector<int>{s[i], s[i + 1], s[i + 2], s[i + 3]}),
                      (std::vector<int>{200, 100, 3, 255}));
    }
}

// A decoder hands out each row in one buffer it reuses: the rows must be asked for in rising order,
// each once, and give the same picture as scaling the whole one.
TEST(RgbaScale, RowsAskedForWhileDecodingComeInOrderAndGiveTheSamePicture) {
    struct Case {
        int sw, sh, dw, dh;
    };
    const Case cases[] = {
        {810, 90, 678, 75}, {64, 96, 32, 48}, {40, 30, 97, 71}, {256, 256, 14, 14}, {9, 7, 9, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh);
        const Pixels src = TestPicture(c.sw, c.sh);
        Pixels row(static_cast<std::size_t>(c.sw) * 4);
        std::vector<int> asked;
        Pixels got(static_cast<std::size_t>(c.dw) * c.dh * 4);
        eng::ScaleRgbaRows(
            [&](int y) {
                asked.push_back(y);
                // Overwrites the previous row, so a scaler that still read an earlier row through
                // its pointer would get the wrong texels.
                std::copy_n(src.begin() + static_cast<std::ptrdiff_t>(y) * c.sw * 4, c.sw * 4, row.begin());
                return row.data();
            },
            c.sw, c.sh, got.data(), c.dw, c.dh, c.dw * 4);
        // Strictly rising also rules out asking for a row twice; skipping a row would be allowed.
        for (std::size_t i = 1; i < asked.size(); ++i)
            ASSERT_LT(asked[i - 1], asked[i]);
        // No tolerance here: both entry points must give identical bytes.
        EXPECT_EQ(got, Scale(src, c.sw, c.sh, c.dw, c.dh));
    }
}

// A decoder whose data breaks off gives no more rows: the scaling stops there instead of resampling
// the same stale row down the rest of a picture the header may claim is huge.
TEST(RgbaScale, ANullRowStopsTheScalingAtOnce) {
    const Pixels src = TestPicture(64, 96);
    Pixels got(32 * 48 * 4);
    int asked = 0, after = 0;
    // The return type is spelled out because a pointer and nullptr would not deduce to one type.
    const bool ok = eng::ScaleRgbaRows(
        [&](int y) -> const std::uint8_t* {
            ++asked;
            if (y < 40) return src.data() + static_cast<std::ptrdiff_t>(y) * 64 * 4;
            // Row 40 is the first missing one, so this counts requests beyond it.
            after += y > 40;
            return nullptr;
        },
        64, 96, got.data(), 32, 48, 32 * 4);
    EXPECT_FALSE(ok);
    EXPECT_EQ(after, 0) << "no row asked for after the missing one";
    // Rows 0 to 39 were delivered and row 40 was refused, which makes 41 requests.
    EXPECT_EQ(asked, 41);
}
