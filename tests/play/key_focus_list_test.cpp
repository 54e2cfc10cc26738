// The level list by keys: moving down past the view scrolls the list so the focused level stays in
// sight, and Enter on it plays that level.
#include "engine/key_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "menu/LevelPopup.h"
#include "play_scene_fixture.h"
#include "ui/KeyFocus.h"

using KeyFocusList = PlaySceneTest;

TEST_F(KeyFocusList, DownThroughTheLevelListScrollsItAndEnterPlaysTheFocusedLevel) {
    // Stored before the menu loads, so that what the scene builds from the current level sees 60.
    Config::SetCurrLevel(60);
    eng::SceneManager::LoadScene("Menu");
    Advance(3);
    LevelPopup::instance->ShowLevelPopup();
    Advance(2);
    auto* scroll = eng::GameObject::Find("LevelPopup")->GetComponentInChildren<eng::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // The list has to start at the top, or the offset above 0 checked later would not show that
    // the keys scrolled it.
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0);
    for (int i = 0; i < 12; ++i) {
        engine->keys().KeyDown(eng::Key::Down);
        // Time after each press lets the focus and the scrolling follow before the next one.
        Advance(0.2);
    }
    EXPECT_GT(scroll->scrollOffset(), 0) << "the list followed the focus";
    eng::GameObject* focused = KeyFocus::instance->focused();
    ASSERT_NE(focused, nullptr);
    ASSERT_TRUE(KeyFocus::instance->ringShown());
    const eng::Rect view = scroll->viewRect()->ScreenRect();
    const eng::Rect cell = eng::UI::ScreenRectOf(focused);
    // Two opposite corners inside the view are enough to place the whole upright rectangle inside
    // it.
    EXPECT_TRUE(view.Contains({cell.x, cell.y}) && view.Contains({cell.x + cell.w, cell.y + cell.h}))
        << "the focused level is wholly in view";
    EXPECT_TRUE(KeyFocus::Reachable(focused));
    engine->keys().KeyDown(eng::Key::Enter);
    Advance(3);
    ASSERT_EQ(eng::SceneManager::ActiveSceneName(), "Play");
    ASSERT_NE(GamePlayManager::instance, nullptr);
    // A lower bound only, so the test does not depend on which exact level twelve presses reach.
    EXPECT_GT(GamePlayManager::instance->level, 8) << "a level from further down the list";
}
