// The program one frame at a time, as the desktop loop and a browser's main-loop callback drive it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "engine/store.h"
#include "engine/time.h"

namespace {

struct AppTick : ::testing::Test {
    std::filesystem::path dir;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("tt-app-tick-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        eng::Store::UseInMemory();
        std::filesystem::remove_all(dir);
    }
    Options Headless(const std::string& script) {
        Options o;
        o.headless = true;
        o.fast = true;
        o.seed = 3;
        o.scene = "Demo";
        o.storePath = (dir / "store.db").string();
        if (!script.empty()) {
            o.script = (dir / "s.txt").string();
            std::ofstream(o.script) << script;
        }
        return o;
    }
};

// The shape of a browser's main-loop callback: nothing but the App survives between frames.
void BrowserFrame(void* app, bool* goOn) {
    *goOn = static_cast<App*>(app)->Tick();
}

} // namespace

TEST_F(AppTick, EachTickIsOneFrameAndTheRunEndsWhereTheOptionsSay) {
    Options o = Headless("");
    o.quitAfter = 0.5;
    App app(o);
    ASSERT_TRUE(app.Start());
    bool goOn = true;
    while (goOn)
        BrowserFrame(&app, &goOn);
    // 0.5 s at fixed 1/60 s steps (summed in floating point): the frame that reaches it is the last.
    EXPECT_NEAR(app.frames(), 30, 1);
    EXPECT_GE(eng::Time::time(), 0.5);
    EXPECT_FALSE(app.Tick()) << "a finished run stays finished";
    EXPECT_EQ(app.Finish(), 0);
}

TEST_F(AppTick, HeadlessDrawsOnlyTheScreenshotsFramesAndTheLast) {
    // On the real-time clock, as an idle headless run goes: the demo's animations change every frame.
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "fast" : "real time");
        const std::string shot = (dir / "shot.png").string();
        Options o = Headless("wait 0.1\nscreenshot " + shot + "\nwait 0.15\n");
        o.fast = fast;
        App app(o);
        ASSERT_TRUE(app.Start());
        while (app.Tick()) {
        }
        EXPECT_EQ(app.Finish(), 0);
        EXPECT_GT(app.frames(), 4); // a few, however loaded the machine
        EXPECT_EQ(app.framesDrawn(), 2) << "the screenshot's frame and the last one";
        EXPECT_TRUE(std::filesystem::exists(shot));
    }
}

TEST_F(AppTick, AScriptRunsOnTicksTakesItsScreenshotAndFailsWithItsLine) {
    const std::string shot = (dir / "shot.png").string();
    {
        App app(Headless("wait 0.2\nscreenshot " + shot + "\nwait 0.1\n"));
        ASSERT_TRUE(app.Start());
        while (app.Tick()) {
        }
        EXPECT_EQ(app.Finish(), 0);
        EXPECT_TRUE(std::filesystem::exists(shot));
        // The headless run ends with the script.
        EXPECT_LT(app.frames(), 25);
    }
    {
        App app(Headless("wait 0.1\ntap-object Canvas/NoSuchThing\n"));
        ASSERT_TRUE(app.Start());
        while (app.Tick()) {
        }
        EXPECT_EQ(app.Finish(), 1);
    }
    {
        // A picture the script cannot save fails the run, as a dump that cannot be written does.
        App app(Headless("wait 0.1\nscreenshot " + (dir / "no-such-folder" / "shot.png").string() +
                         "\nwait 5\n"));
        ASSERT_TRUE(app.Start());
        while (app.Tick()) {
        }
        EXPECT_EQ(app.Finish(), 1);
        EXPECT_LT(app.frames(), 20) << "the run stops at the failed picture";
    }
    {
        // "wait nan" once left the runner waiting for ever; now the line is refused and the run fails.
        App app(Headless("wait nan\nquit\n"));
        ASSERT_TRUE(app.Start());
        while (app.Tick()) {
        }
        EXPECT_EQ(app.Finish(), 1);
    }
    {
        Options folder = Headless("");
        folder.script = dir.string();
        App folderApp(folder);
        EXPECT_FALSE(folderApp.Start()) << "a directory is no script";
        EXPECT_EQ(folderApp.Finish(), 2);
    }
    Options missing = Headless("");
    missing.script = (dir / "absent.txt").string();
    App app(missing);
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(app.Finish(), 2);
}
