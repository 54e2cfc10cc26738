// The reward screens on phones and a tablet with the banner's strip taken: the wheel's buttons and
// coin pill stay on screen, and a chest of four rewards keeps its cards on its panel.
#include "rewards_fixture.h"

#include <string>
#include <vector>

#include "ads/sdk/AdViews.h"
#include "engine/ui/rect_transform.h"
#include "rewards/ChestPopup.h"
#include "rewards/SpinPopup.h"
#include "ui/RewardScreens.h"

namespace {
// Checks the layout of the reward screens at three screen sizes, with part of the screen's bottom
// given to a banner. Each test loads play through LoadPlayWithBanner, opens a popup, lets its
// animation finish, and compares screen rectangles in pixels using Inside and Apart. Both helpers
// forgive half a pixel, so rounding in the layout does not fail a test. Room depends on the inset
// that LoadPlayWithBanner stores, so it is meaningful only after that call.
struct ScreenSize {
    int width, height;
};

// The object must exist and carry a RectTransform.
eng::Rect ScreenRectOf(eng::GameObject* go) {
    return go->GetComponent<eng::RectTransform>()->ScreenRect();
}

::testing::AssertionResult Apart(eng::Rect a, eng::Rect b) {
    // A gap along one axis is enough to be apart. With the tolerance, a rectangle ending at 100.4
    // still clears one that starts at 100.
    if (a.x + a.w <= b.x + 0.5f || b.x + b.w <= a.x + 0.5f || a.y + a.h <= b.y + 0.5f ||
        b.y + b.h <= a.y + 0.5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "[" << a.x << ", " << a.y << ", " << a.w << ", " << a.h << "] overlaps [" << b.x << ", " << b.y
           << ", " << b.w << ", " << b.h << "]";
}

::testing::AssertionResult Inside(eng::Rect inner, eng::Rect outer) {
    // Each of the four edges may stick out by up to half a pixel.
    if (inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
        inner.x + inner.w <= outer.x + outer.w + 0.5f && inner.y + inner.h <= outer.y + outer.h + 0.5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "[" << inner.x << ", " << inner.y << ", " << inner.w << ", " << inner.h << "] is not inside ["
           << outer.x << ", " << outer.y << ", " << outer.w << ", " << outer.h << "]";
}
} // namespace

class RewardScreenFit : public RewardsTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The size is set before the scene loads, replacing the fixture's 540 by 960, so the screen is
    // built for it. The inset follows, and two more frames let the layout take it up.
    void LoadPlayWithBanner() {
        const ScreenSize s = GetParam();
        eng::Screen::SetSize(s.width, s.height);
        LoadPlay();
        inset = BannerStrip::HeightPixels(s.width, s.height);
        eng::Screen::SetBottomInset(inset);
        engine->StepFrames(2);
    }
    // The screen above the banner, in pixels from the top left.
    eng::Rect Room() const { return {0, 0, static_cast<float>(GetParam().width), GetParam().height - inset}; }
    // Height of the banner's strip in pixels, worked out from the screen size.
    float inset = 0;
};

TEST_P(RewardScreenFit, TheWheelsButtonsAndCoinsStayOnScreen) {
    LoadPlayWithBanner();
    // The wheel is opened by a real tap on the play screen, so the test waits for play to begin,
    // at most 600 frames.
    for (int i = 0; i < 600 && Config::gameState != Config::GAME_STATE::PLAYING; ++i)
        engine->StepFrames(1);
    ASSERT_TRUE(eng::Harness::TapObject(*engine, "btnWatchVideo"));
    Advance(3.0); // the press, the opening and the close button's entry
    ASSERT_TRUE(Active("SpinPopup/btnClose"));
    for (const char* part : {"SpinPopup/btnClose", "SpinPopup/popup/CoinGroup", "SpinPopup/btnWatchAds",
                             "SpinPopup/btnCoin", "SpinPopup/popup/spinObj"})
        EXPECT_TRUE(Inside(ScreenRectOf(Find(part)), Room())) << part;
}

// The wheel opens over the play screen, whose buttons show through the dimming: none of the wheel's
// own parts may lie over one of them (the free spin already taken, so the wheel button's countdown
// shows).
TEST_P(RewardScreenFit, TheWheelsPartsClearThePlayScreensButtons) {
    // Stored before the scene loads, so the play screen comes up with the free spin already used.
    Config::SetSpin_LastTime();
    LoadPlayWithBanner();
    for (int i = 0; i < 600 && Config::gameState != Config::GAME_STATE::PLAYING; ++i)
        engine->StepFrames(1);
    RewardScreens::instance().OpenSpinPopup();
    Advance(3.0);
    ASSERT_TRUE(Active("SpinPopup/btnClose"));
    const std::string hud = "Canvas/SafeArea/";
    // The countdown has to be showing, or the pairs below would measure a hidden object.
    ASSERT_TRUE(eng::GameObject::Find(hud + "Top/btnWatchVideo/CountDownTimeGroup")->activeInHierarchy());
    struct Pair {
        const char* wheel;
        std::string play;
    };
    std::vector<Pair> pairs = {{"SpinPopup/popup/CoinGroup", "Top/btnPause"},
                               {"SpinPopup/popup/CoinGroup", "Top/StarGroup"},
                               {"SpinPopup/popup/CoinGroup", "Top/txtLevel"},
                               {"SpinPopup/btnClose", "Top/btnWatchVideo"},
                               {"SpinPopup/btnClose", "Top/btnWatchVideo/CountDownTimeGroup"},
                               {"SpinPopup/btnClose", "Top/StarGroup"}};
    // Three buttons with two parts each add six pairs to the six above, twelve in all.
    for (const char* item : {"btnUndo", "btnSuggest", "btnShuffle"})
        for (const char* part : {"", "/Badges/txtCount"})
            pairs.push_back({"SpinPopup/popup/Hint", std::string("ItemGroup/") + item + part});
    for (const Pair& p : pairs) {
        eng::GameObject* play = eng::GameObject::Find(hud + p.play);
        // A renamed play screen object stops the test here with its path, before its rectangle is
        // read.
        ASSERT_NE(play, nullptr) << p.play;
        EXPECT_TRUE(Apart(ScreenRectOf(Find(p.wheel)), ScreenRectOf(play))) << p.wheel << " and " << p.play;
    }
}

TEST_P(RewardScreenFit, FourChestRewardsStayOnTheirPanel) {
    LoadPlayWithBanner();
    ChestPopup* chest = nullptr;
    // The number of rewards differs between openings, so the chest is opened again until it holds
    // four, at most 100 times.
    for (int i = 0; i < 100 && (!chest || chest->listDatas.size() < 4); ++i) {
        RewardScreens::instance().OpenChestPopup(true);
        chest = ChestPopup::instance;
        ASSERT_NE(chest, nullptr);
    }
    ASSERT_EQ(chest->listDatas.size(), 4u);
    Advance(4.0); // the show has put the rewards out
    const eng::Rect panel = ScreenRectOf(chest->popup);
    EXPECT_TRUE(Inside(panel, Room()));
    int cards = 0;
    for (eng::Transform* card : chest->contentReward->children()) {
        // Cards from the earlier openings can still be listed as children after being destroyed;
        // counting them would push the total past four.
        if (card->gameObject()->IsDestroyed()) continue;
        ++cards;
        EXPECT_TRUE(Inside(ScreenRectOf(card->gameObject()), panel)) << "card " << cards;
    }
    // Without this count, a panel with no cards would pass the loop unchecked.
    EXPECT_EQ(cards, 4);
}

// The sizes cover three shapes: 9 to 16, the taller 9 to 19.5, and the squarer 3 to 4 of a tablet.
// The test names end in the size, such as 540x960.
INSTANTIATE_TEST_SUITE_P(PhonesAndTablet, RewardScreenFit,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 2340},
                                           ScreenSize{1536, 2048}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
