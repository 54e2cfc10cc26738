/*
 * Checks when coroutines start, wait, resume and stop, with the clock moved by hand. The Runner's
 * routines append to its log at each point they reach, and the tests step the engine by frames or
 * seconds, then compare the log. A fresh engine and object per test keep the logs apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"

using namespace eng;

namespace {
struct Runner : Component {
    std::vector<std::string> log;
    Routine Waits() {
        log.push_back("begin");
        co_await WaitForSeconds(0.1f);
        log.push_back("after 0.1");
        co_await NextFrame();
        log.push_back("next frame");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(0.2f);
        log.push_back("real 0.2");
    }
    Routine Child() {
        log.push_back("child begin");
        co_await WaitForSeconds(0.05f);
        log.push_back("child end");
    }
    Routine Parent() {
        // The child is built and awaited in one step, so its "child begin" is logged while
        // StartCoroutine on the parent is still running.
        co_await Child();
        log.push_back("parent after child");
    }
    bool flag = false;
    Routine Until() {
        // The lambda reads the flag through this on each check, so the component must outlive the
        // suspended routine.
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
    }
};
struct RoutineFixture : ::testing::Test {
    // Members are built in order of declaration, so the engine exists before the object is
    // created.
    Engine engine;
    Runner* runner = GameObject::Create("r")->AddComponent<Runner>();
};
} // namespace

TEST_F(RoutineFixture, RunsToTheFirstWaitAtOnceThenResumesWhenTheGameTimeHasPassed) {
    runner->StartCoroutine(runner->Waits());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin"}));
    // Frames last 1/60 s: five give 0.083 s, short of the 0.1 s wait, and the sixth reaches it.
    engine.StepFrames(5); // 0.083 s
    EXPECT_EQ(runner->log.size(), 1u);
    engine.StepFrames(1); // 0.1 s
    EXPECT_EQ(runner->log.back(), "after 0.1");
    engine.StepFrames(1);
    EXPECT_EQ(runner->log.back(), "next frame");
}

TEST_F(RoutineFixture, GameTimeWaitsFreezeAtTimeScaleZeroButRealTimeWaitsFinish) {
    Time::SetTimeScale(0);
    runner->StartCoroutine(runner->Waits());
    runner->StartCoroutine(runner->Realtime());
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin", "real 0.2"}));
}

TEST_F(RoutineFixture, AwaitedRoutineRunsToTheEndBeforeItsCallerGoesOn) {
    runner->StartCoroutine(runner->Parent());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"child begin"}));
    engine.AdvanceSeconds(0.05);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"child begin", "child end", "parent after child"}));
}

TEST_F(RoutineFixture, StopsWhenStoppedByHandleOrWhenTheOwnerIsDeactivatedOrDestroyed) {
    RoutineHandle h = runner->StartCoroutine(runner->Waits());
    runner->StopCoroutine(h);
    engine.AdvanceSeconds(0.5);
    EXPECT_EQ(runner->log.size(), 1u);

    runner->StartCoroutine(runner->Waits());
    runner->gameObject()->SetActive(false);
    // Activating again must not revive the routine: the log holds one "begin" from each start and
    // no "after 0.1".
    runner->gameObject()->SetActive(true);
    engine.AdvanceSeconds(0.5);
    EXPECT_EQ(runner->log.size(), 2u) << "a deactivated owner ends its routines";

    runner->StartCoroutine(runner->Waits());
    Destroy(runner->gameObject());
    engine.AdvanceSeconds(0.5); // must not touch the freed component
    SUCCEED();
}

TEST_F(RoutineFixture, WaitUntilChecksOnLaterFrames) {
    runner->StartCoroutine(runner->Until());
    engine.StepFrames(3);
    EXPECT_TRUE(runner->log.empty());
    runner->flag = true;
    engine.StepFrames(1);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"until"}));
}

TEST_F(RoutineFixture, CannotStartOnAnInactiveObject) {
    runner->gameObject()->SetActive(false);
    // Waits() is still called to build the routine, so the empty log shows that the call alone
    // runs none of its body.
    EXPECT_FALSE(runner->StartCoroutine(runner->Waits()));
    EXPECT_TRUE(runner->log.empty()) << "the body never ran";
}
