// What the static front functions keep belongs to the engine: a new one starts clean, and an engine on
// another thread never sees this one's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/assets.h"
#include "engine/audio_clip.h"
#include "engine/audio_device.h"
#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/named_values.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/sorting_layers.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "engine/time.h"
#include "engine/ui/sprite_size.h"
#include "engine/ui/ui.h"
#include "engine/uianim/ui_animation_data.h"

using namespace eng;

namespace {
// Each test fills engine state through static calls and reads it back through a different engine,
// made either later on the same thread or at the same time on another. TinyLookup and
// UseEverything provide what could leak: the lookup accepts any name, so a size query that fails
// later shows it is gone. Lifetimes carry the tests, so the scopes around the engines matter: one
// must end before the next begins, or there is nothing to compare.
bool TinyLookup(const std::string&, int& w, int& h) {
    w = h = 1;
    return true;
}

// Fills every front function's state, as a game run would.
void UseEverything() {
    Assets::RegisterTemplate("Test/Tile", [](Transform* p) { return GameObject::Create("tile", p); });
    Assets::SetRoots({"/nowhere"});
    NamedValues::Register("test.value", [] { return nlohmann::json(1); });
    SortingLayers::Set({"Floor1", "Floor2"});
    Sprites::CreateGenerated("test/square", Bitmap(4, 4, Color::White()));
    UISpriteSizes::SetLookup(TinyLookup);
    Screen::SetSize(1080, 2340);
    // A stopped clock is easy to tell from the scale of 1 that the next engine must report.
    Time::SetTimeScale(0);
    AudioDevice::Install(std::make_shared<RecordingAudioDevice>());
    Store::UseInMemory().SetInt("coin", 7);
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    GameObject* canvas = UI::CreateCanvas("Canvas");
    GameObject* button = UI::CreateElement("button", canvas->transform());
    // Stretched over the whole canvas, the button lies under the press at (10, 10) whatever the
    // screen size.
    button->GetComponent<RectTransform>()->StretchToParent(0);
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    // The pointer is never released, so it is still down on the button when the engine ends.
    UIPointer::Down(0, {10, 10});
    // Both loads are meant to miss. The same names are loaded again under the second engine, where
    // a remembered miss would stay silent.
    AudioClips::Load("Sound/none");
    UIAnimationData::Load("NoSuchPreset");
}
} // namespace

TEST(EngineContext, ASecondEngineStartsClean) {
    {
        Engine first;
        UseEverything();
        // These two prove the setup took hold. Without them the checks for absence further down
        // would also pass if nothing had ever been set.
        ASSERT_TRUE(UIPointer::IsPointerOverUI(0));
        ASSERT_TRUE(Camera::main());
    }
    Engine second;
    EXPECT_FALSE(Assets::HasTemplate("Test/Tile"));
    // Only the difference from the test's own root is checked, so the normal roots can change
    // without breaking this.
    EXPECT_NE(Assets::Roots(), std::vector<std::string>{"/nowhere"});
    EXPECT_FALSE(NamedValues::IsRegistered("test.value"));
    EXPECT_EQ(SortingLayers::names(), std::vector<std::string>{"Default"});
    EXPECT_FALSE(Sprites::FindGenerated("test/square"));
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::frameCount(), 0);
    // The cast gives null for a device of another type, so this rules out the recording device
    // without fixing which one replaces it.
    EXPECT_EQ(dynamic_cast<RecordingAudioDevice*>(&AudioDevice::Current()), nullptr);
    EXPECT_FALSE(UIPointer::IsPointerOverUI(0));
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Canvas::ActiveCanvases().empty());
    DrawList list;
    // Building the draw list also catches leftover objects that still draw, which the checks by
    // name could miss.
    DrawPasses::Build(list);
    EXPECT_EQ(list.size(), 0u);
    {
        // The capture has to exist before the calls below, since their messages are part of what
        // is checked.
        LogCapture log;
        EXPECT_FALSE(Store::Current().HasKey("coin"));
        EXPECT_TRUE(log.Contains("no store was opened")) << "the first engine's store went with it";
        // The caches forgot what they had looked up: the misses are reported again.
        AudioClips::Load("Sound/none");
        UIAnimationData::Load("NoSuchPreset");
        EXPECT_TRUE(log.Contains("Sound/none"));
        EXPECT_TRUE(log.Contains("NoSuchPreset"));
        int w = 0, h = 0;
        EXPECT_FALSE(UISpriteSizes::Get("Sprite/none", w, h)) << "the first engine's lookup is gone";
    }
}

TEST(EngineContext, WhatIsSetUpBeforeTheEngineIsItsOwn) {
    // No engine exists on this thread yet; the next one made must take over the store, the size
    // and the seed.
    Store::UseInMemory().SetInt("coin", 9);
    Screen::SetSize(720, 1280);
    Random::InitState(42);
    // The first draw only learns what seed 42 gives. Seeding again rewinds the sequence, so the
    // draw inside the engine must return the same number and not the second one.
    const int firstDraw = Random::Range(0, 1000000);
    Random::InitState(42);
    {
        Engine engine;
        EXPECT_EQ(Store::Current().GetInt("coin"), 9);
        EXPECT_EQ(Screen::width(), 720);
        EXPECT_EQ(Random::Range(0, 1000000), firstDraw);
    }
    // The 720 belonged to the engine that has just ended, so this one is back at 540.
    Engine next;
    EXPECT_EQ(Screen::width(), 540);
}

TEST(EngineContext, EachThreadHasItsOwnEngine) {
    Engine engine;
    Assets::RegisterTemplate("Test/Main", [](Transform* p) { return GameObject::Create("main", p); });
    Screen::SetSize(1080, 1920);
    // Each starts at the opposite of what is expected, so a thread body that did not run could not
    // pass.
    bool sawMain = true, ownTemplate = false;
    int otherWidth = 0;
    std::thread other([&] {
        Engine own;
        Assets::RegisterTemplate("Test/Other", [](Transform* p) { return GameObject::Create("other", p); });
        Screen::SetSize(300, 400);
        sawMain = Assets::HasTemplate("Test/Main");
        ownTemplate = Assets::HasTemplate("Test/Other");
        own.StepFrames(3);
        otherWidth = Screen::width();
    });
    // The thread writes these locals by reference, so they may be read only after the join.
    other.join();
    EXPECT_FALSE(sawMain);
    EXPECT_TRUE(ownTemplate);
    EXPECT_EQ(otherWidth, 300);
    EXPECT_FALSE(Assets::HasTemplate("Test/Other"));
    EXPECT_EQ(Screen::width(), 1080);
    // The other engine stepped three frames and this one none; a shared counter would show 3.
    EXPECT_EQ(Time::frameCount(), 0);
}
