// "Reduce motion" as the toolkit applies it: decorations stand still (and keep no frame busy), show
// and hide presets play as a quick fade after their own delays, big flights are short; everything
// else plays as it always does.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/motion.h"
#include "engine/tween.h"

using namespace eng;

namespace {

// The tweens write into the fixture's own fields through captured pointers, so a test reads
// progress directly from breath and flight.
struct MotionTest : ::testing::Test {
    Engine engine;
    float breath = 0, flight = 0;
    // Runs from 0 to 1 in a second and back, with -1 for endless loops: it has no end to jump to,
    // so reduced motion can only hold it still.
    Tween Breathing() {
        return Tweens::To([this] { return breath; }, [this](float v) { breath = v; }, 1, 1)
            .SetLoops(-1, LoopType::Yoyo)
            .SetDecorative();
    }
    Tween Flight() {
        return Tweens::To([this] { return flight; }, [this](float v) { flight = v; }, 1, 0.5f);
    }
};

// Scale ends at 0.3 + 0.6 = 0.9 s and move at 0.4 + 0.8 = 1.2 s, so the preset as a whole is much
// longer than a quick fade.
UIAnimation Zoom(UIAnimationType type) {
    UIAnimation a;
    a.type = type;
    a.scale.enabled = true;
    a.scale.from = {0, 0, 0};
    a.scale.startDelay = 0.3f;
    a.scale.duration = 0.6f;
    a.move.enabled = true;
    a.move.startDelay = 0.4f;
    a.move.duration = 0.8f;
    return a;
}

} // namespace

TEST_F(MotionTest, DecorationsStandStillAndLeaveTheFramesIdleWhileOtherTweensPlay) {
    Motion::SetReduced(true);
    Breathing();
    Flight();
    // Half of the flight's 0.5 s, so it must be under way but need not have arrived.
    engine.AdvanceSeconds(0.25, 1.0 / 60);
    EXPECT_EQ(breath, 0) << "the breathing stands still";
    EXPECT_GT(flight, 0) << "an ordinary tween plays";
    engine.AdvanceSeconds(0.5, 1.0 / 60);
    EXPECT_EQ(flight, 1);
    // The baseline is taken once the flight is over. Adding another decoration must leave it
    // unchanged, or a still screen would go on drawing frames.
    const double idle = engine.SecondsUntilDue();
    Breathing();
    engine.StepFrames(1);
    EXPECT_EQ(engine.SecondsUntilDue(), idle) << "a still decoration wants no frame";
    EXPECT_GT(idle, 0);
    // The tweens created earlier are still there, only held, and go on without being started
    // again.
    Motion::SetReduced(false);
    engine.AdvanceSeconds(0.25, 1.0 / 60);
    EXPECT_GT(breath, 0) << "and breathes again when motion is back";
}

TEST_F(MotionTest, ADecorationWithAnEndIsAtItsEndAtOnce) {
    Motion::SetReduced(true);
    GameObject* box = GameObject::Create("box");
    bool done = false;
    DOPunchRotation(box->transform(), {0, 0, 20}, 2).SetDecorative().OnComplete([&] { done = true; });
    // Two frames are far less than the punch's 2 seconds, so completion here means that it was
    // ended early, with its callback run.
    engine.StepFrames(2);
    EXPECT_TRUE(done) << "no shake left running for ever";
    EXPECT_EQ(box->transform()->localEulerAngles().z, 0) << "a punch ends at rest";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(MotionTest, ShowAndHidePresetsPlayAsAQuickFadeAfterTheirDelays) {
    for (UIAnimationType type : {UIAnimationType::Show, UIAnimationType::Hide}) {
        const UIAnimation zoom = Zoom(type);
        Motion::SetReduced(false);
        EXPECT_TRUE(Motion::Calmed(zoom).scale.enabled) << "unchanged without the setting";
        Motion::SetReduced(true);
        const UIAnimation calm = Motion::Calmed(zoom);
        EXPECT_FALSE(calm.scale.enabled || calm.move.enabled || calm.rotate.enabled);
        ASSERT_TRUE(calm.fade.enabled);
        EXPECT_EQ(calm.fade.from, 0);
        EXPECT_EQ(calm.fade.to, 0);
        // Delays are kept so that elements shown one after another still follow their order; only
        // the movement after the delay is cut to the quick fade.
        EXPECT_FLOAT_EQ(calm.StartDelay(), zoom.StartDelay());
        EXPECT_LE(calm.TotalDuration(), zoom.StartDelay() + Motion::kQuickSeconds + 1e-6f);
    }
    // A press's punch is small: as it is.
    UIAnimation punch = Zoom(UIAnimationType::Punch);
    EXPECT_TRUE(Motion::Calmed(punch).scale.enabled);
}

TEST_F(MotionTest, BigFlightsAreShortAndDriftsStayPutOnlyWithTheSetting) {
    EXPECT_EQ(Motion::Seconds(1.5f), 1.5f);
    EXPECT_EQ(Motion::Travel(300), 300);
    Motion::SetReduced(true);
    EXPECT_EQ(Motion::Travel(300), 0);
    // The setting acts as an upper limit: 1.5 s is cut to it, while 0.1 s is already shorter and
    // stays.
    EXPECT_EQ(Motion::Seconds(1.5f), Motion::kQuickSeconds);
    EXPECT_EQ(Motion::Seconds(0.1f), 0.1f);
}
