// The phone turned during play: the slot bar is a world object placed from a place in the layout,
// and a new screen shape moves that place (the camera's height and the canvas's scale change).
#include "engine/transform.h"
#include "play_scene_fixture.h"

TEST_F(PlaySceneTest, TheSlotBarFollowsItsPlaceAboveTheShelfWhenTheScreenTurns) {
    eng::Screen::SetSize(1170, 2532); // a phone, 390 x 844 at three device pixels
    LoadPlaying(5);
    ASSERT_NE(board->slotBG, nullptr);
    eng::GameObject* bar = board->slotBG->transform()->parent()->gameObject();
    eng::GameObject* anchor = eng::GameObject::Find("Canvas/SafeArea/slotBGTranform");
    eng::GameObject* shelf = eng::GameObject::Find("Canvas/SafeArea/ItemGroup");
    ASSERT_NE(anchor, nullptr);
    ASSERT_NE(shelf, nullptr);
    struct Size {
        const char* what;
        int w, h;
    };
    // Turned, the page keeps the game's 9:16 in the middle of the wide screen; then back upright.
    for (const Size& s : {Size{"turned", 658, 1170}, Size{"upright again", 1170, 2532},
                          Size{"a desktop window", 540, 960}, Size{"a tablet", 1536, 2048}}) {
        SCOPED_TRACE(s.what);
        eng::Screen::SetSize(s.w, s.h);
        engine->StepFrames(3);
        eng::Vec2 at;
        ASSERT_TRUE(eng::Harness::ScreenPositionOf(bar, at));
        const eng::Rect place = eng::UI::ScreenRectOf(anchor);
        EXPECT_NEAR(at.y, place.Center().y, 1.0f);
        // Screen y points down: the bar's centre is over the shelf's top edge.
        EXPECT_LT(at.y, eng::UI::ScreenRectOf(shelf).y);
    }
}
