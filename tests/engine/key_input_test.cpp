// Keys and pads into actions: what each input means, the pad's repeat and dead zone on the engine's
// clock, and the focus shown only to a player who steers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/key_input.h"
#include "engine/pointer_input.h"

namespace {
using A = eng::InputAction;

// Input is fed to an engine's key handler, frames are stepped, and the actions that come out are
// collected by a listener and compared. Feeding alone produces nothing: an action appears only
// once a frame runs, so every check follows a step or an advance of the clock. Each test builds
// its own engine, and so starts with nothing held and no focus shown.
struct Recorder {
    std::vector<eng::ActionEvent> seen;
    explicit Recorder(eng::Engine& engine) {
        // The listener keeps a pointer to this recorder, so the recorder must stay in place and no
        // frame may run after it is gone.
        engine.keys().onAction.AddListener([this](const eng::ActionEvent& e) { seen.push_back(e); });
    }
    // Reduces the events to their actions, in order, for tests that don't care about letters, pads
    // or the repeat flag.
    std::vector<A> actions() const {
        std::vector<A> out;
        for (const eng::ActionEvent& e : seen)
            out.push_back(e.action);
        return out;
    }
};

TEST(KeyInput, EachKeyAndButtonMeansOneAction) {
    // One row per input. The feed is a plain function pointer, so the lambdas in the table cannot
    // capture anything.
    struct Case {
        const char* what;
        void (*feed)(eng::KeyInput&);
        A action;
        char letter;
        eng::PadButton pad;
    };
    using P = eng::PadButton;
    // The rows also fix the details carried along: 'U' arrives as 'u', A, B and the shoulder name
    // their pad button while the d-pad and stick report none, and a stick at (0.2, 0.9) means
    // Down, as the larger axis decides and positive y points down.
    const Case cases[] = {
        {"arrow", [](eng::KeyInput& k) { k.KeyDown(eng::Key::Left); }, A::Left, 0, P::None},
        {"enter", [](eng::KeyInput& k) { k.KeyDown(eng::Key::Enter); }, A::Submit, 0, P::None},
        {"space", [](eng::KeyInput& k) { k.KeyDown(eng::Key::Space); }, A::Submit, 0, P::None},
        {"escape", [](eng::KeyInput& k) { k.KeyDown(eng::Key::Escape); }, A::Back, 0, P::None},
        {"platform back", [](eng::KeyInput& k) { k.KeyDown(eng::Key::Back); }, A::Back, 0, P::None},
        {"tab", [](eng::KeyInput& k) { k.KeyDown(eng::Key::Tab); }, A::Next, 0, P::None},
        {"shift-tab", [](eng::KeyInput& k) { k.KeyDown(eng::Key::Tab, 0, true); }, A::Previous, 0, P::None},
        {"capital letter", [](eng::KeyInput& k) { k.KeyDown(eng::Key::Letter, 'U'); }, A::Command, 'u',
         P::None},
        {"pad A", [](eng::KeyInput& k) { k.PadDown(P::A); }, A::Submit, 0, P::A},
        {"pad B", [](eng::KeyInput& k) { k.PadDown(P::B); }, A::Back, 0, P::B},
        {"pad shoulder", [](eng::KeyInput& k) { k.PadDown(P::LeftShoulder); }, A::Command, 0,
         P::LeftShoulder},
        {"d-pad", [](eng::KeyInput& k) { k.PadDown(P::DPadUp); }, A::Up, 0, P::None},
        {"stick", [](eng::KeyInput& k) { k.PadStick(0.2f, 0.9f); }, A::Down, 0, P::None},
    };
    for (const Case& c : cases) {
        // A fresh engine for each row keeps a button or stick held by one row from repeating into
        // the next.
        eng::Engine engine;
        Recorder r(engine);
        c.feed(engine.keys());
        EXPECT_TRUE(r.seen.empty()) << c.what << ": acts in the frame, not at once";
        engine.StepFrames(1);
        // This has to stop the test on failure, because the lines below read the first element.
        ASSERT_EQ(r.seen.size(), 1u) << c.what;
        EXPECT_EQ(r.seen[0].action, c.action) << c.what;
        EXPECT_EQ(r.seen[0].letter, c.letter) << c.what;
        EXPECT_EQ(r.seen[0].pad, c.pad) << c.what;
    }
}

TEST(KeyInput, SystemRepeatsMoveButNeverPressTwice) {
    eng::Engine engine;
    Recorder r(engine);
    // The last argument marks a repeat sent by the system. Enter and the letter are dropped for
    // it, while Down passes and carries the flag on.
    engine.keys().KeyDown(eng::Key::Enter, 0, false, true);
    engine.keys().KeyDown(eng::Key::Letter, 'h', false, true);
    engine.keys().KeyDown(eng::Key::Down, 0, false, true);
    engine.keys().KeyDown(eng::Key::Letter, '5'); // not a letter: nothing
    engine.StepFrames(1);
    ASSERT_EQ(r.actions(), std::vector<A>{A::Down});
    EXPECT_TRUE(r.seen[0].repeat);
}

TEST(KeyInput, HeldPadRepeatsOnTheEngineClockAndStopsWhenLetGo) {
    eng::Engine engine;
    engine.SetSkipIdleFrames(true); // the wait for the repeat is idle, the repeat itself is not
    Recorder r(engine);
    eng::KeyInput& keys = engine.keys();
    keys.PadDown(eng::PadButton::DPadRight);
    engine.StepFrames(1);
    EXPECT_EQ(r.seen.size(), 1u);
    // Stops 0.05 s short of the delay; the next advance of 0.1 s ends 0.05 s past it, so exactly
    // one repeat falls between the two checks.
    engine.AdvanceSeconds(keys.repeatDelay - 0.05);
    EXPECT_EQ(r.seen.size(), 1u) << "no repeat before the delay";
    engine.AdvanceSeconds(0.1);
    EXPECT_EQ(r.seen.size(), 2u);
    EXPECT_TRUE(r.seen.back().repeat);
    // The clock already stands a little past the first repeat, so three more intervals bring three
    // more events: 2 + 3 = 5.
    engine.AdvanceSeconds(keys.repeatInterval * 3 + 0.01);
    EXPECT_EQ(r.seen.size(), 5u) << "then one each interval";
    keys.PadUp(eng::PadButton::DPadRight);
    // Long enough for many repeats had the button still counted as held.
    engine.AdvanceSeconds(2);
    EXPECT_EQ(r.seen.size(), 5u);
    EXPECT_TRUE(keys.quiet());
    for (const eng::ActionEvent& e : r.seen)
        EXPECT_EQ(e.action, A::Right);
}

TEST(KeyInput, StickActsPastItsDeadZoneOncePerPush) {
    eng::Engine engine;
    Recorder r(engine);
    eng::KeyInput& keys = engine.keys();
    // A resting stick drifts a little: nothing.
    keys.PadStick(0.3f, -0.2f);
    engine.StepFrames(1);
    EXPECT_TRUE(r.seen.empty());
    EXPECT_TRUE(keys.quiet());
    // Pushed left, held a little further: one action, then the repeat only after its delay.
    keys.PadStick(-0.7f, 0.1f);
    engine.StepFrames(1);
    // Further out in the same direction is still the same push, so this adds no second Left.
    keys.PadStick(-0.9f, 0.1f);
    engine.StepFrames(2);
    EXPECT_EQ(r.actions(), std::vector<A>{A::Left});
    // Swung up: a new push at once; back to rest and left again: another.
    keys.PadStick(0.1f, -0.8f);
    // Up is now the larger axis, 0.8 against 0.1, and the change of direction acts without a
    // return to rest.
    engine.StepFrames(1);
    keys.PadStick(0, 0);
    engine.StepFrames(1);
    keys.PadStick(-0.8f, 0);
    engine.StepFrames(1);
    EXPECT_EQ(r.actions(), (std::vector<A>{A::Left, A::Up, A::Left}));
    // Unplugged while pushed: let go, no repeat follows.
    keys.PadReleaseAll();
    engine.AdvanceSeconds(1);
    EXPECT_EQ(r.seen.size(), 3u);
}

TEST(KeyInput, FocusIsShownFromTheFirstKeyUntilATapButNotForAKeysOwnTap) {
    eng::Engine engine;
    eng::KeyInput& keys = engine.keys();
    EXPECT_FALSE(keys.focusShown()) << "a player who only taps never sees it";
    engine.pointer().Press(0, {10, 10});
    engine.pointer().Release(0, {10, 10});
    engine.StepFrames(1);
    EXPECT_FALSE(keys.focusShown());
    // A key turns the focus on even after the earlier tap, so the order of the two does not
    // matter.
    keys.KeyDown(eng::Key::Down);
    engine.StepFrames(1);
    EXPECT_TRUE(keys.focusShown());
    // The tap a key makes on a button keeps it.
    engine.pointer().Press(eng::KeyInput::kKeyPointer, {10, 10});
    // The pointer id is what tells a key's own tap from a finger's; the position is the same in
    // both cases.
    engine.StepFrames(1);
    engine.pointer().Release(eng::KeyInput::kKeyPointer, {10, 10});
    engine.StepFrames(1);
    EXPECT_TRUE(keys.focusShown());
    // A finger's tap hides it.
    engine.pointer().Press(3, {10, 10});
    engine.StepFrames(1);
    EXPECT_FALSE(keys.focusShown());
    engine.pointer().Release(3, {10, 10});
    // The finger's release and the pad press are handled in the same frame, and the focus must
    // still end up shown.
    keys.PadDown(eng::PadButton::A);
    engine.StepFrames(1);
    EXPECT_TRUE(keys.focusShown()) << "a pad shows it again";
}

} // namespace
