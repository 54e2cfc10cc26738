// A fixed-step run that skips idle frames ends where a run of every frame ends, and does skip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/collider2d.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/pointer_input.h"
#include "engine/time.h"
#include "engine/tween.h"

using namespace eng;

namespace {
std::vector<std::string> g_trace;

void Note(const std::string& what) {
    g_trace.push_back(std::to_string(Time::frameCount()) + " " + what);
}

// Waits, moves, triggers and destroys on game time; a meter that drains only while `draining`.
struct Script : Component {
    GameObject* mover = nullptr;
    GameObject* doomed = nullptr;
    bool draining = false;
    float meter = 1;

    Routine Run() {
        co_await WaitForSeconds(0.5f);
        Note("tween");
        DOMove(mover->transform(), {3, 0, 0}, 0.3f).OnComplete([] { Note("arrived"); });
        co_await WaitForSeconds(1.0f);
        Note("drain");
        draining = true;
        co_await WaitUntil([this] { return meter <= 0.5f; });
        Note("half");
        draining = false;
        Destroy(doomed, 0.75f);
        co_await WaitForSecondsRealtime(0.4f);
        Note("real");
    }
    void Start() override { StartCoroutine(Run()); }
    void Update() override {
        if (draining) meter -= Time::deltaTime();
    }
    bool FrameIsIdle() const override { return !draining; }
};

struct Watcher : Component {
    void OnTriggerEnter2D(Collider2D*) override { Note("enter"); }
    void OnDestroy() override { Note("destroyed"); }
};

struct Finger : Component {
    void Update() override {
        if (Input::touchCount() > 0)
            Note("finger");
        else
            SleepUntilPointerDown();
    }
};

// Plays the same few seconds with or without skipping; returns the trace and the end state.
std::vector<std::string> Play(bool skip, long long& skipped) {
    g_trace.clear();
    Engine engine;
    engine.SetSkipIdleFrames(skip);
    GameObject* mover = GameObject::Create("mover");
    mover->AddComponent<BoxCollider2D>(Vec2{1, 1});
    GameObject* gate = GameObject::Create("gate");
    gate->transform()->SetPosition({3, 0, 0});
    gate->AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{}, true);
    gate->AddComponent<Watcher>();
    auto* script = GameObject::Create("script")->AddComponent<Script>();
    script->mover = mover;
    script->doomed = gate;
    GameObject::Create("finger")->AddComponent<Finger>();
    engine.StepFrames(240);
    engine.pointer().Press(1, {10, 10});
    engine.StepFrames(2);
    engine.pointer().Release(1, {10, 10});
    engine.StepFrames(60);
    skipped = engine.skippedFrames();
    std::vector<std::string> out = g_trace;
    out.push_back("end " + std::to_string(Time::frameCount()) + " " + std::to_string(Time::time()) + " " +
                  std::to_string(mover->transform()->position().x) + " " + std::to_string(script->meter) +
                  " " + std::to_string(Tweens::ActiveCount()));
    return out;
}
} // namespace

TEST(FrameSkip, SkippingIdleFramesEndsLikeRunningThemAll) {
    long long skippedOff = -1, skippedOn = -1;
    const std::vector<std::string> every = Play(false, skippedOff);
    const std::vector<std::string> skipping = Play(true, skippedOn);
    EXPECT_EQ(skipping, every);
    EXPECT_EQ(skippedOff, 0);
    // Idle: before the tween, between its end and the drain, after the destroy. Not idle: the tween,
    // the drain, the finger.
    EXPECT_GT(skippedOn, 150);
    // The run did meet what it was written for (a trace of nothing would compare equal too).
    std::string all;
    for (const std::string& line : every)
        all += line + "\n";
    for (const char* event :
         {" tween", " enter", " arrived", " drain", " half", " finger", " destroyed", " real"})
        EXPECT_NE(all.find(event), std::string::npos) << event << " missing from\n" << all;
}
