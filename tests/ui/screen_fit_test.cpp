/*
 * Checks that the layout components follow the screen's size and safe area. One fixture builds a
 * camera, a canvas scaler and a background, and the same objects are then driven through several
 * screen sizes, so the values must be recomputed after a resize and not just set once. The
 * safe-area test adds a panel to the canvas and counts log messages to tell how often new anchors
 * are applied.
 */
#include <cmath>

#include "engine/camera.h"
#include "engine/log.h"
#include "ui/BackgroundFitAll.h"
#include "ui/CameraFitWidth.h"
#include "ui/SafeArea.h"
#include "ui/TalCanvasScaler.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {
struct ScreenFitTest : UIFixture {
    eng::Camera* camera = nullptr;
    eng::CanvasScaler* scaler = nullptr;
    eng::Transform* background = nullptr;

    void Build() {
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<eng::Camera>();
        canvas->AddComponent<TalCanvasScaler>();
        scaler = canvas->GetComponent<eng::CanvasScaler>();
        eng::GameObject::Create("CameraFit")->AddComponent<CameraFitWidth>();
        eng::GameObject* bg = eng::GameObject::Create("Background");
        bg->AddComponent<BackgroundFitAll>()->cameraBG = camera->ref<eng::Camera>();
        background = bg->transform();
        engine.StepFrames(1);
    }
};
} // namespace

TEST_F(ScreenFitTest, ThreeScreenShapesAndAResizeBetweenThem) {
    struct Shape {
        int w, h;
        float match, cameraSize, bgScale;
    };
    // The visible width stays fixed: size x aspect is 6.21 in each row, as in 11.04 x 1080 / 1920
    // and 8.28 x 1536 / 2048. The last shape is wider than 9:16, so the match flips to 1 and the
    // background grows to about 1.383.
    const Shape shapes[] = {
        {1080, 1920, 0, 11.04f, 1},
        {1080, 2340, 0, 13.455f, 1},
        {1536, 2048, 1, 8.28f, 0.75f / 0.5625f + 0.05f},
    };
    eng::Screen::SetSize(shapes[0].w, shapes[0].h);
    Build();
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        eng::Screen::SetSize(s.w, s.h); // a resize is applied on the next frame
        engine.StepFrames(1);
        EXPECT_EQ(scaler->matchWidthOrHeight, s.match);
        EXPECT_NEAR(camera->orthographicSize, s.cameraSize, 1e-3);
        EXPECT_NEAR(background->localScale().x, s.bgScale, 1e-4);
        EXPECT_NEAR(background->localScale().z, s.bgScale, 1e-4);
    }
}

TEST_F(ScreenFitTest, SafeAreaAppliesAndLogsOnceThenAgainOnlyWhenItChanges) {
    // The capture must exist before the component is added: the first message is expected before
    // any frame has run.
    eng::LogCapture log;
    eng::GameObject* panel = eng::UI::CreateElement("SafePanel", canvas->transform());
    auto* safe = panel->AddComponent<SafeArea>();
    auto* rt = panel->GetComponent<eng::RectTransform>();
    EXPECT_EQ(rt->anchorMin, eng::Vec2(0, 0));
    EXPECT_EQ(rt->anchorMax, eng::Vec2(1, 1));
    EXPECT_TRUE(log.Contains("New safe area applied to SafePanel: x=0, y=0, w=1080, h=1920 on full extents "
                             "w=1080, h=1920"));
    engine.StepFrames(10);
    EXPECT_EQ(log.Count("New safe area applied"), 1);

    eng::Screen::SetSafeArea({0, 100, 1080, 1700}); // a notch at the top, a bar at the bottom
    engine.StepFrames(3);
    EXPECT_EQ(log.Count("New safe area applied"), 2);
    EXPECT_EQ(safe->LastSafeArea, (eng::Rect{0, 100, 1080, 1700}));
    // The rect is measured from the bottom and spans y 100 to 1800 of 1920, so the anchors are
    // about 0.052 and 0.9375.
    EXPECT_NEAR(rt->anchorMin.y, 100.0f / 1920, 1e-6);
    EXPECT_NEAR(rt->anchorMax.y, 1800.0f / 1920, 1e-6);
}
