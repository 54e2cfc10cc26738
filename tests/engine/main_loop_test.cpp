// Actions handed over from another thread run on the main loop, at the next frame, in order.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/main_loop.h"
#include "engine/screen.h"

TEST(MainLoopQueue, ActionFromAnotherThreadRunsAtTheNextFrameOnTheMainThread) {
    eng::Engine engine;
    std::vector<int> ran;
    std::thread::id where;
    std::thread worker([&] {
        eng::MainLoop::RunNextFrame([&] {
            ran.push_back(1);
            where = std::this_thread::get_id();
            // Queued while the queue runs: waits for the frame after.
            eng::MainLoop::RunNextFrame([&] { ran.push_back(3); });
        });
        eng::MainLoop::RunNextFrame([&] { ran.push_back(2); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    engine.StepFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(where, std::this_thread::get_id());
    engine.StepFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainLoopQueue, ANewEngineDropsWhatAnOldOneLeftQueued) {
    bool ran = false;
    {
        eng::Engine old;
        eng::MainLoop::RunNextFrame([&] { ran = true; });
    }
    eng::Engine engine;
    engine.StepFrames(1);
    EXPECT_FALSE(ran);
}

TEST(ScreenBottomInset, SafeAreaLeavesTheInsetFreeAndSurvivesAResize) {
    eng::Screen::SetSize(540, 960);
    eng::Screen::SetSafeArea({0, 20, 540, 900}); // a notch-free bottom edge 20 px high
    unsigned v = eng::Screen::version();
    eng::Screen::SetBottomInset(84);
    EXPECT_GT(eng::Screen::version(), v);
    EXPECT_EQ(eng::Screen::safeArea(), (eng::Rect{0, 84, 540, 836}));
    eng::Screen::SetBottomInset(10); // below the safe area's own edge: nothing changes
    EXPECT_EQ(eng::Screen::safeArea(), (eng::Rect{0, 20, 540, 900}));
    eng::Screen::SetBottomInset(84);
    eng::Screen::SetSize(1080, 1920);
    EXPECT_EQ(eng::Screen::safeArea(), (eng::Rect{0, 84, 1080, 1836}));
    eng::Screen::SetBottomInset(0);
    EXPECT_EQ(eng::Screen::safeArea(), (eng::Rect{0, 0, 1080, 1920}));
    eng::Screen::SetSize(540, 960);
}
