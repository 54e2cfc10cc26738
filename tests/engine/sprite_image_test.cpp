// Sprites from PNG headers and pictures made in code.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets.h"
#include "engine/bitmap.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sprite.h"

using namespace eng;

namespace {
// Writes the first bytes of a PNG (signature and IHDR); enough for the size reader.
void WritePngHeader(const std::string& file, unsigned w, unsigned h, bool validSignature = true) {
    // Binary mode keeps the line-end bytes of the signature as they are on every platform.
    std::ofstream out(file, std::ios::binary);
    // An invalid signature differs in its fourth byte alone, so a reader that skipped this check
    // would still find a plausible size behind it.
    const unsigned char sig[8] = {0x89, 'P',  'N',  static_cast<unsigned char>(validSignature ? 'G' : 'X'),
                                  '\r', '\n', 0x1a, '\n'};
    out.write(reinterpret_cast<const char*>(sig), 8);
    // The chunk length, 13, comes first with its high byte leading: four bytes of width, four of
    // height and the five written last.
    const unsigned char ihdr[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(ihdr), 8);
    // PNG stores sizes high byte first: a width of 1000 becomes 0, 0, 3, 232.
    const unsigned char dims[8] = {static_cast<unsigned char>(w >> 24), static_cast<unsigned char>(w >> 16),
                                   static_cast<unsigned char>(w >> 8),  static_cast<unsigned char>(w),
                                   static_cast<unsigned char>(h >> 24), static_cast<unsigned char>(h >> 16),
                                   static_cast<unsigned char>(h >> 8),  static_cast<unsigned char>(h)};
    out.write(reinterpret_cast<const char*>(dims), 8);
    // The file ends here at 29 bytes, with no checksum and no pixel data, so the size can be read
    // but no picture decoded.
    const unsigned char rest[5] = {8, 6, 0, 0, 0};
    out.write(reinterpret_cast<const char*>(rest), 5);
}

// Gives each test an engine and one shared folder as the asset root. The folder is not emptied
// between tests, so a test that needs a missing file must use a name that no test writes, such as
// fruits/99.
struct SpriteFiles : ::testing::Test {
    Engine engine;
    std::string root = ::testing::TempDir() + "tt_sprites";
    void SetUp() override {
        // The quotes keep a temp path with spaces in one piece, and -p accepts a folder left by an
        // earlier test.
        std::string cmd = "mkdir -p '" + root + "/Sprite/fruits'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        Assets::SetRoots({root});
    }
};
} // namespace

TEST_F(SpriteFiles, ReadsTheSizeFromThePngHeader) {
    WritePngHeader(root + "/Sprite/fruits/7.png", 136, 128);
    auto s = Sprites::Load("Sprite/fruits/7");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width, 136);
    EXPECT_EQ(s->height, 128);
    // Without a given scale, 100 pixels make one world unit: 136 / 100 = 1.36.
    EXPECT_NEAR(s->worldSize().x, 1.36f, 1e-6);
    EXPECT_EQ(s->name, "Sprite/fruits/7");
    EXPECT_EQ(Sprites::Load("Sprite/fruits/7"), s) << "cached";
}

TEST_F(SpriteFiles, RejectsFilesThatAreNotPng) {
    int w = 0, h = 0;
    WritePngHeader(root + "/bad.png", 10, 10, false);
    EXPECT_FALSE(Sprites::ReadPngSize(root + "/bad.png", w, h));
    // Four bytes end inside the eight-byte signature. The temporary stream closes at the end of
    // this statement, so the bytes are on file before the reader opens it.
    std::ofstream(root + "/short.png") << "\x89PNG";
    EXPECT_FALSE(Sprites::ReadPngSize(root + "/short.png", w, h));
    EXPECT_FALSE(Sprites::ReadPngSize(root + "/absent.png", w, h));
}

TEST_F(SpriteFiles, MissingSpriteGivesNullAndOneLogLine) {
    LogCapture log;
    EXPECT_EQ(Sprites::Load("Sprite/fruits/99"), nullptr);
    // The second miss must be answered without another log line, so a failed name is remembered
    // too.
    EXPECT_EQ(Sprites::Load("Sprite/fruits/99"), nullptr);
    EXPECT_EQ(log.Count("Sprite/fruits/99"), 1);
}

// The backend's decoder is asked once per file, however many tiles show it; without a decoder (no
// backend: tools, tests) the header is all there is to go by.
TEST_F(SpriteFiles, LoadIfDecodesAsksTheDecodeCheckOncePerFileAndRefusesWhatFails) {
    WritePngHeader(root + "/Sprite/fruits/1.png", 8, 8);
    WritePngHeader(root + "/Sprite/fruits/2.png", 8, 8);
    EXPECT_TRUE(Sprites::LoadIfDecodes("Sprite/fruits/1")) << "header only";
    // A static can be used by the lambda without a capture. It outlives the test body, hence the
    // reset below for repeated runs.
    static int asked = 0;
    asked = 0;
    // Passes only 1.png. The reason is filled in for both files, but it should show up in the log
    // only for the refused one.
    Sprites::SetDecodeCheck([](const std::string& file, std::string& why) {
        ++asked;
        why = "cut short";
        return file.find("/1.png") != std::string::npos;
    });
    // Drops the fruits/1 sprite loaded before the check was set, so that the loop has to ask about
    // it.
    Sprites::Clear();
    LogCapture log;
    // Six calls on two files: each answer, yes or no, must be kept, which leaves two questions and
    // one log line.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Sprites::LoadIfDecodes("Sprite/fruits/1"));
        EXPECT_EQ(Sprites::LoadIfDecodes("Sprite/fruits/2"), nullptr);
    }
    EXPECT_TRUE(Sprites::Load("Sprite/fruits/2")) << "a plain load reads only the header";
    // The check is shared by all sprites and would stay set for later tests, which rely on the
    // header alone.
    Sprites::SetDecodeCheck(nullptr);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(log.Count("picture does not decode"), 1);
    EXPECT_TRUE(log.Contains("fruits/2.png (cut short)"));
}

TEST_F(SpriteFiles, GeneratedSpritesAreFoundByNameAndReplaceable) {
    // The last argument is pixels per unit: 40 / 50 = 0.8 units wide.
    auto a = Sprites::CreateGenerated("gen/face", Bitmap(40, 20, Color::White()), 50);
    EXPECT_EQ(Sprites::Load("gen/face"), a);
    EXPECT_NEAR(a->worldSize().x, 0.8f, 1e-6);
    auto b = Sprites::CreateGenerated("gen/face", Bitmap(10, 10));
    EXPECT_EQ(Sprites::FindGenerated("gen/face"), b);
    // The old sprite is still held here, and the differing version lets a holder tell the two
    // pictures apart although they share a name.
    EXPECT_NE(a->version, b->version);
}

TEST_F(SpriteFiles, DrawingSmallTakesTheSmallestBakedCopyThatIsBigEnough) {
    const std::string full = root + "/Sprite/bg.png";
    WritePngHeader(full, 1000, 600);
    WritePngHeader(root + "/Sprite/bg~25.png", 250, 150);
    WritePngHeader(root + "/Sprite/bg~50.png", 500, 300);
    WritePngHeader(root + "/Sprite/bg~75.png", 700, 450); // wrong size: not a copy of this picture
    struct Case {
        int w, h;
        std::string file;
    };
    // A copy must cover both width and height: 251x100 is one pixel too wide for the 250x150 copy
    // and moves up to 500x300. 600x300 would fit a true 75% copy of 750x450, but that file is 700
    // wide, so the full picture serves. So it does for a request larger than the original and for
    // an empty one.
    const Case cases[] = {{100, 60, "bg~25.png"},  {250, 150, "bg~25.png"}, {251, 100, "bg~50.png"},
                          {500, 300, "bg~50.png"}, {600, 300, "bg.png"},    {1200, 700, "bg.png"},
                          {0, 0, "bg.png"}};
    for (const Case& c : cases)
        EXPECT_EQ(Sprites::BakedCopyFor(full, c.w, c.h), root + "/Sprite/" + c.file) << c.w << "x" << c.h;
    // A picture replaced after its copies were made is drawn from itself until they are made again.
    std::filesystem::last_write_time(full, std::filesystem::last_write_time(root + "/Sprite/bg~50.png") +
                                               std::chrono::seconds(5));
    // The original is now five seconds newer than the 50% copy, and the same request that took
    // bg~25.png above falls back to it.
    EXPECT_EQ(Sprites::BakedCopyFor(full, 100, 60), full);
    WritePngHeader(root + "/Sprite/small.png", 300, 200); // too small to have copies at all
    // This copy has the right proportions and covers 100x60, so only the size of the original can
    // rule it out.
    WritePngHeader(root + "/Sprite/small~50.png", 150, 100);
    EXPECT_EQ(Sprites::BakedCopyFor(root + "/Sprite/small.png", 100, 60), root + "/Sprite/small.png");
}

TEST_F(SpriteFiles, LazyGeneratedPicturesAreDrawnOnlyWhenAskedFor) {
    int made = 0;
    // The size is given up front, so it is known before anything is drawn. The callback refers to
    // a local counter and must not run once this test has ended.
    auto s = Sprites::CreateGenerated("gen/lazy", 30, 10, [&made] {
        ++made;
        return Bitmap(30, 10, Color::Hex(0x00ff00));
    });
    EXPECT_EQ(made, 0) << "registering draws nothing";
    EXPECT_EQ(s->width, 30);
    EXPECT_EQ(Sprites::FindGenerated("gen/lazy"), s);
    auto image = Sprites::ImageOf(*s);
    ASSERT_TRUE(image);
    EXPECT_EQ(made, 1);
    // The last column and row, counted from zero, show that the picture has its full 30x10 size.
    EXPECT_EQ(image->GetPixel(29, 9), Color::Hex(0x00ff00));
    EXPECT_EQ(Sprites::ImageOf(*Sprites::CreateGenerated("gen/eager", Bitmap(2, 2))).get()->width(), 2);
}

// Shapes: checked by sampling pixels inside, outside and on the edges.
TEST(ImageShapes, RoundedRectFillsInsideAndLeavesCornersClear) {
    Bitmap img(100, 60);
    img.FillRoundedRect({0, 0, 100, 60}, 20, Color::Hex(0xff0000));
    EXPECT_EQ(img.GetPixel(50, 30), Color::Hex(0xff0000));
    EXPECT_EQ(img.GetPixel(0, 0).a, 0) << "outside the corner arc";
    EXPECT_EQ(img.GetPixel(99, 59).a, 0);
    EXPECT_FLOAT_EQ(img.GetPixel(50, 0).a, 1) << "straight edges reach the border";
    // The arc is anti-aliased: some pixel of a row through the corner is partly covered.
    bool partial = false;
    // Row 2 meets the arc of radius 20 near x = 10, since 20 - sqrt(20² - 17.5²) is about 10.3, so
    // the scan of 20 columns crosses the edge.
    for (int i = 0; i < 20; ++i) {
        float a = img.GetPixel(i, 2).a;
        partial = partial || (a > 0.05f && a < 0.95f);
    }
    EXPECT_TRUE(partial);
}

TEST(ImageShapes, OutlineIsARingOfTheGivenWidth) {
    Bitmap img(50, 50);
    // The stroke grows inwards from the rectangle's edge: a width of 4 covers rows 0 to 3, and row
    // 6 is already clear.
    img.StrokeRoundedRect({0, 0, 50, 50}, 8, 4, Color::Black());
    EXPECT_FLOAT_EQ(img.GetPixel(25, 1).a, 1);
    EXPECT_FLOAT_EQ(img.GetPixel(25, 3).a, 1);
    EXPECT_EQ(img.GetPixel(25, 6).a, 0);
    EXPECT_EQ(img.GetPixel(25, 25).a, 0) << "hollow";
}

TEST(ImageShapes, GradientRunsFromTopToBottom) {
    Bitmap img(10, 100);
    // A linear ramp taken at pixel centres gives about 0.975 in row 2, 0.495 in row 50 and 0.025
    // in row 97.
    img.FillRoundedRectGradient({0, 0, 10, 100}, 0, Color(1, 1, 1), Color(0, 0, 0));
    EXPECT_GT(img.GetPixel(5, 2).r, 0.95f);
    EXPECT_NEAR(img.GetPixel(5, 50).r, 0.5f, 0.02f);
    EXPECT_LT(img.GetPixel(5, 97).r, 0.05f);
}

TEST(ImageShapes, DiscIsRoundAndFilled) {
    // The argument is the diameter. Pixel (2, 2) lies about 24.7 from the centre at (20, 20),
    // outside the radius of 20.
    Bitmap d = Bitmap::Disc(40, Color::White());
    EXPECT_FLOAT_EQ(d.GetPixel(20, 20).a, 1);
    EXPECT_FLOAT_EQ(d.GetPixel(20, 1).a, 1);
    EXPECT_EQ(d.GetPixel(2, 2).a, 0);
}

TEST(ImageShapes, SoftShadowSpreadsPastThePanelAndFadesOut) {
    RoundedRectStyle s;
    s.width = 60;
    s.height = 40;
    s.radius = 10;
    s.fill = Color::Hex(0x3366cc);
    s.shadowBlur = 8;
    s.shadowOffset = {0, 4};
    s.shadowColor = Color(0, 0, 0, 0.5f);
    Bitmap img = Bitmap::RoundedRect(s);
    // Each margin is the blur plus the size of the offset on that axis, on both sides: 8 + 0
    // across and 8 + 4 down, giving 76x64 with the panel at (8, 12).
    EXPECT_EQ(img.width(), 60 + 2 * 8);
    EXPECT_EQ(img.height(), 40 + 2 * 12);
    int mx = 8, my = 12;
    EXPECT_EQ(img.GetPixel(mx + 30, my + 20), Color::Hex(0x3366cc)) << "panel drawn over its shadow";
    // The panel ends at row 52 and the shadow's unblurred shape at row 56, so row 55 lies between
    // them.
    float below = img.GetPixel(mx + 30, my + 40 + 3).a; // under the panel, where the offset shadow falls
    float farBelow = img.GetPixel(mx + 30, img.height() - 1).a;
    float above = img.GetPixel(mx + 30, my - 3).a;
    EXPECT_GT(below, 0.1f);
    EXPECT_LT(farBelow, below);
    EXPECT_LT(above, below) << "the offset pushes the shadow down";
    EXPECT_EQ(img.GetPixel(mx + 30, my + 20 + 1).r, img.GetPixel(mx + 30, my + 20).r);
    int w = 0, h = 0;
    // The size worked out without drawing must match the drawn picture, or a picture registered by
    // size and drawn later would not fit.
    Bitmap::RoundedRectSize(s, w, h);
    EXPECT_EQ(w, img.width());
    EXPECT_EQ(h, img.height());
}

TEST(ImageShapes, ShadowMatchesTheShapeBlurredInFull) {
    // The panel's shadow blurs only its coverage; the general blur of the same shape must agree.
    for (float blur : {3.0f, 8.0f, 20.0f}) {
        RoundedRectStyle s;
        s.width = 50;
        s.height = 30;
        s.radius = 9;
        s.fill = Color::Clear(); // shadow alone
        s.shadowBlur = blur;
        s.shadowOffset = {2, 5};
        s.shadowColor = Color(0.2f, 0.1f, 0.4f, 0.6f);
        Bitmap fast = Bitmap::RoundedRect(s);
        Bitmap full(fast.width(), fast.height());
        // The margins are taken back from the picture's size: for blur 8 it is 70x56, so they are
        // 10 and 13, and the offset puts the shape at (12, 18).
        const float mx = (fast.width() - 50) / 2.0f, my = (fast.height() - 30) / 2.0f;
        full.FillRoundedRect({mx + 2, my + 5, 50, 30}, 9, s.shadowColor);
        full.Blur(blur);
        int worst = 0;
        for (int y = 0; y < fast.height(); ++y)
            for (int x = 0; x < fast.width(); ++x) {
                Color a = fast.GetPixel(x, y), b = full.GetPixel(x, y);
                // Differences are measured in steps of 1/255, and the largest over all pixels
                // decides.
                worst = std::max(worst, static_cast<int>(std::lround(std::fabs(a.a - b.a) * 255)));
                // Colour is compared only where the shadow is more than faint, as rounding weighs
                // heavily on the colour of nearly clear pixels. Blue stands for all channels,
                // being the strongest in this shadow.
                if (b.a > 0.1f)
                    worst = std::max(worst, static_cast<int>(std::lround(std::fabs(a.b - b.b) * 255)));
            }
        EXPECT_LE(worst, 1) << "blur " << blur;
    }
}
