// The demo scene end to end on the headless backend: a tap through the real pointer path, and pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio_device.h"
#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/harness.h"
#include "engine/headless_backend.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/ui/text.h"
#include "scenes/GameSetup.h"
#include "state/Config.h"

namespace {
// Compares red, green and blue one at a time and ignores alpha. On channels that run from 0 to 1,
// the default 0.08 lets each differ by about 20 steps of 255.
bool Near(eng::Color a, eng::Color b, float tolerance = 0.08f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
           std::fabs(a.b - b.b) < tolerance;
}

struct DemoFixture : ::testing::Test {
    eng::Engine engine;
    eng::HeadlessBackend backend;
    // The fixture keeps its own pointer to the installed device, so a test can read the play
    // counts afterwards.
    std::shared_ptr<eng::RecordingAudioDevice> audio = std::make_shared<eng::RecordingAudioDevice>();
    eng::DrawList list;

    // The in-memory store and the config reset come before the scene loads, so the scene starts
    // from fresh state. If the backend does not open, the fatal assertion skips the test body, but
    // TearDown still runs.
    void SetUp() override {
        eng::Store::UseInMemory();
        Config::ResetForTests();
        eng::BackendSettings s;
        s.audio = false;
        ASSERT_TRUE(backend.Open(s));
        eng::AudioDevice::Install(audio);
        RegisterGame();
        eng::SceneManager::LoadScene("Demo");
        engine.StepFrames(2);
    }
    void TearDown() override { backend.Close(); }
    // Builds the list from the scene as it stands, so call this after stepping the engine and
    // before reading pixels.
    void Draw() {
        eng::DrawPasses::Build(list);
        backend.Render(list);
    }
    // EXPECT is used because ASSERT cannot leave a function that returns a value. After a failure
    // the test goes on with whatever is in p, and the message names the path.
    eng::Vec2 ScreenOf(const char* path) {
        eng::Vec2 p;
        EXPECT_TRUE(eng::Harness::ScreenPositionOf(eng::GameObject::Find(path), p)) << path;
        return p;
    }
};
} // namespace

using DemoScene = DemoFixture;

TEST_F(DemoScene, TappingTheButtonCountsAndClicksThroughThePointerPath) {
    ASSERT_TRUE(eng::Harness::TapObject(engine, "Canvas/Panel/Button"));
    engine.AdvanceSeconds(0.5);
    auto* label = eng::GameObject::Find("Canvas/Panel/Taps/Text")->GetComponent<eng::Text>();
    EXPECT_EQ(label->text, "Taps: 1");
    EXPECT_EQ(audio->PlayCount("Sound/click2"), 1);

    // A press that slides off the button before release is no tap.
    eng::Vec2 b = ScreenOf("Canvas/Panel/Button");
    eng::Harness::Press(b);
    engine.StepFrames(1);
    // Press, slide and release each get a frame of their own, so the engine meets them as separate
    // steps.
    eng::Harness::Move({b.x, b.y + 300});
    engine.StepFrames(1);
    eng::Harness::Release({b.x, b.y + 300});
    engine.StepFrames(1);
    EXPECT_EQ(label->text, "Taps: 1");
}

TEST_F(DemoScene, DrawsTheSpritesInLayerOrderAndThePanelOverTheWorld) {
    Draw();
    eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    eng::Vec3 apple = cam->WorldToScreenPoint(eng::GameObject::Find("Apple")->transform()->position());
    eng::Vec3 orange = cam->WorldToScreenPoint(eng::GameObject::Find("Orange")->transform()->position());
    // Between the two centres the apple (layer Floor2) covers the orange (Floor1): red, not orange.
    eng::Vec2 overlap{(apple.x * 3 + orange.x) / 4, (apple.y * 3 + orange.y) / 4};
    // The sample leans three to one towards the apple: with centres at x 200 and 240 it falls at
    // (600 + 240) / 4 = 210.
    eng::Color c = backend.PixelAt(static_cast<int>(overlap.x), static_cast<int>(overlap.y));
    EXPECT_GT(c.r, 0.7f);
    EXPECT_LT(c.g, 0.45f) << "apple red expected over the orange";
    eng::Color o = backend.PixelAt(static_cast<int>(orange.x + 25), static_cast<int>(orange.y + 15));
    EXPECT_GT(o.r, 0.8f);
    EXPECT_GT(o.g, 0.35f) << "the orange shows where the apple does not reach";

    eng::Vec2 button = ScreenOf("Canvas/Panel/Button");
    EXPECT_TRUE(Near(backend.PixelAt(static_cast<int>(button.x - 100), static_cast<int>(button.y)),
                     eng::Color::Hex(0x4cc35a)));
    eng::Color corner = backend.PixelAt(2, 2);
    EXPECT_TRUE(Near(corner, eng::Color::Hex(0xbfe8d0))) << "camera background in the corner";
}
