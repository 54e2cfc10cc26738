// The first frame drawn after a scene switch: popups the scene holds closed (level list, settings,
// rating) hide themselves when they start, and that must happen before the frame is drawn, or they
// all flash up stacked for one frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio_device.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/headless_backend.h"
#include "engine/main_loop.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "scenes/GameSetup.h"
#include "state/Config.h"

namespace {

bool Near(eng::Color a, eng::Color b, float tolerance = 0.03f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
           std::fabs(a.b - b.b) < tolerance;
}

struct FirstFrame : ::testing::Test {
    eng::Engine engine;
    eng::HeadlessBackend backend;
    eng::DrawList list;
    static constexpr int kWidth = 540, kHeight = 960;

    void SetUp() override {
        eng::Store::UseInMemory();
        Config::ResetForTests();
        eng::BackendSettings s;
        s.width = kWidth;
        s.height = kHeight;
        s.audio = false;
        ASSERT_TRUE(backend.Open(s));
        eng::AudioDevice::Install(std::make_shared<eng::RecordingAudioDevice>());
        RegisterGame();
    }
    void TearDown() override {
        backend.Close();
        Config::ResetForTests();
    }
    void Draw() {
        eng::DrawPasses::Build(list);
        backend.Render(list);
    }
    // Asks for the scene inside a frame, as a button or a timer does, and runs that frame.
    void SwitchTo(const std::string& scene) {
        eng::MainLoop::RunNextFrame([scene] { eng::SceneManager::LoadScene(scene); });
        engine.StepFrames(1);
        ASSERT_EQ(eng::SceneManager::ActiveSceneName(), scene);
    }
};

TEST_F(FirstFrame, TheFirstFrameOfMenuAndPlayShowsNoClosedPopup) {
    eng::SceneManager::LoadScene("Menu");
    engine.StepFrames(3);
    // The screen's sides, halfway down, show only the background in both scenes: a popup's backdrop
    // dims them. The panels of the closed popups would lie over the centre.
    const eng::Vec2 sides[] = {{4, kHeight / 2.f}, {kWidth - 5.f, kHeight / 2.f}};
    const eng::Color cream = eng::Color::Hex(0xfff8ea);
    for (const char* scene : {"Play", "Menu"}) {
        SCOPED_TRACE(scene);
        SwitchTo(scene);
        Draw();
        eng::Color first[2];
        for (int i = 0; i < 2; ++i)
            first[i] = backend.PixelAt(static_cast<int>(sides[i].x), static_cast<int>(sides[i].y));
        EXPECT_FALSE(Near(backend.PixelAt(kWidth / 2, kHeight / 2), cream, 0.02f)) << "a panel at the centre";
        engine.StepFrames(2);
        Draw();
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(
                Near(first[i], backend.PixelAt(static_cast<int>(sides[i].x), static_cast<int>(sides[i].y))))
                << "side " << i << " is dimmed on the first frame";
    }
}

} // namespace
