// The headless backend draws draw lists into pixels the same way the window does.
#include <algorithm>
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/headless_backend.h"
#include "engine/log.h"
#include "engine/sprite_renderer.h"

using namespace eng;

namespace {
::testing::AssertionResult Near(Color got, Color want, float tol = 0.04f) {
    // Compares red, green and blue and ignores alpha. The tolerance of 0.04 is about 10 steps of
    // 255, which leaves room for rounding and scaling.
    if (std::fabs(got.r - want.r) <= tol && std::fabs(got.g - want.g) <= tol &&
        std::fabs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

// A quad without a texture is a plain rectangle of its colour.
DrawCommand Fill(Rect r, Color c) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Quad;
    d.dst = r;
    d.color = c;
    return d;
}
// A texture is multiplied by the command's colour, so white shows the picture's own colours; tests
// set another colour to tint it.
DrawCommand Picture(const std::string& name, Rect r) {
    DrawCommand d = Fill(r, Color::White());
    d.texture = name;
    return d;
}

const Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0}, kGrey = Color::Hex(0x404040);

// Opens a silent 200 x 300 backend for each test. The engine is declared first, so it is built
// before the backend and destroyed after it.
struct Headless : ::testing::Test {
    Engine engine; // owns the generated sprites and the screen size
    HeadlessBackend backend;
    void SetUp() override {
        BackendSettings s;
        s.width = 200;
        s.height = 300;
        s.audio = false;
        // A fatal failure in SetUp keeps the test body from running on a backend that did not
        // open.
        ASSERT_TRUE(backend.Open(s));
        // Left half red, right half blue: shows flips and turns.
        Bitmap halves(40, 20, kRed);
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 40; ++x)
                halves.SetPixel(x, y, kBlue);
        Sprites::CreateGenerated("test/halves", halves);
    }
    // Reads from the last frame drawn, so a test has to call Render before it samples.
    Color At(int x, int y) { return backend.PixelAt(x, y); }
};
} // namespace

// Samples lie just inside and outside the edges. The green fill covers x 20 to 59 and y 30 to 79,
// so (58, 78) is green and (61, 81) is not. The picture's halves meet at x = 140.
TEST_F(Headless, DrawsFillsAndPicturesWhereTheCommandsSay) {
    DrawList list;
    list.Add(Fill({0, 0, 200, 300}, kGrey));
    list.Add(Fill({20, 30, 40, 50}, kGreen));
    list.Add(Picture("test/halves", {100, 100, 80, 40})); // drawn at twice its size
    ASSERT_TRUE(backend.Render(list));
    EXPECT_TRUE(Near(At(5, 5), kGrey));
    EXPECT_TRUE(Near(At(21, 31), kGreen));
    EXPECT_TRUE(Near(At(58, 78), kGreen));
    EXPECT_TRUE(Near(At(61, 81), kGrey));
    EXPECT_TRUE(Near(At(110, 120), kRed));
    EXPECT_TRUE(Near(At(170, 120), kBlue));
    EXPECT_TRUE(Near(At(185, 120), kGrey));
    // The screenshot holds the same pixels.
    std::string file = ::testing::TempDir() + "tt_headless_shot.png";
    ASSERT_TRUE(backend.SaveScreenshot(file));
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 200);
    EXPECT_EQ(shot->h, 300);
    // The loaded file may use another pixel layout. Converting it to RGBA32 puts the bytes in red,
    // green, blue, alpha order on any platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    // Pixel (170, 120): 120 rows down and 170 pixels of four bytes across. Rows are stepped by
    // pitch, as SDL may pad them.
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + 120 * rgba->pitch + 170 * 4;
    EXPECT_TRUE(Near({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f}, kBlue));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
}

TEST_F(Headless, FlipsAndTurnsAboutThePivot) {
    DrawList list;
    list.Add(Fill({0, 0, 200, 300}, kGrey));
    DrawCommand flipped = Picture("test/halves", {10, 10, 40, 20});
    flipped.flipX = true;
    list.Add(flipped);
    // The picture turns about its centre, (120, 110), and so covers x 110 to 130 and y 90 to 130.
    // The point (105, 110) lies in the unturned rectangle but outside the turned one, and must
    // stay grey.
    DrawCommand turned = Picture("test/halves", {100, 100, 40, 20});
    turned.rotation = 90; // clockwise: the left (red) half ends on top
    list.Add(turned);
    backend.Render(list);
    EXPECT_TRUE(Near(At(15, 20), kBlue));
    EXPECT_TRUE(Near(At(45, 20), kRed));
    EXPECT_TRUE(Near(At(120, 95), kRed));
    EXPECT_TRUE(Near(At(120, 125), kBlue));
    EXPECT_TRUE(Near(At(105, 110), kGrey)) << "turned about its centre, the corners moved";
}

TEST_F(Headless, RoundedRectsClipsAndTint) {
    DrawList list;
    list.Add(Fill({0, 0, 200, 300}, kGrey));
    DrawCommand panel;
    panel.kind = DrawCommand::Kind::RoundedRect;
    panel.dst = {20, 20, 100, 60};
    // The corner's circle is centred at (40, 40). The point (22, 22) is about 25.5 pixels away,
    // beyond the radius of 20, so the background shows there.
    panel.radius = 20;
    panel.color = Color::White();
    panel.outlineWidth = 3;
    panel.outlineColor = kRed;
    list.Add(panel);
    DrawCommand clip;
    clip.kind = DrawCommand::Kind::PushClip;
    clip.dst = {0, 150, 100, 50};
    list.Add(clip);
    // Reaches past the clip on three sides. What remains is x 50 to 100 and y 150 to 200, and the
    // samples below test points inside, above and to the right of it.
    list.Add(Fill({50, 120, 100, 100}, kGreen));
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    // Without the pop, the picture at y = 250 would fall outside the clip and not be drawn.
    list.Add(pop);
    DrawCommand tinted = Picture("test/halves", {150, 250, 40, 20});
    // Blue times cyan stays blue, so the right half proves that the tint multiplies channel by
    // channel and does not simply darken.
    tinted.color = Color(0, 1, 1, 1); // red * cyan = black
    list.Add(tinted);
    backend.Render(list);
    EXPECT_TRUE(Near(At(70, 50), Color::White()));
    EXPECT_TRUE(Near(At(70, 21), kRed)) << "outline";
    EXPECT_TRUE(Near(At(22, 22), kGrey)) << "rounded corner";
    EXPECT_TRUE(Near(At(60, 160), kGreen)) << "inside the clip";
    EXPECT_TRUE(Near(At(60, 130), kGrey)) << "above the clip";
    EXPECT_TRUE(Near(At(120, 160), kGrey)) << "right of the clip";
    EXPECT_TRUE(Near(At(155, 255), Color::Black()));
    EXPECT_TRUE(Near(At(185, 255), kBlue));
}

TEST_F(Headless, TextDrawsGlyphsInsideItsBox) {
    DrawList list;
    list.Add(Fill({0, 0, 200, 300}, Color::Black()));
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.dst = {0, 100, 200, 60};
    text.text = "Level 12";
    text.fontSize = 40;
    text.color = Color::White();
    list.Add(text);
    backend.Render(list);
    int lit = 0, outside = 0;
    // Counts bright pixels inside and outside rows 100 to 159. More than 200 inside shows that
    // real glyphs were drawn, and none may spill over.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 200; ++x)
            if (At(x, y).r > 0.5f) (y >= 100 && y < 160 ? lit : outside)++;
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0);
}

// Text laid out at full size and drawn at half keeps its lines: half the height of the full-size
// drawing, not the extra lines a half-size layout in the half-size box would wrap to.
TEST_F(Headless, ScaledTextKeepsItsFullSizeLines) {
    // Draws the text alone and returns the number of rows from the first bright one to the last,
    // both included. If nothing is lit the result is -300, which cannot pass the comparison below.
    auto litRows = [this](const DrawCommand& text) {
        DrawList list;
        list.Add(Fill({0, 0, 200, 300}, Color::Black()));
        list.Add(text);
        backend.Render(list);
        int top = 300, bottom = -1;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 200; ++x)
                if (At(x, y).r > 0.5f) top = std::min(top, y), bottom = std::max(bottom, y);
        return bottom - top + 1;
    };
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = "Stop the pointer to multiply";
    text.color = Color::White();
    text.wrap = true;
    text.fontSize = 24;
    text.dst = {0, 0, 200, 300};
    const int full = litRows(text);
    // The box and textScale shrink together while fontSize stays 24, so the lines should break as
    // they did in the 200-pixel box. The tolerance of three rows allows for rounding at glyph
    // edges.
    text.dst = {0, 0, 100, 150};
    text.textScale = 0.5f;
    const int half = litRows(text);
    EXPECT_NEAR(half, full / 2.0, 3) << "full " << full << ", half " << half;
}

TEST_F(Headless, MissingPictureDrawsNothingAndLogsOnce) {
    LogCapture log;
    DrawList list;
    list.Add(Fill({0, 0, 200, 300}, kGrey));
    list.Add(Picture("Sprite/none/1", {0, 0, 50, 50}));
    backend.Render(list);
    list.Add(Fill({0, 0, 1, 1}, kGrey)); // a different frame, so it is drawn again
    // The missing name is met a second time here; a count of 1 shows that the failed lookup is not
    // logged again.
    backend.Render(list);
    EXPECT_TRUE(Near(At(25, 25), kGrey));
    EXPECT_EQ(log.Count("Sprite/none/1"), 1);
}

TEST_F(Headless, UnchangedFramesAreSkippedAndPicturesCached) {
    DrawList list;
    list.Add(Picture("test/halves", {0, 0, 60, 30}));
    EXPECT_TRUE(backend.Render(list));
    int textures = backend.stats().textures;
    // Render returns false when the list equals the last one drawn. The skip saves the drawing,
    // and stats() reports it.
    EXPECT_FALSE(backend.Render(list));
    EXPECT_TRUE(backend.stats().skipped);
    list.Add(Picture("test/halves", {0, 50, 60, 30})); // same size: same cached picture
    EXPECT_TRUE(backend.Render(list));
    EXPECT_EQ(backend.stats().textures, textures);
    // The list itself has not changed, so the true result below comes from the new size alone.
    backend.Resize(100, 100);
    EXPECT_TRUE(backend.Render(list)) << "a new surface is always drawn";
}

TEST_F(Headless, PassingSizesOfAGrowingPictureAreNotKept) {
    // A popup growing in asks for a new size every frame; only the size it rests at stays cached.
    DrawList list;
    list.Add(Picture("test/halves", {0, 0, 40, 20}));
    backend.Render(list);
    // The baseline, with a single picture size in the cache.
    const int resting = backend.stats().textures;
    // Goes through 39 widths, each a new size to prepare. The bound of resting + 2 leaves room for
    // the current size and one earlier one; a cache that kept them all would soon exceed it.
    for (int w = 41; w < 80; ++w) {
        DrawList grow;
        grow.Add(Picture("test/halves", {0, 0, 40, 20}));
        grow.Add(Picture("test/halves", {0, 30, static_cast<float>(w), 20}));
        backend.Render(grow);
        EXPECT_LE(backend.stats().textures, resting + 2) << "at width " << w;
    }
    DrawList rest;
    rest.Add(Picture("test/halves", {0, 0, 40, 20}));
    rest.Add(Picture("test/halves", {0, 30, 80, 20}));
    backend.Render(rest);
    // These extra frames use the 80-wide picture again while the passing sizes are no longer
    // drawn. The final count then covers the baseline and that one resting size.
    rest.Add(Fill({0, 0, 1, 1}, kGrey)); // a changed frame, so it is drawn again
    backend.Render(rest);
    rest.Add(Fill({1, 1, 1, 1}, kGrey));
    backend.Render(rest);
    EXPECT_EQ(backend.stats().textures, resting + 1) << "the size it rests at stays";
    // At 80 pixels wide the blue half starts at x = 40, so x = 70 must be blue: dropping old sizes
    // did not harm the one still in use.
    EXPECT_TRUE(Near(At(70, 40), kBlue));
}

TEST_F(Headless, ALazyPictureIsMadeWhenFirstDrawnAndAgainOnlyIfNeeded) {
    int made = 0;
    // The size is given up front, so the picture can be registered and laid out before its pixels
    // exist. The counter records how often the maker is called.
    Sprites::CreateGenerated("test/lazy", 20, 20, [&made] {
        ++made;
        return Bitmap(20, 20, kGreen);
    });
    DrawList list;
    list.Add(Fill({0, 0, 200, 300}, kGrey));
    EXPECT_TRUE(backend.Render(list));
    EXPECT_EQ(made, 0);
    list.Add(Picture("test/lazy", {10, 10, 20, 20}));
    // Two sizes in one frame must share a single call to the maker.
    list.Add(Picture("test/lazy", {50, 10, 40, 40})); // another size made from the same pixels
    backend.Render(list);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(Near(At(15, 15), kGreen));
    EXPECT_TRUE(Near(At(70, 30), kGreen));
    for (int i = 0; i < 5; ++i) {
        // Each added fill changes the list, so these five frames are really drawn and not skipped
        // as repeats; the pictures must come from the cache.
        list.Add(Fill({0, 0, 1, 1}, kGrey));
        backend.Render(list);
    }
    EXPECT_EQ(made, 1) << "cached sizes need no pixels";
}

// A backend kept from one engine to the next (a tool playing game after game) draws a picture made
// in code under the same name from the new engine's pixels, though each engine made as many pictures.
TEST(HeadlessAcrossEngines, APictureOfTheSameNameIsTheNewEnginesOwn) {
    HeadlessBackend backend;
    BackendSettings s;
    s.width = s.height = 40;
    s.audio = false;
    ASSERT_TRUE(backend.Open(s));
    DrawList list;
    list.Add(Picture("test/swatch", {0, 0, 20, 20}));
    // The same list is drawn in each round, so neither the commands nor the name reveal a change.
    // Render must still return true and show the new colour, or the second round would keep the
    // red picture of the first.
    for (Color c : {kRed, kBlue, kGreen}) {
        // Lives for one round: it is destroyed with its pictures before the next engine is
        // created, while the backend and its cache carry on.
        Engine engine;
        Sprites::CreateGenerated("test/swatch", Bitmap(20, 20, c));
        EXPECT_TRUE(backend.Render(list));
        EXPECT_TRUE(Near(backend.PixelAt(10, 10), c));
    }
}

TEST_F(Headless, WorldSpritesReachThePixelsThroughTheCamera) {
    GameObject* cam = GameObject::Create("Main Camera");
    // Left untagged: as the only enabled camera it still serves as the main one.
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 3; // 50 px per unit on a 300 px tall screen
    camera->backgroundColor = kGrey;
    auto* r = GameObject::Create("tile")->AddComponent<SpriteRenderer>();
    r->sprite = Sprites::FindGenerated("test/halves"); // 0.4 x 0.2 units = 20 x 10 px
    // The camera stands at the origin, so (1, 1) is 50 pixels right of and above the centre (100,
    // 150). The sprite covers x 140 to 160 and y 95 to 105, with red and blue meeting at 150;
    // (150, 108) is just below it.
    r->transform()->SetPosition({1, 1, 0});            // screen (150, 100)
    r->color = Color(1, 1, 1, 1);
    DrawList list;
    DrawPasses::Build(list);
    backend.Render(list);
    EXPECT_TRUE(Near(At(10, 10), kGrey));
    EXPECT_TRUE(Near(At(143, 100), kRed));
    EXPECT_TRUE(Near(At(157, 100), kBlue));
    EXPECT_TRUE(Near(At(150, 108), kGrey));
}
