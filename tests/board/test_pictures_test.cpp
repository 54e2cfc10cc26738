// The numbered picture set ("Clear pictures") tells its twenty kinds apart by outline as well as by
// number and colour: no two kinds share a shape (kinds 5 and 10 were both purple stars).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/src/png_file.h"

namespace {
constexpr int kSide = 64;

// Where the picture is opaque, at kSide x kSide.
std::vector<bool> Outline(int kind) {
    const std::string file =
        std::string(TT_GENERATED_ASSET_DIR) + "/Sprite/test/" + std::to_string(kind) + ".png";
    std::vector<std::uint8_t> rgba(kSide * kSide * 4);
    EXPECT_TRUE(eng::LoadPngScaled(file, kSide, kSide, rgba.data(), kSide * 4)) << file;
    std::vector<bool> mask(kSide * kSide);
    for (int i = 0; i < kSide * kSide; ++i)
        mask[i] = rgba[i * 4 + 3] > 128;
    return mask;
}
} // namespace

TEST(TestPictures, NoTwoKindsShareAnOutline) {
    std::vector<std::vector<bool>> outlines;
    for (int kind = 1; kind <= 20; ++kind)
        outlines.push_back(Outline(kind));
    for (int a = 0; a < 20; ++a)
        for (int b = a + 1; b < 20; ++b) {
            int either = 0, one = 0;
            for (int i = 0; i < kSide * kSide; ++i) {
                either += outlines[a][i] || outlines[b][i];
                one += outlines[a][i] != outlines[b][i];
            }
            // A disc and a rounded square differ by their corners, about a tenth of their area.
            EXPECT_GT(one, either / 20) << "kinds " << a + 1 << " and " << b + 1 << " look alike";
        }
}
