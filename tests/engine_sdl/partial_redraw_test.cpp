// Partial redraw (the window's kept frame): after any change the pixels are those of the whole list
// drawn afresh, never the last frame's left standing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/headless_backend.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

using namespace eng;

namespace {
const Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGrey = Color::Hex(0x404040);

DrawCommand Fill(Rect r, Color c) {
    DrawCommand d;
    d.dst = r;
    d.color = c;
    return d;
}
DrawCommand Picture(Rect r, float rotation = 0) {
    DrawCommand d = Fill(r, Color::White());
    d.texture = "test/halves";
    d.rotation = rotation;
    return d;
}
DrawCommand Panel(Rect r, Color c) {
    DrawCommand d = Fill(r, c);
    d.kind = DrawCommand::Kind::RoundedRect;
    d.radius = 8;
    d.shadowBlur = 4;
    d.shadowOffset = {0, 3};
    d.shadowColor = Color(0, 0, 0, 0.5f);
    return d;
}
DrawCommand Label(Rect r, const std::string& text) {
    DrawCommand d = Fill(r, Color::White());
    d.kind = DrawCommand::Kind::Text;
    d.text = text;
    d.fontSize = 20;
    return d;
}
DrawCommand Clip(Rect r) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::PushClip;
    d.dst = r;
    return d;
}
DrawCommand Unclip() {
    DrawCommand d;
    d.kind = DrawCommand::Kind::PopClip;
    return d;
}

void MakeHalves(Color right) {
    Bitmap halves(40, 20, kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            halves.SetPixel(x, y, right);
    Sprites::CreateGenerated("test/halves", halves);
}

// Both ways a window keeps its frame: in a texture copied whole (accelerated), or on the lasting
// surface itself (software).
struct PartialRedraw : ::testing::TestWithParam<RendererChoice> {
    Engine engine;
    HeadlessBackend kept;  // partial redraw, as the window draws
    HeadlessBackend fresh; // every frame drawn whole
    void SetUp() override {
        BackendSettings s;
        s.width = 200;
        s.height = 300;
        s.audio = false;
        s.partialRedraw = true;
        s.renderer = GetParam();
        ASSERT_TRUE(kept.Open(s));
        s.partialRedraw = false;
        s.skipUnchangedFrames = false;
        ASSERT_TRUE(fresh.Open(s));
        MakeHalves(kBlue);
    }
    // Every pixel of the kept frame equals the fresh one's.
    ::testing::AssertionResult SamePixels() {
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 200; ++x)
                if (!(kept.PixelAt(x, y) == fresh.PixelAt(x, y))) {
                    const Color a = kept.PixelAt(x, y), b = fresh.PixelAt(x, y);
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << ": " << a.r << " " << a.g << " " << a.b << " "
                           << a.a << ", drawn whole " << b.r << " " << b.g << " " << b.b << " " << b.a;
                }
        return ::testing::AssertionSuccess();
    }
    void RenderBoth(const DrawList& list) {
        kept.Render(list);
        fresh.Render(list);
    }
};

DrawList Scene() {
    DrawList l;
    l.Add(Fill({0, 0, 200, 300}, kGrey));
    l.Add(Picture({10, 10, 80, 40}));
    l.Add(Panel({20, 80, 120, 40}, Color::Hex(0x3a6ee8)));
    l.Add(Label({20, 80, 120, 40}, "Level 5"));
    l.Add(Clip({100, 150, 60, 60}));
    l.Add(Picture({90, 160, 80, 40}));
    l.Add(Unclip());
    l.Add(Picture({40, 230, 60, 30}, 30));
    l.Add(Picture({150, 260, 40, 20}));
    return l;
}
} // namespace

TEST_P(PartialRedraw, EveryKindOfChangeGivesTheWholeListsPixels) {
    struct Case {
        const char* what;
        std::function<void(DrawList&)> change;
    };
    auto at = [](DrawList& l, std::size_t i) -> DrawCommand& {
        return const_cast<DrawCommand&>(l.commands()[i]);
    };
    const Case cases[] = {
        {"a picture moved", [&](DrawList& l) { at(l, 1).dst.x += 7; }},
        {"a picture tinted", [&](DrawList& l) { at(l, 1).color = Color(1, 1, 1, 0.5f); }},
        {"a panel recoloured", [&](DrawList& l) { at(l, 2).color = kRed; }},
        {"a text longer than its box", [&](DrawList& l) { at(l, 3).text = "A much longer label than fits"; }},
        {"a turned picture turned further", [&](DrawList& l) { at(l, 7).rotation = 75; }},
        {"a clip moved", [&](DrawList& l) { at(l, 4).dst.x = 60; }},
        {"a picture inside a clip moved", [&](DrawList& l) { at(l, 5).dst.y += 9; }},
        {"two changes far apart",
         [&](DrawList& l) {
             at(l, 1).dst.y += 5;
             at(l, 8).dst.x -= 30;
         }},
        {"a command gone",
         [&](DrawList& l) {
             DrawList shorter;
             for (std::size_t i = 0; i < l.size(); ++i)
                 if (i != 2) shorter.Add(l.commands()[i]);
             l = shorter;
         }},
        {"a command added on top",
         [&](DrawList& l) {
             l.Add(Fill({50, 50, 30, 30}, kRed));
         }},
        {"the background changed", [&](DrawList& l) { at(l, 0).color = kBlue; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList before = Scene();
        RenderBoth(before);
        DrawList after = before;
        c.change(after);
        EXPECT_TRUE(kept.Render(after));
        fresh.Render(after);
        EXPECT_TRUE(SamePixels());
    }
}

TEST_P(PartialRedraw, AMoveBelowAPixelIsNoChangeAndAReplacedPictureIsOne) {
    DrawList list = Scene();
    RenderBoth(list);
    // A meter's fill: the left part of a picture, its width the part's share.
    DrawCommand meter = Picture({20, 140, 40, 20});
    meter.uv.w = 0.5f;
    list.Add(meter);
    RenderBoth(list);
    DrawList nudged = list;
    const_cast<DrawCommand&>(nudged.commands()[1]).dst.x += 0.2f; // still drawn at the same pixel
    DrawCommand& fill = const_cast<DrawCommand&>(nudged.commands().back());
    fill.uv.w = 0.505f; // 40.4 of 80 pixels: still 40
    fill.dst.w = 40.4f;
    EXPECT_FALSE(kept.Render(nudged));
    EXPECT_TRUE(kept.stats().skipped);
    fill.uv.w = 0.52f; // 42 pixels
    fill.dst.w = 41.6f;
    EXPECT_TRUE(kept.Render(nudged));
    fresh.Render(nudged);
    EXPECT_TRUE(SamePixels());
    // The same list, but a generated picture it names was made again with other pixels.
    MakeHalves(Color(0, 1, 0));
    EXPECT_TRUE(kept.Render(nudged));
    fresh.Render(nudged);
    EXPECT_TRUE(SamePixels());
}

// Through the engine: whatever a game changes on a sprite, a text, a transform or an object's active
// flag reaches the frame's list, so the window draws it (nothing stale stays on the screen).
TEST_P(PartialRedraw, ChangesOfSpritesTextsTransformsAndActiveFlagsAreDrawn) {
    GameObject* cam = GameObject::Create("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 3;
    camera->backgroundColor = kGrey;
    auto* tile = GameObject::Create("tile")->AddComponent<SpriteRenderer>();
    tile->sprite = Sprites::FindGenerated("test/halves");
    tile->transform()->SetPosition({1, 1, 0});
    GameObject* canvas = UI::CreateCanvas("canvas");
    GameObject* label = UI::CreateElement("label", canvas->transform());
    label->GetComponent<RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {600, 200}, {0, -400});
    auto* text = label->AddComponent<Text>();
    text->text = "Coins 100";
    GameObject* bar = UI::CreateElement("bar", canvas->transform());
    bar->GetComponent<RectTransform>()->SetAnchorPoint({0.5f, 0.5f}, {800, 60}, {0, 600});
    auto* fill = bar->AddComponent<Image>();
    fill->sprite = "test/halves";
    fill->type = Image::Type::Filled;
    Sprites::CreateGenerated("test/plain", Bitmap(20, 20, kBlue));

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"sprite picture", [&] { tile->sprite = Sprites::FindGenerated("test/plain"); }},
        {"sprite colour", [&] { tile->color = kBlue; }},
        {"transform moved",
         [&] {
             tile->transform()->SetPosition({-1, 0.5f, 0});
         }},
        {"object deactivated", [&] { tile->gameObject()->SetActive(false); }},
        {"object activated again", [&] { tile->gameObject()->SetActive(true); }},
        {"text changed", [&] { text->text = "Coins 1250"; }},
        {"meter drained", [&] { fill->SetFillAmount(0.4f); }},
        {"canvas element hidden", [&] { bar->SetActive(false); }},
    };
    DrawList list;
    engine.StepFrames(1);
    DrawPasses::Build(list);
    RenderBoth(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        engine.StepFrames(1);
        DrawPasses::Build(list);
        EXPECT_TRUE(kept.Render(list));
        fresh.Render(list);
        EXPECT_TRUE(SamePixels());
    }
}

// A countdown ticking beside something that moves every frame (a breathing button, the idle hand): every
// frame is partial, yet the texts of the seconds gone must leave the cache.
TEST_P(PartialRedraw, TextsOfAScreenThatNeverStopsMovingLeaveTheCache) {
    int most = 0;
    for (int i = 0; i < 3000; ++i) {
        DrawList list = Scene();
        const_cast<DrawCommand&>(list.commands()[8]).dst.y = 260.0f + static_cast<float>(i % 4);
        list.Add(Label({20, 200, 120, 30}, "00:" + std::to_string(i / 10)));
        RenderBoth(list);
        most = std::max(most, kept.stats().textures);
    }
    EXPECT_TRUE(SamePixels());
    // 300 seconds were shown; a whole frame now and then holds the cache to the last few dozen.
    EXPECT_LT(most, 80) << "at the end " << kept.stats().textures << ", drawn whole "
                        << fresh.stats().textures;
}
INSTANTIATE_TEST_SUITE_P(KeptFrame, PartialRedraw,
                         ::testing::Values(RendererChoice::Accelerated, RendererChoice::Software),
                         [](const ::testing::TestParamInfo<RendererChoice>& i) {
                             return i.param == RendererChoice::Software ? "OnTheSurface" : "InATexture";
                         });
