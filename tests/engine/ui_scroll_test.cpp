#include "engine/ui_scroll_fixture.h"

using namespace eng;

TEST_F(UIScrollTest, NormalisedPositionReadsAndMovesTheContent) {
    EXPECT_FLOAT_EQ(scroll->scrollRange(), 3000);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1); // starts at the top
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(scroll->scrollOffset(), 3000, 1e-3);
    EXPECT_NEAR(content->ScreenRect().y, 460 - 3000, 1e-2);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->scrollOffset(), 1500, 1e-3);
    scroll->SetVerticalNormalizedPosition(3); // clamped
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-6);
    engine->StepFrames(10); // a set position stays put
    EXPECT_NEAR(scroll->scrollOffset(), 0, 1e-3);
}

TEST_F(UIScrollTest, DraggingOverAButtonScrollsWithInertiaAndDoesNotClick) {
    int clicks = 0;
    // Centred in the 4000-unit content, whose middle is at screen y 2460: this row spans 1060..1260.
    ButtonAt("row", {0, 1300}, {800, 200}, &clicks, content->gameObject());
    Drag({540, 1200}, {540, 800}, 8); // finger up 400 px
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(scroll->scrollOffset(), 400, 1e-2);
    EXPECT_GT(scroll->velocity(), 0);
    engine->StepFrames(5); // coasting on
    float coasted = scroll->scrollOffset();
    EXPECT_GT(coasted, 400);
    engine->AdvanceSeconds(5);
    EXPECT_EQ(scroll->velocity(), 0);
    float rest = scroll->scrollOffset();
    engine->StepFrames(5);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), rest);

    // A tap (no movement) on the same row still clicks it.
    scroll->SetScrollOffset(0);
    Tap(UI::ScreenRectOf(GameObject::Find("Canvas/scroll/content/row")).Center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIScrollTest, DraggingPastTheTopStretchesLessAndSpringsBack) {
    Drag({540, 700}, {540, 1000}, 6); // pulling down at the top by 300 px
    float stretched = scroll->scrollOffset();
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -300); // rubber band: less than the finger moved
    EXPECT_GT(scroll->verticalNormalizedPosition(), 1);
    engine->AdvanceSeconds(1);
    EXPECT_NEAR(scroll->scrollOffset(), 0, 1e-3);
}

TEST_F(UIScrollTest, WheelScrollsByItsSensitivityWithinTheRange) {
    std::vector<float> positions;
    scroll->onValueChanged.AddListener([&](float v) { positions.push_back(v); });
    EXPECT_TRUE(UIPointer::Scroll({540, 960}, -2)); // towards the user: down the list
    EXPECT_NEAR(scroll->scrollOffset(), 2 * scroll->scrollSensitivity, 1e-3);
    UIPointer::Scroll({540, 960}, 100);
    EXPECT_NEAR(scroll->scrollOffset(), 0, 1e-3);
    EXPECT_EQ(positions.size(), 2u);
    EXPECT_FALSE(UIPointer::Scroll({540, 100}, -1)); // outside the view: not the UI's
    EXPECT_NEAR(scroll->scrollOffset(), 0, 1e-3);
}

TEST_F(UIScrollTest, ViewportClipsDrawingAndHits) {
    int clicks = 0;
    ButtonAt("far", {0, 300}, {800, 200}, &clicks, content->gameObject()); // below the view: y 2060..2260
    DrawList list = Build();
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list.commands()[0].kind, DrawCommand::Kind::PushClip);
    ExpectRect(list.commands()[0].dst, {0, 460, 1080, 1000});
    EXPECT_EQ(list.commands().back().kind, DrawCommand::Kind::PopClip);
    // Part of the row peeks out beyond the clip on screen, but touches there do not reach it.
    RectTransform* far = GameObject::Find("Canvas/scroll/content/far")->GetComponent<RectTransform>();
    far->anchoredPosition.y = 950; // row spans y 1410..1610; the view ends at 1460
    Tap({540, 1500});
    EXPECT_EQ(clicks, 0);
    Tap({540, 1440});
    EXPECT_EQ(clicks, 1);
}
