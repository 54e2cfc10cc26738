// The back action (Escape, the pad's B, the browser's and Android's back) on each kind of screen: it
// closes the popup on top as its close button or "No, thanks" would, pauses a game in play, asks
// "Quit?" on the bare menu, and leaves alone the screens that must be answered (a won level, "Quit?"
// where the program cannot end itself).
#include <functional>
#include <string>

#include "engine/key_input.h"
#include "menu/LevelPopup.h"
#include "menu/QuitPopup.h"
#include "menu/RatePopup.h"
#include "menu/SettingPopup.h"
#include "play/BuyItemPopup.h"
#include "play/LosePopup2.h"
#include "play_scene_fixture.h"
#include "ui/KeyFocus.h"
#include "ui/RewardScreens.h"
#include "ui/TalUIView.h"

namespace {

bool Shown(const char* name) {
    eng::GameObject* go = eng::GameObject::Find(name);
    return go && go->activeInHierarchy();
}

class BackKey : public PlaySceneTest {
public:
    using PlaySceneTest::engine;
    using PlaySceneTest::gpm;

protected:
    // Back pressed, and time for the close button's press and the panel's exit.
    void Back() {
        engine->keys().KeyDown(eng::Key::Escape);
        Advance(1.5);
    }
};

TEST_F(BackKey, ClosesThePlayScreensPopupOnTopOrLeavesItToBeAnswered) {
    struct Case {
        const char* why;
        std::function<void(BackKey&)> open;
        const char* popup;
        bool closes;
    };
    const Case cases[] = {
        {"the pause popup resumes", [](BackKey& t) { eng::Harness::TapObject(*t.engine, "btnPause"); },
         "PausePopup", true},
        {"the power-up offer closes unbought",
         [](BackKey& t) { t.gpm->buyItemPopup->OpenBuyItemPopup(Config::ITEMHELP_TYPE::UNDO); },
         "BuyItemPopup", true},
        {"the wheel closes", [](BackKey&) { RewardScreens::instance().OpenSpinPopup(); }, "SpinPopup", true},
        {"the shop closes", [](BackKey&) { RewardScreens::instance().OpenShopPopup(); }, "ShopPopup2", true},
        {"the rating closes", [](BackKey&) { RatePopup::instance->OpenRatePopup(); }, "RatePopup", true},
        {"a won level waits for its claim", [](BackKey& t) { t.gpm->SetGameWin(); }, "WinPopup", false},
    };
    for (const Case& c : cases) {
        LoadPlaying(2);
        const int coins = Config::currCoin;
        c.open(*this);
        Advance(2.5);
        ASSERT_TRUE(Shown(c.popup)) << c.why;
        Back();
        EXPECT_EQ(Shown(c.popup), !c.closes) << c.why;
        EXPECT_EQ(Config::currCoin, coins) << c.why << ": back buys nothing";
        if (c.closes) {
            EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING) << c.why;
            EXPECT_FALSE(Shown("PausePopup")) << c.why << ": one back, one popup";
        }
    }
}

TEST_F(BackKey, PausesAGameInPlayAndDeclinesTheReviveAsNoThanks) {
    LoadPlaying(2);
    Back();
    EXPECT_TRUE(Shown("PausePopup"));
    EXPECT_EQ(Config::gameState, Config::GAME_STATE::PAUSE);
    Back();
    EXPECT_FALSE(Shown("PausePopup"));

    gpm->SetGameLose();
    Advance(3.5); // "No, thanks" comes after the offers
    LosePopup2* lose = LosePopup2::instance;
    ASSERT_TRUE(lose && lose->btnNoThanks && lose->btnNoThanks->gameObject()->activeInHierarchy());
    Back();
    Advance(1);
    EXPECT_TRUE(Shown("LosePopup"));
    EXPECT_TRUE(lose->popupAction->gameObject()->activeInHierarchy())
        << "the retry panel, as after No, thanks";
    EXPECT_FALSE(lose->btnNoThanks->gameObject()->activeInHierarchy());
}

TEST_F(BackKey, OnTheMenuAsksBeforeQuittingAndClosesItsPopups) {
    eng::SceneManager::LoadScene("Menu");
    Advance(3);
    ASSERT_FALSE(Shown("QuitPopup"));
    // Each menu popup goes with one back, and "Quit?" is not asked meanwhile.
    const std::function<void()> opens[] = {[] { SettingPopup::instance->OpenSettingPopup(); },
                                           [] { LevelPopup::instance->ShowLevelPopup(); }};
    const char* names[] = {"SettingPopup", "LevelPopup"};
    for (int i = 0; i < 2; ++i) {
        opens[i]();
        Advance(2);
        ASSERT_TRUE(Shown(names[i]));
        Back();
        EXPECT_FALSE(Shown(names[i]));
        EXPECT_FALSE(Shown("QuitPopup")) << names[i];
    }
    Back();
    ASSERT_TRUE(Shown("QuitPopup"));
    EXPECT_EQ(KeyFocus::instance->focused(), QuitPopup::instance->btnNo->gameObject())
        << "the focus starts on the safe answer";
    Back();
    EXPECT_FALSE(Shown("QuitPopup")) << "back again is No";
    EXPECT_FALSE(engine->quitRequested());
    Back();
    ASSERT_TRUE(Shown("QuitPopup"));
    engine->keys().KeyDown(eng::Key::Left);
    Advance(0.2);
    engine->keys().KeyDown(eng::Key::Enter);
    Advance(1);
    EXPECT_TRUE(engine->quitRequested()) << "Yes ends the program";
}

TEST_F(BackKey, OnTheMenuOfAPageThatCannotCloseItselfDoesNothing) {
    engine->SetQuitPossible(false);
    eng::SceneManager::LoadScene("Menu");
    Advance(3);
    Back();
    EXPECT_FALSE(Shown("QuitPopup"));
    EXPECT_FALSE(engine->quitRequested());
    EXPECT_EQ(eng::SceneManager::ActiveSceneName(), "Menu");
}

} // namespace
