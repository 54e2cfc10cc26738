#include <cmath>

#include "engine/ui_fixture.h"

using namespace eng;

TEST_F(UITest, AnchorsPivotAndOffsetsPlaceElementsInScreenPixels) {
    RectTransform* topRight = Element("tr", {1, 1}, {200, 100}, {-20, -30});
    ExpectRect(UI::ScreenRectOf(topRight->gameObject()), {860, 30, 200, 100});

    RectTransform* panel = Element("panel", {0.5f, 0.5f}, {0, 0});
    panel->StretchToParent(10);
    ExpectRect(panel->ScreenRect(), {10, 10, 1060, 1900});

    // A child stretched over the lower half of the panel, pivot at its bottom-left corner.
    RectTransform* half = Element("half", {0, 0}, {0, 0}, {}, panel->gameObject());
    half->anchorMax = {1, 0.5f};
    half->pivot = {0, 0};
    half->sizeDelta = {-40, 0};
    ExpectRect(half->ScreenRect(), {10, 960, 1020, 950});
    EXPECT_EQ(half->canvas(), canvas);
    Rect local = half->rect();
    ExpectRect(local, {0, 0, 1020, 950});
}

TEST_F(UITest, ScalerBlendsWidthAndHeightInLogSpaceAndFollowsResizes) {
    struct Case {
        int w, h;
        float match, factor;
    } cases[] = {
        {1080, 1920, 0, 1},
        {540, 960, 0, 0.5f},
        {1080, 2340, 0, 1},
        {1536, 2048, 1, 2048 / 1920.f},
        {2160, 1920, 0.5f, std::sqrt(2.f)},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        canvasObject->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas->size().x * c.factor, c.w, 1e-2);
    }
    // Tall phone, match width: the canvas grows in height and a top-anchored bar stays at the top.
    Screen::SetSize(1080, 2340);
    canvasObject->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0;
    RectTransform* bar = Element("bar", {0.5f, 1}, {1080, 200});
    ExpectRect(bar->ScreenRect(), {0, 0, 1080, 200});
    RectTransform* bottom = Element("bottom", {0.5f, 0}, {400, 100});
    ExpectRect(bottom->ScreenRect(), {340, 2240, 400, 100});
    // Tablet, match height: a right-anchored element keeps its margin in scaled units.
    Screen::SetSize(1536, 2048);
    canvasObject->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    RectTransform* right = Element("right", {1, 0.5f}, {200, 100}, {-20, 0});
    float s = 2048 / 1920.f;
    ExpectRect(right->ScreenRect(), {1536 - 220 * s, 1024 - 50 * s, 200 * s, 100 * s}, 0.1f);
}

TEST_F(UITest, ScaleAndRotationApplyAroundThePivot) {
    RectTransform* box = Element("box", {0.5f, 0.5f}, {200, 100});
    box->gameObject()->AddComponent<Image>();
    box->pivot = {0, 0}; // bottom-left corner sits at the canvas centre
    box->transform()->SetLocalScale({2, 2, 1});
    ExpectRect(box->ScreenRect(), {540, 960 - 200, 400, 200});

    box->transform()->SetLocalScale({1, 1, 1});
    box->transform()->SetLocalEulerAngles({0, 0, 90}); // counter-clockwise: the box now points up-left
    Vec2 corners[4];
    box->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 540, 1e-3); // bottom-left stays at the pivot
    EXPECT_NEAR(corners[0].y, 960, 1e-3);
    EXPECT_NEAR(corners[3].x, 540, 1e-3); // bottom-right swung up above it
    EXPECT_NEAR(corners[3].y, 760, 1e-3);
    auto quads = OfKind(Build(), DrawCommand::Kind::Quad);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].rotation, -90, 1e-3); // draw commands turn clockwise on screen
    EXPECT_NEAR(quads[0].dst.w, 200, 1e-3);
    EXPECT_NEAR(quads[0].dst.Center().x, 540 - 50, 1e-3);
    EXPECT_NEAR(quads[0].dst.Center().y, 960 - 100, 1e-3);
}

TEST_F(UITest, SiblingOrderIsDrawingOrderAndCanvasesDrawByTheirOrder) {
    RectTransform* a = Element("a", {0.5f, 0.5f}, {10, 10});
    a->gameObject()->AddComponent<Image>()->sprite = "A";
    RectTransform* b = Element("b", {0.5f, 0.5f}, {10, 10});
    b->gameObject()->AddComponent<Image>()->sprite = "B";
    GameObject* front = UI::CreateCanvas("Front", 5);
    GameObject* f = UI::CreateElement("f", front->transform());
    f->AddComponent<Image>()->sprite = "F";
    canvas->SetSortingOrder(10); // the main canvas now draws after "Front"
    auto textures = [&] {
        std::string s;
        DrawList list = Build();
        for (const auto& c : list.commands())
            s += c.texture;
        return s;
    };
    EXPECT_EQ(textures(), "FAB");
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(textures(), "FBA");
    canvasObject->SetActive(false);
    EXPECT_EQ(textures(), "F");
}

TEST_F(UITest, SafeAreaBecomesAnchorsInsideTheScreen) {
    Screen::SetSafeArea({0, 100, 1080, 1720}); // pixels, origin bottom left: 100 px cut at each end
    Vec2 mn, mx;
    UI::SafeAreaAnchors(Screen::safeArea(), {1080, 1920}, mn, mx);
    EXPECT_NEAR(mn.y, 100 / 1920.f, 1e-6);
    EXPECT_NEAR(mx.y, 1820 / 1920.f, 1e-6);
    EXPECT_NEAR(mx.x, 1, 1e-6);
    RectTransform* panel = Element("panel", {0, 0}, {0, 0});
    UI::ApplySafeArea(panel);
    ExpectRect(panel->ScreenRect(), {0, 100, 1080, 1720});
}
