// A window runs no frame while nothing is due: waits still end on time, decorations keep their rate,
// and whatever needs the next frame at once (input, a tween, a start) gets it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/collider2d.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/main_loop.h"
#include "engine/pointer_input.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/tween.h"

using namespace eng;

namespace {
constexpr double kStep = 1.0 / 60.0;

struct Times {
    double wait = -1, realWait = -1, destroyed = -1;
};

// Waits on game and real time, then a delayed destroy of itself.
struct Waiter : Component {
    Times* times = nullptr;
    Routine Run() {
        co_await WaitForSeconds(0.5f);
        times->wait = Time::time();
        co_await WaitForSecondsRealtime(0.3f);
        times->realWait = Time::realtimeSinceStartup();
        Destroy(gameObject(), 0.4f);
    }
    void Start() override { StartCoroutine(Run()); }
    void OnDestroy() override { times->destroyed = Time::time(); }
};

// An Update that only counts down to a moment, and says when it is.
struct Countdown : Component {
    double left = 0.7, firedAt = -1;
    void Update() override {
        if (firedAt >= 0) return;
        left -= Time::deltaTime();
        if (left <= 0) firedAt = Time::time();
    }
    double SecondsUntilDue() const override {
        return firedAt >= 0 ? kNeverDue : Time::UnscaledSecondsFor(left);
    }
};

struct Busy : Component {
    void Update() override {}
};

struct Ticking : Component {
    Routine Tick() {
        for (;;)
            co_await NextFrame();
    }
    void Start() override { StartCoroutine(Tick()); }
};

struct Tappable : Component {
    double pressedAt = -1;
    void OnMouseDown() override { pressedAt = Time::time(); }
};
} // namespace

namespace {
struct Played {
    Times times;
    double countdown = -1;
    float breath = 0;
    int frames = 0;
};

// 1.6 s of waits (and a breathing decoration), paced as a window or frame by frame.
Played Play(bool paced, bool decoration) {
    Engine engine;
    Tweens::SetDecorativeRate(30);
    Played run;
    if (decoration)
        Tweens::To([&] { return run.breath; }, [&](float v) { run.breath = v; }, 1, 1)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo)
            .SetDecorative();
    GameObject::Create("waiter")->AddComponent<Waiter>()->times = &run.times;
    Countdown* countdown = GameObject::Create("countdown")->AddComponent<Countdown>();
    if (paced) {
        run.frames = engine.AdvanceSecondsPaced(1.6);
    } else {
        engine.AdvanceSeconds(1.6);
        run.frames = static_cast<int>(Time::frameCount());
    }
    run.countdown = countdown->firedAt;
    EXPECT_NEAR(Time::time(), 1.6, kStep) << "game time kept up with the clock";
    return run;
}
} // namespace

TEST(Pacing, WaitsEndOnTimeWithFewFramesAndDecorationsKeepTheirRate) {
    struct Case {
        bool decoration;
        int fewest, most; // paced frames over the 1.6 s
    };
    // Only the waits and the longest wait: a handful of frames. A breathing decoration: its rate.
    for (Case c : {Case{false, 8, 16}, Case{true, 46, 54}}) {
        const Played every = Play(false, c.decoration), paced = Play(true, c.decoration);
        EXPECT_EQ(every.frames, 96);
        EXPECT_GE(paced.frames, c.fewest) << c.decoration;
        EXPECT_LE(paced.frames, c.most) << c.decoration;
        // Each comes in the frame a frame-by-frame run sees it in, or the frame before.
        for (auto [a, b] : {std::pair{paced.times.wait, every.times.wait},
                            {paced.times.realWait, every.times.realWait},
                            {paced.times.destroyed, every.times.destroyed},
                            {paced.countdown, every.countdown}}) {
            EXPECT_GT(a, 0.2);
            EXPECT_NEAR(a, b, kStep + 1e-6);
        }
        EXPECT_NEAR(paced.breath, every.breath, 1.0f / 30) << "where it would be, give or take a step";
    }
}

TEST(Pacing, WhatWantsTheNextFrameAtOnce) {
    struct Case {
        const char* what;
        std::function<void(Engine&)> make;
        bool started = false; // asked once its component runs
    };
    const Case now[] = {
        {"a tween that is not a decoration",
         [](Engine&) { Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1); }},
        {"a press queued",
         [](Engine& e) {
             e.pointer().Press(1, {0, 0});
         }},
        {"an action handed over", [](Engine&) { MainLoop::RunNextFrame([] {}); }},
        {"a resized screen", [](Engine&) { Screen::SetSize(Screen::width() + 10, Screen::height()); }},
        {"an object to start", [](Engine&) { GameObject::Create("new")->AddComponent<Countdown>(); }},
        {"an Update that does not say", [](Engine&) { GameObject::Create("busy")->AddComponent<Busy>(); },
         true},
        {"a routine waiting a frame", [](Engine&) { GameObject::Create("tick")->AddComponent<Ticking>(); },
         true},
    };
    for (const Case& c : now) {
        Engine engine;
        engine.StepFrames(2);
        EXPECT_DOUBLE_EQ(engine.SecondsUntilDue(), Engine::kLongestWait) << "nothing at all";
        c.make(engine);
        if (c.started) engine.StepFrames(1);
        EXPECT_EQ(engine.SecondsUntilDue(), 0) << c.what;
    }
}

TEST(Pacing, APressDuringALongWaitIsHandledByTheFrameItWakes) {
    Engine engine;
    GameObject* go = GameObject::Create("button");
    go->AddComponent<BoxCollider2D>(Vec2{1, 1});
    auto* tappable = go->AddComponent<Tappable>();
    engine.AdvanceSecondsPaced(2);
    EXPECT_DOUBLE_EQ(engine.SecondsUntilDue(), Engine::kLongestWait) << "nothing due: the window would wait";
    // The event that ends the wait is pumped before the frame, which sees it.
    engine.pointer().Press(1, {0, 0});
    engine.Frame(0.1);
    EXPECT_DOUBLE_EQ(tappable->pressedAt, Time::time());
    EXPECT_EQ(engine.SecondsUntilDue(), 0) << "a finger down keeps every frame";
    engine.pointer().Release(1, {0, 0});
    engine.StepFrames(2);
    EXPECT_GT(engine.SecondsUntilDue(), 0);
}

TEST(Pacing, WithTheClockFrozenGameTimeWaitsAreNeverDue) {
    Engine engine;
    Times t;
    GameObject::Create("waiter")->AddComponent<Waiter>()->times = &t;
    engine.StepFrames(1);
    Time::SetTimeScale(0);
    EXPECT_EQ(engine.AdvanceSecondsPaced(3), 12) << "a frame every longest wait";
    EXPECT_LT(t.wait, 0);
}
