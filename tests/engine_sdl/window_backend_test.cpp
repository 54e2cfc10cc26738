// The window path, on SDL's dummy video driver (no display needed): opening, the screen size,
// drawing and a screenshot read back from the renderer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/key_input.h"
#include "engine/main_loop.h"
#include "engine/screen.h"
#include "engine/window_backend.h"

using namespace eng;

namespace {
// A 90 x 160 window without sound.
bool OpenSmall(WindowBackend& window) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    BackendSettings s;
    s.width = 90;
    s.height = 160;
    s.audio = false;
    return window.Open(s);
}
} // namespace

TEST(WindowBackend, OpensDrawsAndSavesAScreenshotOnTheDummyDriver) {
    WindowBackend window;
    if (!OpenSmall(window)) GTEST_SKIP() << "no video driver";
    EXPECT_EQ(Screen::width(), 90);
    EXPECT_EQ(Screen::height(), 160);
    DrawList list;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.dst = {0, 80, 90, 80};
    c.color = Color(0, 1, 0);
    list.Add(c);
    window.PumpEvents();
    EXPECT_TRUE(window.Render(list));
    window.Present();
    EXPECT_GE(window.WaitForNextFrame(), 0.0);
    std::string file = ::testing::TempDir() + "tt_window_shot.png";
    ASSERT_TRUE(window.SaveScreenshot(file));
    SDL_Surface* shot = IMG_Load(file.c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    auto px = [&](int x, int y) { return static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    EXPECT_EQ(px(45, 120)[1], 255);
    EXPECT_EQ(px(45, 40)[1], 0) << "the cleared top half";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    window.Close();
    ::unsetenv("SDL_VIDEODRIVER");
}

// Between frames with nothing due the window waits the whole time asked, unless an event comes first:
// input (here any SDL event), or an action another thread hands to the main loop.
TEST(WindowBackend, AWaitWithNothingDueEndsOnTheFirstEvent) {
    WindowBackend window;
    if (!OpenSmall(window)) GTEST_SKIP() << "no video driver";
    window.PumpEvents(); // the window's own opening events
    window.WaitForNextFrame();
    EXPECT_GT(window.WaitForNextFrame(0.6), 0.5) << "nothing came: far longer than a frame";
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
    EXPECT_LT(window.WaitForNextFrame(30), 0.5) << "an event was waiting";
    window.PumpEvents();
    std::thread worker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        MainLoop::RunNextFrame([] {});
    });
    EXPECT_LT(window.WaitForNextFrame(30), 0.5) << "an action was handed over";
    worker.join();
    MainLoop::Clear();
    window.Close();
    ::unsetenv("SDL_VIDEODRIVER");
}

// A window does not open the mixer before its first sound: its library, sound server and thread cost
// the start before the first frame.
TEST(WindowBackend, OpensWithoutTheMixerUntilTheFirstSound) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    WindowBackend window;
    BackendSettings s;
    s.width = 90;
    s.height = 160;
    if (!window.Open(s)) GTEST_SKIP() << "no video driver";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    window.Close();
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_VIDEODRIVER");
}

// Keys and a pad plugged in after the start reach the engine as actions; its buttons by their names.
TEST(WindowBackend, KeysAndAPadPluggedInLaterBecomeActions) {
    Engine engine;
    // The dummy driver's window never has the keyboard's focus, without which SDL drops pad events.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    WindowBackend window;
    if (!OpenSmall(window)) GTEST_SKIP() << "no video driver";
    std::vector<ActionEvent> seen;
    engine.keys().onAction.AddListener([&](const ActionEvent& e) { seen.push_back(e); });
    auto key = [](SDL_Keycode code, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    };
    key(SDLK_ESCAPE, false);
    key(SDLK_u, false);
    key(SDLK_RETURN, true); // a held Enter: once only
    key(SDLK_AC_BACK, false);
    key(SDLK_F1, false); // nothing
    window.PumpEvents();
    engine.StepFrames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].action, InputAction::Back);
    EXPECT_EQ(seen[1].letter, 'u');
    EXPECT_EQ(seen[2].action, InputAction::Back);

    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) GTEST_SKIP() << "no virtual pads: " << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
    window.PumpEvents(); // plugged in: the window opens it
    seen.clear();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 1);
    window.PumpEvents();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 0);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
    window.PumpEvents();
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    window.PumpEvents();
    engine.StepFrames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].action, InputAction::Back);
    EXPECT_EQ(seen[0].pad, PadButton::B);
    EXPECT_EQ(seen[1].pad, PadButton::LeftShoulder);
    EXPECT_EQ(seen[2].action, InputAction::Right);
    // Unplugged while the stick is pushed: no repeat goes on.
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    window.PumpEvents();
    engine.AdvanceSeconds(1);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(engine.keys().quiet());
}
