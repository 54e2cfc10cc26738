/*
 * Follows a view through showing and hiding, with the state, the object's active flag and the
 * fired events checked side by side. Listeners append to one list of strings, so a single
 * comparison covers the order and the number of events. Timing is measured by stepping frames
 * until a state is reached, which is why the limits allow a few frames of slack. The later tests
 * cover overlapping calls, a paused game and presets with nothing to play.
 */
#include <string>
#include <vector>

#include "ui_fixture.h"

using namespace uitest;
using eng::UIAnimationType;
using State = TalUIView::VisibilityState;

namespace {
struct ViewTest : UIFixture {
    std::vector<std::string> events;
    eng::UIAnimation show = OneChannel(UIAnimationType::Show, 0.5f);
    eng::UIAnimation hide = OneChannel(UIAnimationType::Hide, 0.5f);

    void Listen(TalUIView* v) {
        v->ShowBehavior.onCallback_Start.AddListener([this] { events.push_back("show start"); });
        v->ShowBehavior.onCallback_Completed.AddListener([this] { events.push_back("show done"); });
        v->HideBehavior.onCallback_Start.AddListener([this] { events.push_back("hide start"); });
        v->HideBehavior.onCallback_Completed.AddListener([this, v] {
            // The active flag is read inside the callback, which pins the order: the completed
            // event fires while the object is still active, and deactivation follows.
            events.push_back(v->gameObject()->activeSelf() ? "hide done (active)" : "hide done (inactive)");
        });
    }
    // Real seconds from now until `done` holds (stepping frames), or -1.
    template <class F> double SecondsUntil(F done, double limit = 3) {
        // A frame is stepped before each check, so a condition that already holds still costs one
        // frame. A timeout gives -1, which fails the lower bounds in the tests instead of hanging
        // them.
        const double t0 = eng::Time::realtimeSinceStartup();
        while (eng::Time::realtimeSinceStartup() - t0 < limit) {
            engine.StepFrames(1);
            if (done()) return eng::Time::realtimeSinceStartup() - t0;
        }
        return -1;
    }
};
} // namespace

TEST_F(ViewTest, WithoutBehavioursShowOnlyActivatesAndHideOnlyDeactivatesFiringNothing) {
    TalUIView* v = MakeView(nullptr, nullptr, false);
    Listen(v);
    v->ShowView();
    // Checked with no frame in between: without a behaviour the change happens inside the call
    // itself.
    EXPECT_TRUE(v->gameObject()->activeSelf());
    engine.AdvanceSeconds(1);
    v->HideView();
    EXPECT_FALSE(v->gameObject()->activeSelf());
    engine.AdvanceSeconds(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(v->IsVisible()); // a new view is Visible whatever its object's state, and stays so
}

TEST_F(ViewTest, ShowCompletesNoSoonerThanItsDurationPlusTheMarginAndHideJustAfterIt) {
    TalUIView* v = MakeView(&show, &hide);
    Listen(v);
    v->gameObject()->transform()->SetLocalScale({1, 1, 1});
    v->ShowView();
    EXPECT_TRUE(v->IsShowing());
    // The starting scale is set within the call, so the panel is not drawn at full size for a
    // frame before it grows.
    EXPECT_EQ(v->scale(), eng::Vec3::Zero()); // the scale channel starts from its `from`
    double shown = SecondsUntil([&] { return v->IsVisible(); });
    // 0.5 s of animation plus a 0.1 s margin. The upper bound adds three frames, 0.05 s. Hiding
    // has no such margin, so its lower bound is 0.5.
    EXPECT_GE(shown, 0.6);
    EXPECT_LT(shown, 0.6 + 3 * kFrame);
    EXPECT_EQ(v->scale(), eng::Vec3::One());

    v->HideView();
    EXPECT_TRUE(v->IsHiding());
    double hidden = SecondsUntil([&] { return v->IsHidden(); });
    EXPECT_GE(hidden, 0.5);
    EXPECT_LT(hidden, 0.5 + 3 * kFrame);
    EXPECT_FALSE(v->gameObject()->activeSelf());
    EXPECT_EQ(events,
              (std::vector<std::string>{"show start", "show done", "hide start", "hide done (active)"}));
}

TEST_F(ViewTest, StartEventWaitsForTheStartDelay) {
    eng::UIAnimation delayed = OneChannel(UIAnimationType::Show, 0.3f, 0.2f);
    TalUIView* v = MakeView(&delayed, nullptr);
    Listen(v);
    v->ShowView();
    // The first event can only be the start one, as completion would come after the 0.3 s
    // animation as well. It must fall within two frames of the 0.2 s delay.
    double started = SecondsUntil([&] { return !events.empty(); });
    EXPECT_GT(started, 0.2);
    EXPECT_LT(started, 0.2 + 2 * kFrame);
}

TEST_F(ViewTest, HideOfAnInactiveViewActivatesAnimatesThenDeactivatesFiringBothEvents) {
    TalUIView* v = MakeView(nullptr, &hide, false);
    Listen(v);
    v->HideView();
    EXPECT_TRUE(v->gameObject()->activeSelf());
    EXPECT_TRUE(v->IsHiding());
    // Half of the 0.5 s hide, so the scale must be strictly between its ends; 0 or 1 here would
    // mean that the view jumped. The next 0.4 s takes it past the end.
    engine.AdvanceSeconds(0.25);
    EXPECT_GT(v->scale().x, 0.0f);
    EXPECT_LT(v->scale().x, 1.0f);
    engine.AdvanceSeconds(0.4);
    EXPECT_FALSE(v->gameObject()->activeSelf());
    EXPECT_TRUE(v->IsHidden());
    EXPECT_EQ(events, (std::vector<std::string>{"hide start", "hide done (active)"}));
}

TEST_F(ViewTest, ShowingTwiceRunsOneRoutineAndAPausedGameStillFinishes) {
    eng::Time::SetTimeScale(0);
    TalUIView* v = MakeView(&show, &hide);
    Listen(v);
    v->ShowView();
    // Repeated while the first show is still running. A second routine would add its own events to
    // the list, so the four expected entries also prove that this call and the second hide are
    // ignored.
    v->ShowView();
    engine.AdvanceSeconds(1);
    v->HideView();
    v->HideView();
    engine.AdvanceSeconds(1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"show start", "show done", "hide start", "hide done (active)"}));
    EXPECT_EQ(v->scale(), eng::Vec3::Zero()); // the hide's tween ran on real time too
}

TEST_F(ViewTest, ShowDuringAHideStillEndsHidden) {
    TalUIView* v = MakeView(&show, &hide);
    Listen(v);
    v->HideView();
    engine.AdvanceSeconds(0.2);
    // The hide is 0.2 s into its 0.5 s here. The show does not cancel it, so a caller cannot rely
    // on this call to bring the view back. Only the end state is checked, not the events of the
    // overlap.
    v->ShowView();
    engine.AdvanceSeconds(1);
    EXPECT_FALSE(v->gameObject()->activeSelf());
    EXPECT_TRUE(v->IsHidden());
}

// A preset that is damaged ({} reads as every channel off) or missing still ends: both events, and the
// view shown or hidden, so a popup waiting on them never stays up or locked.
TEST_F(ViewTest, AnAnimationThatIsOffOrMissingStillFinishesWithItsEvents) {
    eng::UIAnimation none;
    for (const bool missing : {false, true}) {
        // The list belongs to the fixture and outlives a pass, so the first pass's events would
        // otherwise be compared with the second's.
        events.clear();
        TalUIView* v = MakeView(&none, &none, false);
        if (missing) {
            // The first pass keeps a preset whose channels are all off. This one swaps it for an
            // empty handle and runs Init again on both behaviours before the first show.
            v->ShowBehavior.uIAnimationData = {};
            v->HideBehavior.uIAnimationData = {};
            v->ShowBehavior.Init();
            v->HideBehavior.Init();
        }
        Listen(v);
        v->ShowView();
        engine.AdvanceSeconds(0.2);
        EXPECT_TRUE(v->IsVisible()) << missing;
        v->HideView();
        engine.AdvanceSeconds(0.2);
        EXPECT_FALSE(v->gameObject()->activeSelf()) << missing;
        EXPECT_TRUE(v->IsHidden()) << missing;
        EXPECT_EQ(events,
                  (std::vector<std::string>{"show start", "show done", "hide start", "hide done (active)"}))
            << missing;
    }
}
