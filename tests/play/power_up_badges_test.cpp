// The power-up buttons' count badges: any count the save can hold stays inside its badge, and the
// badge stays on its button's row.
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "play_scene_fixture.h"
#include "ui/FitText.h"

namespace {
using H = Config::ITEMHELP_TYPE;

class PowerUpBadgeTest : public PlaySceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(PowerUpBadgeTest, TheCountStaysInsideItsBadge) {
    LoadPlaying(12);
    const int n = GetParam();
    for (H t : {H::UNDO, H::SUGGEST, H::SHUFFLE})
        Config::SetCount_ItemHelp(t, n);
    gpm->SetUpdate_CountItem();
    engine->StepFrames(1);
    const eng::Rect shelf = eng::UI::ScreenRectOf(eng::GameObject::Find("Canvas/SafeArea/ItemGroup"));
    for (eng::Text* badge : {gpm->txtUndoCount, gpm->txtSuggestCount, gpm->txtShuffleCount}) {
        ASSERT_TRUE(badge->gameObject()->activeInHierarchy());
        EXPECT_EQ(badge->text, std::to_string(n));
        const eng::RectTransform* rt = badge->gameObject()->GetComponent<eng::RectTransform>();
        const eng::Rect r = rt->rect();
        // The figures and a margin for the disc's rounded ends.
        EXPECT_LE(FitText::WidthAt(badge->text, badge->fontSize, badge->outline) + r.h * 0.25f, r.w) << n;
        EXPECT_GE(badge->fontSize, 0.3f * r.h) << "figures too small to read at " << n;
        const eng::Rect screen = eng::UI::ScreenRectOf(badge->gameObject());
        EXPECT_GE(screen.x, shelf.x) << n;
        EXPECT_LE(screen.x + screen.w, shelf.x + shelf.w) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, PowerUpBadgeTest, ::testing::Values(7, 42, 123, 1234, 1234567));

} // namespace
