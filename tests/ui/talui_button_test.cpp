/*
 * Drives buttons through taps and direct clicks and checks when their start and completed events
 * fire. An accepted press locks two things by default: the button's own interactable flag and the
 * static gate shared by the buttons. Each is released by its own wait, and the tests show that the
 * two waits end differently when a button is switched, deactivated or destroyed. The gate is
 * global, so a test that closes it must reopen it or let the press run out before the next tap.
 */
#include <functional>

#include "engine/tween.h"
#include "ui/TalUIButtonGate.h"
#include "ui_fixture.h"

using namespace uitest;
using Type = TalUIButtonBehavior::AnimationType;

namespace {
struct ButtonTest : UIFixture {
    // The base fixture is constructed first, so the canvas already exists when these initializers
    // run. The buttons are 120 high and 400 apart, so a tap on one cannot land on the other.
    TalUIButton* button = MakeButton("Play", {0, 0});
    TalUIButton* other = MakeButton("Home", {0, -400});
    int starts = 0, completes = 0, otherStarts = 0;

    ButtonTest() {
        button->OnPointerClickCallBack_Start.AddListener([this] { ++starts; });
        button->OnPointerClickCallBack_Completed.AddListener([this] { ++completes; });
        other->OnPointerClickCallBack_Start.AddListener([this] { ++otherStarts; });
        engine.StepFrames(1);
    }
};
} // namespace

TEST_F(ButtonTest, RefusedTapsPlayNoSoundNoAnimationAndFireNoEvent) {
    struct Case {
        const char* why;
        std::function<void(TalUIButton*)> setUp;
    };
    const Case cases[] = {
        {"taps off", [](TalUIButton* b) { b->UseOnPointerClick = false; }},
        {"not interactable", [](TalUIButton* b) { b->DisableButton(); }},
        {"gate closed", [](TalUIButton*) { SettingTalUIButton::isClickAvaiable = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.setUp(button);
        // Read after the case's set-up, because one case disables the button: the tap must leave
        // the flag as it was, whether true or false.
        bool interactable = button->Interactable();
        Tap(button->gameObject());
        // Longer than the 0.3 s press, so a completion that came late would be counted too.
        engine.AdvanceSeconds(0.5);
        EXPECT_EQ(starts, 0);
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(Plays("Sound/click2"), 0);
        EXPECT_FALSE(button->IsAnimating(eng::UIAnimationType::Punch));
        EXPECT_EQ(button->scale(), eng::Vec3::One());
        EXPECT_EQ(button->Interactable(), interactable);
        // The button is shared by the cases, so all three switches go back on; otherwise the next
        // tap could be refused for the previous case's reason.
        button->UseOnPointerClick = true;
        button->EnableButton();
        SettingTalUIButton::isClickAvaiable = true;
    }
}

TEST_F(ButtonTest, TapStartsAtOnceCompletesAfterThePressAndHoldsEveryButtonMeanwhile) {
    Tap(button->gameObject());
    const double clickedAt = eng::Time::realtimeSinceStartup();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Plays("Sound/click2"), 1);
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(SettingTalUIButton::isClickAvaiable);

    Tap(other->gameObject()); // the gate is closed: the other button does nothing
    EXPECT_EQ(otherStarts, 0);
    EXPECT_EQ(Plays("Sound/click2"), 1);

    // The one-second limit turns a press that never completes into a failed check below instead of
    // an endless loop.
    while (completes == 0 && eng::Time::realtimeSinceStartup() < clickedAt + 1)
        engine.StepFrames(1);
    EXPECT_NEAR(eng::Time::realtimeSinceStartup() - clickedAt, 0.3, 1e-6);
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(SettingTalUIButton::isClickAvaiable);
    EXPECT_EQ(button->scale(), eng::Vec3::One()); // the punch has ended on the start scale

    Tap(other->gameObject());
    EXPECT_EQ(otherStarts, 1);
}

TEST_F(ButtonTest, PunchMovesTheButtonDuringThePressAndAStatePressGoesThereAndBack) {
    button->OnPointerClick();
    engine.AdvanceSeconds(0.1);
    EXPECT_NE(button->scale(), eng::Vec3::One());

    TalUIButton* state = MakeButton("State", {0, 400}, 0.2f, Type::State);
    // 0.1 + 0.25 s is past the 0.3 s punch. A click sent earlier would be refused by the gate and
    // the state press would never run.
    engine.AdvanceSeconds(0.25); // the punch's gate reopens
    state->OnPointerClick();
    engine.AdvanceSeconds(0.1); // half way: at start + by
    // The press lasts 0.2 s and its `by` is -0.2, so after 0.1 s the scale is near 1 - 0.2 = 0.8,
    // and by 0.25 s it is back at 1.
    EXPECT_NEAR(state->scale().x, 0.8f, 0.02f);
    engine.AdvanceSeconds(0.15);
    EXPECT_NEAR(state->scale().x, 1.0f, 1e-5f);
}

TEST_F(ButtonTest, AnimatorPressCompletesOnALaterFrameNeverInTheSameCall) {
    TalUIButton* b = MakeButton("Animator", {0, 400}, 0.3f, Type::Animator);
    int done = 0;
    b->OnPointerClickCallBack_Completed.AddListener([&] { ++done; });
    engine.StepFrames(1);
    // The 0.3 s given to MakeButton goes into the preset, which does not count for this type. Even
    // with a duration of zero, completion has to wait for a frame, so code after the click runs
    // before the listeners do.
    EXPECT_EQ(b->OnPointerClick_TalUIButtonBehavior.GetTotalDuration(), 0.0f);
    b->OnPointerClick();
    EXPECT_EQ(done, 0);
    engine.StepFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(SettingTalUIButton::isClickAvaiable);
}

TEST_F(ButtonTest, GateReopensAfterThePressEvenWhenItsButtonIsDeactivatedOrDestroyed) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        TalUIButton* b = MakeButton("Closer", {0, 400});
        engine.StepFrames(1);
        // Called directly, so no frames pass between the click and the two stepped next. The
        // checks below depend on that count.
        b->OnPointerClick();
        engine.StepFrames(2); // mid-punch
        ASSERT_FALSE(SettingTalUIButton::isClickAvaiable);
        if (destroy) {
            eng::Destroy(b->gameObject());
        } else {
            b->gameObject()->SetActive(false);
            // Deactivation completes the punch, resets the button and ends its re-enable wait.
            EXPECT_EQ(b->scale(), eng::Vec3::One());
            EXPECT_TRUE(b->Interactable());
            EXPECT_FALSE(b->IsReenableWaitRunning());
        }
        // The gate's wait must not depend on the button being alive. Two frames plus 0.25 s is
        // about 0.283 s, still inside the 0.3 s press; another 0.05 s takes it past the end.
        engine.AdvanceSeconds(0.25);
        EXPECT_FALSE(SettingTalUIButton::isClickAvaiable);
        engine.AdvanceSeconds(0.05);
        EXPECT_TRUE(SettingTalUIButton::isClickAvaiable);
    }
}

TEST_F(ButtonTest, AScreensChoiceDuringThePressOutlastsTheReenableWait) {
    // Switched off while its press runs (the level ended), or on at once: the wait changes nothing.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        Tap(button->gameObject());
        ASSERT_TRUE(button->IsReenableWaitRunning());
        engine.AdvanceSeconds(0.1);
        // An explicit choice ends the pending wait. Were it left running, it would switch the
        // button back on at 0.3 s and undo a choice of off.
        button->SetInteractable(on);
        EXPECT_FALSE(button->IsReenableWaitRunning());
        engine.AdvanceSeconds(0.5);
        EXPECT_EQ(button->Interactable(), on);
        button->gameObject()->SetActive(false); // deactivation does not switch it on either
        button->gameObject()->SetActive(true);
        EXPECT_EQ(button->Interactable(), on);
        // The first pass leaves the button off, and the second needs its tap accepted. The gate
        // has reopened by itself by then, 0.6 s after the tap.
        button->EnableButton();
    }
}

TEST_F(ButtonTest, MultipleClicksAndNoBlockingLeaveTheButtonAndTheGateOpen) {
    button->AllowMultipleClicks = true;
    button->BlockAllButtonClicks = false;
    Tap(button->gameObject());
    // A tap takes two frames, so this one lands while the first press is still running. Both must
    // complete: the second press does not replace the first one's completed event.
    Tap(button->gameObject());
    Tap(other->gameObject());
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(otherStarts, 1);
    engine.AdvanceSeconds(0.35);
    EXPECT_EQ(completes, 2);
}

TEST_F(ButtonTest, WaitsUseRealTimeSoAPausedGameStillReopensUnlessTheSettingIsOff) {
    eng::Time::SetTimeScale(0);
    button->OnPointerClick();
    engine.AdvanceSeconds(0.35);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(SettingTalUIButton::isClickAvaiable);

    // A static setting, put back to true by the fixture's constructor for the next test. With it
    // off, the press counts game time, so it resumes only when the time scale returns to 1.
    eng::UIAnimator::ignoreTimeScale = false;
    button->OnPointerClick();
    engine.AdvanceSeconds(1);
    EXPECT_EQ(completes, 1); // game time is frozen
    EXPECT_FALSE(SettingTalUIButton::isClickAvaiable);
    eng::Time::SetTimeScale(1);
    engine.AdvanceSeconds(0.35);
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(SettingTalUIButton::isClickAvaiable);
}

TEST_F(ButtonTest, PointerDownAndUpAreForwardedOnlyWhenAskedAndIgnoreTheGate) {
    int downs = 0, ups = 0;
    button->OnPointerDownCallBack.AddListener([&] { ++downs; });
    button->OnPointerUpCallBack.AddListener([&] { ++ups; });
    Tap(button->gameObject());
    EXPECT_EQ(downs + ups, 0);
    button->UseOnPointerDown = button->UseOnPointerUp = true;
    // With the gate closed and the button disabled, a click would be refused, yet down and up must
    // still arrive. The earlier tap shows that both flags are off by default.
    SettingTalUIButton::isClickAvaiable = false;
    button->DisableButton();
    Tap(button->gameObject());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}
