/*
 * Checks what images, rounded panels and text labels put into the frame's draw list. A test sets
 * up elements on the fixture's canvas, calls Build() and compares the commands' rectangles,
 * texture coordinates and sizes with values worked out by hand. Build() makes a new list at each
 * call, so a test can change a field and build again to see the effect. Expected positions are
 * screen pixels with y running down from the top, while offsets and sizes are set in canvas units
 * with y up.
 */
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/sprite.h"
#include "engine/ui/sprite_size.h"
#include "engine/ui_fixture.h"

using namespace eng;

namespace {
// Sums the triangles of a plain triangle list, three vertices each, as half the absolute cross
// product of two edges. The absolute value makes winding irrelevant, but overlapping triangles
// would count twice. Fewer than three vertices give 0.
float Area(const std::vector<Vertex>& v) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}
} // namespace

class UIFillTest : public UITest {
protected:
    // Makes a centred 200x200 image, which covers x 440..640 and y 860..1060 on the 1080x1920
    // screen. The expected numbers in the fill tests rest on that rectangle.
    Image* Filled(Image::FillMethod method, int origin, float amount) {
        RectTransform* rt = Element("img", {0.5f, 0.5f}, {200, 200});
        Image* img = rt->gameObject()->AddComponent<Image>();
        img->sprite = "Sprite/ring";
        img->type = Image::Type::Filled;
        img->fillMethod = method;
        img->fillOrigin = origin;
        img->SetFillAmount(amount);
        return img;
    }
};

TEST_F(UIFillTest, HorizontalFillCutsTheQuadAndItsTexture) {
    struct Case {
        int origin;
        float amount;
        Rect dst, uv;
    } cases[] = {
        {Image::Left, 0.25f, {440, 860, 50, 200}, {0, 0, 0.25f, 1}},
        {Image::Left, 1, {440, 860, 200, 200}, {0, 0, 1, 1}},
        {Image::Right, 0.25f, {590, 860, 50, 200}, {0.75f, 0, 0.25f, 1}},
    };
    for (const Case& c : cases) {
        Image* img = Filled(Image::FillMethod::Horizontal, c.origin, c.amount);
        auto quads = OfKind(Build(), DrawCommand::Kind::Quad);
        // ASSERT stops the test here, since the lines below index the first quad.
        ASSERT_EQ(quads.size(), 1u);
        ExpectRect(quads[0].dst, c.dst);
        ExpectRect(quads[0].uv, c.uv);
        img->fillAmount = 0;
        EXPECT_TRUE(Build().commands().empty()); // nothing drawn at 0
        // The image has to be gone before the next case, which expects exactly one quad in the
        // list.
        Destroy(img->gameObject());
        engine->StepFrames(1);
    }
}

TEST_F(UIFillTest, VerticalFillFromTheBottomTakesTheTextureBottom) {
    Filled(Image::FillMethod::Vertical, Image::Bottom, 0.25f);
    auto quads = OfKind(Build(), DrawCommand::Kind::Quad);
    ASSERT_EQ(quads.size(), 1u);
    // The strip is the lowest 50 pixels, 1060 - 50 = 1010, and its v starts at 0.75 because v
    // grows downwards, like screen y.
    ExpectRect(quads[0].dst, {440, 1010, 200, 50});
    ExpectRect(quads[0].uv, {0, 0.75f, 1, 0.25f});
}

TEST_F(UIFillTest, RadialFillIsAFanCoveringTheSweptShare) {
    Image* img = Filled(Image::FillMethod::Radial360, Image::Origin360Bottom, 0);
    EXPECT_TRUE(OfKind(Build(), DrawCommand::Kind::Triangles).empty());

    img->fillAmount = 0.25f;
    auto tris = OfKind(Build(), DrawCommand::Kind::Triangles);
    ASSERT_EQ(tris.size(), 1u);
    EXPECT_EQ(tris[0].texture, "Sprite/ring");
    // The swept quarter is the 100x100 square between the centre and the bottom-left corner, 10000
    // square pixels.
    EXPECT_NEAR(Area(tris[0].vertices), 200 * 200 / 4.0f, 1);
    // Clockwise from the bottom: a quarter turn covers the lower-left quadrant's wedge, left of centre.
    for (const Vertex& v : tris[0].vertices) {
        EXPECT_LE(v.position.x, 540.01f);
        EXPECT_GE(v.position.y, 959.99f);
    }
    float sumX = 0;
    for (const Vertex& v : tris[0].vertices)
        sumX += v.position.x;
    // Vertices on the centre line pass the checks above, so the mean must be strictly left of it.
    EXPECT_LT(sumX / tris[0].vertices.size(), 540);

    img->fillClockwise = false; // the other way round it lies right of centre
    tris = OfKind(Build(), DrawCommand::Kind::Triangles);
    for (const Vertex& v : tris[0].vertices)
        EXPECT_GE(v.position.x, 539.99f);

    img->fillAmount = 1;
    tris = OfKind(Build(), DrawCommand::Kind::Triangles);
    // The sweep is still counter-clockwise here; a full turn must cover the whole square, 40000.
    EXPECT_NEAR(Area(tris[0].vertices), 200 * 200, 1);
    for (const Vertex& v : tris[0].vertices) { // uv follows the position inside the rect
        EXPECT_NEAR(v.uv.x, (v.position.x - 440) / 200, 1e-4);
        EXPECT_NEAR(v.uv.y, (v.position.y - 860) / 200, 1e-4);
    }
}

TEST_F(UITest, SlicedImageKeepsItsCornersAndNativeSizeComesFromTheSprite) {
    // The lookup reports success through its return value and the size through w and h; it knows
    // just this one path.
    UISpriteSizes::SetLookup([](const std::string& path, int& w, int& h) {
        if (path != "Sprite/panel") return false;
        w = 64;
        h = 32;
        return true;
    });
    RectTransform* rt = Element("panel", {0.5f, 0.5f}, {10, 10});
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->sprite = "Sprite/panel";
    img->SetNativeSize();
    EXPECT_EQ(rt->sizeDelta, Vec2(64, 32));

    rt->sizeDelta = {400, 200};
    img->type = Image::Type::Sliced;
    img->borderLeft = img->borderRight = img->borderTop = img->borderBottom = 16;
    auto quads = OfKind(Build(), DrawCommand::Kind::Quad);
    // Three columns by three rows, listed from the bottom row up, so index 4 is the middle.
    ASSERT_EQ(quads.size(), 9u);
    ExpectRect(quads[0].dst, {340, 1044, 16, 16}); // bottom-left corner: border size, texture corner
    // The 16-pixel border is 16/64 = 0.25 of the texture's width and 16/32 = 0.5 of its height.
    ExpectRect(quads[0].uv, {0, 0.5f, 0.25f, 0.5f});
    // The middle is what the borders leave: 400 - 32 = 368 by 200 - 32 = 168.
    ExpectRect(quads[4].dst, {356, 876, 368, 168}); // the stretched middle
}

TEST_F(UITest, PreserveAspectFitsTheSpriteInsideTheRect) {
    UISpriteSizes::SetLookup([](const std::string&, int& w, int& h) {
        w = 100;
        h = 50;
        return true;
    });
    RectTransform* rt = Element("pic", {0.5f, 0.5f}, {200, 200});
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->sprite = "Sprite/wide";
    img->preserveAspect = true;
    auto quads = OfKind(Build(), DrawCommand::Kind::Quad);
    ASSERT_EQ(quads.size(), 1u);
    // The 2:1 sprite is limited by the width, giving 200x100, centred at 960 - 50 = 910.
    ExpectRect(quads[0].dst, {440, 910, 200, 100});
}

TEST_F(UITest, NativeSizeOfAGeneratedSprite) {
    // This test sets no lookup: the size comes from the 30x12 bitmap registered under that name.
    Sprites::CreateGenerated("ui/probe", Bitmap(30, 12, Color::White()));
    RectTransform* rt = Element("pic", {0.5f, 0.5f}, {200, 200});
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->sprite = "ui/probe";
    img->SetNativeSize();
    EXPECT_EQ(rt->sizeDelta, Vec2(30, 12));
}

TEST_F(UITest, TextAndPanelCommandsCarryTheirSettingsInPixels) {
    Screen::SetSize(540, 960); // half the reference: every unit is half a pixel
    RectTransform* rt = Element("label", {0.5f, 0.5f}, {400, 100});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->text = "Level 12";
    t->font = "Font/Quicksand-Bold";
    t->fontSize = 60;
    t->alignH = TextAlignH::Left;
    t->alignV = TextAlignV::Top;
    t->wrap = true;
    t->outline = 4;
    RectTransform* back = Element("back", {0.5f, 0.5f}, {400, 100});
    RoundedPanel* p = back->gameObject()->AddComponent<RoundedPanel>();
    p->radius = 20;
    p->shadowBlur = 10;
    p->shadowOffset = {0, -8};
    // The panel was created after the label, so it must move to the front of the siblings to be
    // drawn first and become command 0.
    back->transform()->SetAsFirstSibling();

    DrawList list = Build();
    ASSERT_EQ(list.size(), 2u);
    const DrawCommand& panel = list.commands()[0];
    EXPECT_EQ(panel.kind, DrawCommand::Kind::RoundedRect);
    EXPECT_NEAR(panel.radius, 10, 1e-4);
    // The offset of -8 units is halved and changes sign.
    EXPECT_NEAR(panel.shadowOffset.y, 4, 1e-4); // below, on a y-down screen
    const DrawCommand& text = list.commands()[1];
    EXPECT_EQ(text.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(text.text, "Level 12");
    EXPECT_EQ(text.font, "Font/Quicksand-Bold");
    EXPECT_NEAR(text.fontSize, 30, 1e-4);
    EXPECT_EQ(text.alignH, TextAlignH::Left);
    EXPECT_EQ(text.alignV, TextAlignV::Top);
    EXPECT_TRUE(text.wrap);
    EXPECT_NEAR(text.outlineText, 2, 1e-4);
    // 400x100 units become 200x50 pixels around the screen centre (270, 480).
    ExpectRect(text.dst, {170, 455, 200, 50});
    nlohmann::json entry;
    t->Describe(entry);
    EXPECT_EQ(entry["text"], "Level 12");
}

// A wrapped label under a shrinking parent (a popup zooming in) is laid out at its full size and drawn
// smaller, so its lines stay as they will be at rest; an unwrapped or unscaled label is untouched.
TEST_F(UITest, AWrappedLabelUnderAShrunkParentKeepsItsFullSizeLayout) {
    Screen::SetSize(540, 960); // half the reference
    RectTransform* zoom = Element("zoom", {0.5f, 0.5f}, {800, 200});
    struct Case {
        bool wrap;
        float scale, fontSize, textScale;
    } cases[] = {{true, 0.4f, 30, 0.4f}, {false, 0.4f, 12, 1}, {true, 1, 30, 1}};
    for (const Case& c : cases) {
        zoom->transform()->SetLocalScale({c.scale, c.scale, 1});
        RectTransform* rt = Element("label", {0.5f, 0.5f}, {800, 200}, {}, zoom->gameObject());
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->text = "Stop the pointer to multiply your coins!";
        t->fontSize = 60;
        t->outline = 4;
        t->wrap = c.wrap;
        DrawList list = Build();
        ASSERT_EQ(list.size(), 1u);
        const DrawCommand& text = list.commands()[0];
        EXPECT_NEAR(text.fontSize, c.fontSize, 1e-3) << c.wrap << ' ' << c.scale;
        EXPECT_NEAR(text.textScale, c.textScale, 1e-3) << c.wrap << ' ' << c.scale;
        // The outline as drawn is the same either way: 4 units * 0.5 * 0.4 = 0.8 pixels in both
        // shrunk cases.
        EXPECT_NEAR(text.outlineText * text.textScale, 2 * c.scale, 1e-3);
        EXPECT_NEAR(text.dst.w, 400 * c.scale, 1e-2) << "drawn where the element is";
        // Hiding the label keeps the next case's list at one command; the zoom parent has no
        // graphic of its own.
        rt->gameObject()->SetActive(false);
    }
}
