// "The current X": claimed on waking, one per thread, and gone with its component even when nobody
// released it (a scene that closed without telling).
#include <gtest/gtest.h>

#include <thread>

#include "engine/current.h"
#include "engine/engine.h"
#include "engine/game_object.h"

using namespace eng;

namespace {

struct Screen : Component {
    static thread_local Current<Screen> instance;
    bool releases = true;
    void Awake() override { instance.ClaimIfFree(this); }
    void OnDestroy() override {
        if (releases) instance.Release(this);
    }
};
thread_local Current<Screen> Screen::instance;

struct CurrentTest : ::testing::Test {
    Engine engine;
    void TearDown() override { Screen::instance = nullptr; }
};

TEST_F(CurrentTest, TheFirstLiveOneHoldsItUntilItIsDestroyed) {
    auto* first = GameObject::Create("a")->AddComponent<Screen>();
    auto* second = GameObject::Create("b")->AddComponent<Screen>();
    EXPECT_EQ(Screen::instance, first);
    Destroy(first->gameObject());
    EXPECT_EQ(Screen::instance.get(), first); // until the end of the frame, as every destroy
    engine.StepFrames(1);
    EXPECT_EQ(Screen::instance, nullptr);
    EXPECT_TRUE(Screen::instance.ClaimIfFree(second));
    EXPECT_EQ(Screen::instance->gameObject()->name, "b");
}

TEST_F(CurrentTest, AComponentGoneWithoutReleasingReadsAsNone) {
    auto* screen = GameObject::Create("a")->AddComponent<Screen>();
    screen->releases = false;
    Destroy(screen->gameObject());
    engine.StepFrames(2);
    EXPECT_EQ(Screen::instance.get(), nullptr);
}

TEST_F(CurrentTest, EachThreadHasItsOwn) {
    auto* screen = GameObject::Create("a")->AddComponent<Screen>();
    ASSERT_EQ(Screen::instance, screen);
    Screen* seen = screen;
    std::thread([&] { seen = Screen::instance; }).join();
    EXPECT_EQ(seen, nullptr);
}

} // namespace
