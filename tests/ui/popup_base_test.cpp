// The popup pattern, on the gallery's sample popup: staged opening on the UI clock, the touch
// blocker during every transition, the game state held and handed back, the closing callback.
#include <map>
#include <string>

#include "engine/scene.h"
#include "scenes/UIGalleryScene.h"
#include "ui/GalleryPopup.h"
#include "ui/NotificationPopup.h"
#include "ui_fixture.h"

using namespace uitest;
using GS = Config::GAME_STATE;

namespace {
struct PopupTest : UIFixture {
    GalleryPopup* popup = nullptr;
    int finished = 0;

    void SetUp() override {
        eng::SceneManager::Register("UIGallery", BuildUIGalleryScene);
        eng::SceneManager::LoadScene("UIGallery");
        engine.StepFrames(2);
        popup = eng::GameObject::Find("GalleryPopup")->GetComponent<GalleryPopup>();
        ASSERT_TRUE(popup);
        popup->OnClose_Finished.AddListener([this] { ++finished; });
        Config::gameState = GS::PLAYING;
    }
    // The popup's parts by the names of their fields.
    eng::GameObject* Part(const std::string& name) const {
        if (name == "popup") return popup->popup->gameObject();
        if (name == "btnOk") return popup->btnOk->gameObject();
        if (name == "btnBuy") return popup->btnBuy->gameObject();
        if (name == "btnClose") return popup->btnClose->gameObject();
        return nullptr;
    }
    bool Active(const std::string& name) const { return Part(name)->activeInHierarchy(); }
    // Opens the popup and steps frames for `seconds`, noting when each part first became active and
    // when the blocker went off.
    std::map<std::string, double> OpenAndWatch(double seconds) {
        std::map<std::string, double> firstSeen;
        const double t0 = eng::Time::realtimeSinceStartup();
        popup->OpenGalleryPopup("Hello");
        while (eng::Time::realtimeSinceStartup() - t0 < seconds) {
            engine.StepFrames(1);
            const double t = eng::Time::realtimeSinceStartup() - t0;
            for (const char* part : {"popup", "btnOk", "btnBuy", "btnClose"})
                if (Active(part) && !firstSeen.count(part)) firstSeen[part] = t;
            if (!popup->IsLocked() && !firstSeen.count("unlocked")) firstSeen["unlocked"] = t;
        }
        return firstSeen;
    }
};
} // namespace

// Opening: root, blocker and state at once, parts hidden; then panel and buttons at their delays;
// the blocker off once the panel's entry has ended. Also while the game's clock is frozen.
TEST_F(PopupTest, OpensInStagesOnTheUIClockWithTheBlockerOnUntilReady) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        eng::Time::SetTimeScale(timeScale);
        popup->OpenGalleryPopup("Hello");
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        EXPECT_TRUE(popup->IsLocked());
        EXPECT_EQ(Config::gameState, GS::PAUSE);
        EXPECT_FALSE(Active("popup"));
        EXPECT_FALSE(Active("btnClose"));
        popup->ClosePopup();
        engine.AdvanceSeconds(1);
        ASSERT_FALSE(popup->IsOpen());

        auto seen = OpenAndWatch(1.5);
        const double slack = 2 * kFrame;
        EXPECT_NEAR(seen["popup"], GalleryPopup::TIME_SHOW_PANEL, slack);
        EXPECT_NEAR(seen["btnOk"], GalleryPopup::TIME_SHOW_OK, slack);
        EXPECT_NEAR(seen["btnBuy"], GalleryPopup::TIME_SHOW_BUY, slack);
        EXPECT_NEAR(seen["btnClose"], GalleryPopup::TIME_SHOW_CLOSE, slack);
        // PopIn lasts 0.35 s, and a view reports its entry 0.1 s after that.
        EXPECT_NEAR(seen["unlocked"], GalleryPopup::TIME_SHOW_PANEL + 0.35 + TalUIView::kShowMargin, slack);
        EXPECT_EQ(Config::gameState, GS::PAUSE);
        popup->ClosePopup();
        engine.AdvanceSeconds(1);
    }
}

// While open, the backdrop takes touches meant for the scene behind; while opening, the blocker
// takes even the popup's own buttons.
TEST_F(PopupTest, TouchesNeverReachBehindAndWaitForTheOpeningToEnd) {
    popup->OpenGalleryPopup("Hello");
    engine.AdvanceSeconds(GalleryPopup::TIME_SHOW_OK + 0.05);
    ASSERT_TRUE(Active("btnOk"));
    ASSERT_TRUE(popup->IsLocked()); // the panel's entry is still running
    Tap(Part("btnOk"));
    engine.AdvanceSeconds(1);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->IsLocked());

    // The gallery's toast button, moved out from under the panel: the backdrop takes the tap.
    eng::GameObject* toast = eng::GameObject::Find("btnToast");
    toast->GetComponent<eng::RectTransform>()->anchoredPosition = {0, 800};
    Tap(toast);
    engine.AdvanceSeconds(0.5);
    EXPECT_TRUE(
        NotificationPopup::instance->gameObject()->GetComponentsInChildren<ItemNotification>().empty());
}

// Closing through the close button: blocker on through the exit animation, then the popup is off,
// the state from before the opening is back and the closing callback has run once.
TEST_F(PopupTest, ClosingBlocksTouchesRestoresTheStateAndReportsOnce) {
    for (GS before : {GS::PLAYING, GS::LOSE}) {
        SCOPED_TRACE(Config::NameOf(before));
        Config::gameState = before;
        finished = 0;
        popup->OpenGalleryPopup("Hello");
        engine.AdvanceSeconds(1.5);
        ASSERT_FALSE(popup->IsLocked());

        Tap(Part("btnClose"));
        // The press animation runs, then the panel's exit: blocked all through.
        bool blockedUntilGone = true;
        bool hideStarted = false;
        for (int i = 0; i < 90 && popup->IsOpen(); ++i) {
            engine.StepFrames(1);
            if (popup->popup->IsHiding()) {
                hideStarted = true;
                blockedUntilGone = blockedUntilGone && popup->IsLocked();
            }
        }
        EXPECT_TRUE(hideStarted);
        EXPECT_TRUE(blockedUntilGone);
        EXPECT_FALSE(popup->IsOpen());
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_FALSE(popup->IsLocked());
        EXPECT_EQ(Config::gameState, before);
        engine.AdvanceSeconds(1);
        EXPECT_EQ(finished, 1);
    }
}

// A second opening while open keeps the state to restore; a popup may hand play back its own way;
// a panel without an exit animation closes at once, still reporting.
TEST_F(PopupTest, ReopeningHandingBackAndAPanelWithoutExit) {
    Config::gameState = GS::PLAYING;
    popup->OpenGalleryPopup("one");
    engine.AdvanceSeconds(0.2);
    popup->OpenGalleryPopup("two");
    engine.AdvanceSeconds(1.5);
    popup->ClosePopup();
    engine.AdvanceSeconds(1);
    EXPECT_EQ(Config::gameState, GS::PLAYING);
    EXPECT_EQ(finished, 1);

    int handedBack = 0;
    popup->handBackState = [&] { ++handedBack; };
    popup->popup->UseHideBehavior = false;
    popup->OpenGalleryPopup("three");
    engine.AdvanceSeconds(1.5);
    popup->ClosePopup();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(handedBack, 1);
    EXPECT_EQ(Config::gameState, GS::PAUSE); // handing back is the popup's own call here
    EXPECT_EQ(finished, 2);
}
