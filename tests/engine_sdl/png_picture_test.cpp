// Pictures from PNG files: the backend reads them itself (the desktop with libpng, scaling while it
// decodes), so every kind of PNG must draw the pixels SDL2_image decodes, at any size, and a damaged
// file must draw nothing without bringing the game down.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/headless_backend.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine_sdl/png_bytes.h"

using namespace eng;

namespace {
struct PngPictures : ::testing::Test {
    Engine engine;
    HeadlessBackend backend;
    // One folder per case: ctest runs the cases at once.
    std::string root =
        ::testing::TempDir() + "tt_png_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/Sprite");
        Assets::SetRoots({root});
        BackendSettings s;
        s.width = 160;
        s.height = 120;
        s.audio = false;
        ASSERT_TRUE(backend.Open(s));
    }
    // Saves `s` (any SDL format) as Sprite/<name>.png through SDL2_image, and frees it.
    void Save(SDL_Surface* s, const std::string& name) {
        ASSERT_EQ(IMG_SavePNG(s, (root + "/Sprite/" + name + ".png").c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    // The file as SDL2_image decodes it.
    SDL_Surface* Decoded(const std::string& name) {
        SDL_Surface* raw = IMG_Load((root + "/Sprite/" + name + ".png").c_str());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        return rgba;
    }
    void Draw(const std::string& name, Rect at) {
        DrawList list;
        DrawCommand back;
        back.dst = {0, 0, 160, 120};
        back.color = Color::Hex(0x2040c0);
        list.Add(back);
        DrawCommand picture;
        picture.texture = "Sprite/" + name;
        picture.dst = at;
        list.Add(picture);
        backend.Render(list);
    }
    static int Byte(float v) { return static_cast<int>(std::lround(v * 255)); }
};

// Red on the left half, see-through on the right: 32 x 16.
SDL_Surface* Halves() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect left{0, 0, 16, 16};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 230, 30, 20, 255));
    return s;
}
} // namespace

TEST_F(PngPictures, EveryKindOfPngDrawsThePixelsSdlImageDecodes) {
    // RGBA, RGB without alpha, and a palette with a see-through entry.
    Save(Halves(), "rgba");
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 24, SDL_PIXELFORMAT_RGB24);
    for (int x = 0; x < 20; ++x) {
        SDL_Rect column{x, 0, 1, 10};
        SDL_FillRect(rgb, &column, SDL_MapRGB(rgb->format, Uint8(x * 12), 200, Uint8(255 - x * 12)));
    }
    Save(rgb, "rgb");
    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 12, 6, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color colours[3] = {{0, 0, 0, 0}, {250, 220, 10, 255}, {10, 160, 60, 255}};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 3);
    SDL_SetColorKey(indexed, SDL_TRUE, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x)
            static_cast<Uint8*>(indexed->pixels)[y * indexed->pitch + x] = Uint8((x + y) % 3);
    Save(indexed, "indexed");

    for (const std::string name : {"rgba", "rgb", "indexed"}) {
        SDL_Surface* want = Decoded(name);
        ASSERT_NE(want, nullptr) << name;
        Draw(name, {10, 20, float(want->w), float(want->h)}); // at its own size: pixel for pixel
        for (int y = 0; y < want->h; ++y)
            for (int x = 0; x < want->w; ++x) {
                const Uint8* p = static_cast<const Uint8*>(want->pixels) + y * want->pitch + x * 4;
                const Color got = backend.PixelAt(10 + x, 20 + y);
                const Color back = Color::Hex(0x2040c0);
                const bool seeThrough = p[3] == 0;
                ASSERT_TRUE(p[3] == 0 || p[3] == 255) << "the fixture keeps alpha whole";
                EXPECT_EQ(Byte(got.r), seeThrough ? Byte(back.r) : p[0]) << name << " at " << x << "," << y;
                EXPECT_EQ(Byte(got.g), seeThrough ? Byte(back.g) : p[1]) << name << " at " << x << "," << y;
                EXPECT_EQ(Byte(got.b), seeThrough ? Byte(back.b) : p[2]) << name << " at " << x << "," << y;
            }
        SDL_FreeSurface(want);
    }
}

TEST_F(PngPictures, ScaledTheSameWhetherMadeOnceOrAtSizesChangingEveryFrame) {
    Save(Halves(), "halves");
    // The first size is made while the file is decoded; the next frames' sizes (a picture growing in)
    // from its decoded pixels. Every one shows red left and the background right.
    const float widths[] = {64, 80, 96, 48, 24};
    for (float w : widths) {
        Draw("halves", {0, 0, w, w / 2});
        const Color left = backend.PixelAt(static_cast<int>(w / 4), static_cast<int>(w / 4));
        const Color right = backend.PixelAt(static_cast<int>(w * 3 / 4), static_cast<int>(w / 4));
        EXPECT_EQ(Byte(left.r), 230) << "width " << w;
        EXPECT_EQ(Byte(left.b), 20) << "width " << w;
        EXPECT_EQ(Byte(right.b), 0xc0) << "blended over the background, width " << w;
    }
}

TEST_F(PngPictures, ADamagedFileDrawsNothingIsNotDecodedAgainAndAScreenshotToNowhereFails) {
    Save(Halves(), "whole");
    const std::string file = root + "/Sprite/cut.png";
    std::filesystem::copy_file(root + "/Sprite/whole.png", file);
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    LogCapture log;
    Draw("cut", {0, 0, 64, 32});
    Draw("cut", {0, 0, 64, 32});
    EXPECT_EQ(Byte(backend.PixelAt(10, 10).b), 0xc0) << "only the background";
    EXPECT_EQ(log.Count("cannot draw picture \"Sprite/cut\""), 1);
    // The failure holds for the run: mended now, the file is still not read at a new size.
    std::filesystem::copy_file(root + "/Sprite/whole.png", file,
                               std::filesystem::copy_options::overwrite_existing);
    Draw("cut", {0, 0, 80, 40});
    Draw("cut", {0, 0, 96, 48});
    EXPECT_EQ(Byte(backend.PixelAt(10, 10).b), 0xc0);
    EXPECT_FALSE(backend.SaveScreenshot(root + "/no/such/folder/shot.png"));
}

TEST_F(PngPictures, ADamagedBakedCopyIsPassedOverForThePictureItself) {
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(big, nullptr, SDL_MapRGBA(big->format, 230, 30, 20, 255));
    Save(big, "fruit");
    const std::string copy = png_bytes::Grey(64, 64); // the right size, written later: taken for 64 × 64
    png_bytes::Write(root + "/Sprite/fruit~25.png", copy.substr(0, copy.size() / 2));
    LogCapture log;
    Draw("fruit", {0, 0, 60, 60});
    EXPECT_EQ(Byte(backend.PixelAt(30, 30).r), 230) << "drawn from fruit.png";
    Draw("fruit", {0, 0, 50, 50});
    EXPECT_EQ(Byte(backend.PixelAt(25, 25).r), 230);
    EXPECT_EQ(log.Count("cannot draw picture"), 1) << "the copy's fault, once";
}

namespace {
// The 7 passes of an interlaced RGBA picture whose every pixel is `px`.
std::string Adam7(int w, int h, const std::string& px) {
    const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::string raw;
    for (const auto& p : passes) {
        const int cols = (w - p[0] + p[2] - 1) / p[2], rows = (h - p[1] + p[3] - 1) / p[3];
        if (cols <= 0 || rows <= 0) continue;
        for (int y = 0; y < rows; ++y) {
            raw += '\0';
            for (int x = 0; x < cols; ++x)
                raw += px;
        }
    }
    return raw;
}
} // namespace

TEST_F(PngPictures, OnlyFilesThatDecodeToTheLastRowPassTheDecodeCheck) {
    using namespace png_bytes;
    const std::string good = Grey(7, 5);
    struct Case {
        const char* name;
        std::string bytes;
        const char* fault; // nullptr: decodes; "": any reason
    };
    const Case cases[] = {
        {"grey", good, nullptr},
        {"interlaced", File(13, 11, 8, 6, Adam7(13, 11, "\x10\x20\x30\xff"), "", 1), nullptr},
        {"no end chunk", good.substr(0, good.size() - 12), nullptr}, // drawn without reading past the rows
        {"empty", "", ""},
        {"not a PNG", "hello, certainly not a picture", ""},
        {"cut in half", good.substr(0, good.size() / 2), ""},
        {"no data", kSignature + Header(7, 5, 8, 0) + Chunk("IEND", ""), ""},
        {"broken deflate",
         kSignature + Header(7, 5, 8, 0) + Chunk("IDAT", "\x78\x9c garbage") + Chunk("IEND", ""), ""},
        {"two rows of five", File(7, 5, 8, 0, Rows(7, 2)), ""},
        {"unknown row filter", File(7, 5, 8, 0, std::string(5 * 8, '\x09')), ""},
        {"palette missing", File(7, 5, 8, 3, Rows(7, 5, 0)), ""},
        // Headers promising far more than the file: refused before anything is made for them.
        {"16000 x 16000", File(16000, 16000, 8, 6, std::string(10, '\0')), "over the limit"},
        {"20000 wide", File(20000, 1, 8, 0, Rows(20000, 1)), "over the limit"},
        {"4000 x 4000 in a few bytes", File(4000, 4000, 8, 6, std::string(10, '\0')), "more than its"},
        {"interlaced 4000 x 4000", File(4000, 4000, 8, 6, std::string(10, '\0'), "", 1), "more than its"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = root + "/Sprite/case.png";
        Write(file, c.bytes);
        std::string why;
        EXPECT_EQ(Sprites::Decodes(file, &why), c.fault == nullptr) << why;
        if (c.fault) {
            EXPECT_THAT(why, ::testing::HasSubstr(c.fault));
        }
        Sprites::Clear(); // the next case reuses the file name
    }
}

namespace {
// The largest block asked of SDL's allocator while it lives (surfaces, textures' pixels).
struct LargestAllocation {
    static inline std::atomic<std::size_t> largest{0};
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    static void Note(std::size_t n) {
        std::size_t was = largest;
        while (n > was && !largest.compare_exchange_weak(was, n)) {
        }
    }
    LargestAllocation() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        largest = 0;
        SDL_SetMemoryFunctions([](size_t n) { return Note(n), malloc_(n); },
                               [](size_t k, size_t n) { return Note(k * n), calloc_(k, n); },
                               [](void* p, size_t n) { return Note(n), realloc_(p, n); }, free_);
    }
    ~LargestAllocation() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
};
} // namespace

TEST_F(PngPictures, AHeaderPromisingAHugePictureIsRefusedWithItsReasonAndNothingOfItsSizeIsMade) {
    png_bytes::Write(root + "/Sprite/huge.png", png_bytes::File(16000, 16000, 8, 6, std::string(10, '\0')));
    png_bytes::Write(root + "/Sprite/tall.png", png_bytes::File(600, 4000, 8, 6, std::string(10, '\0')));
    LogCapture log;
    {
        LargestAllocation watch;
        for (const char* name : {"huge", "tall"}) {
            Draw(name, {0, 0, 64, 32});
            Draw(name, {0, 0, 80, 40}); // another size: the whole picture's decode is not tried either
        }
        EXPECT_LT(LargestAllocation::largest.load(), std::size_t(1) << 20);
    }
    EXPECT_EQ(Byte(backend.PixelAt(10, 10).b), 0xc0) << "only the background";
    EXPECT_TRUE(log.Contains("16000x16000 pixels, over the limit"));
    EXPECT_TRUE(log.Contains("600x4000 pixels, more than its"));
    EXPECT_EQ(log.Count("cannot draw picture"), 2);
}
