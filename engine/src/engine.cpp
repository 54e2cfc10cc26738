#include "engine/engine.h"

#include <cassert>

#include "engine/main_loop.h"
#include "engine/physics2d.h"
#include "engine/pointer_input.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "routine_scheduler.h"
#include "scene_loader.h"
#include "world.h"

namespace eng {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine()
    : world_(std::make_unique<World>()), routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenSystem>()), physics_(std::make_unique<Physics2D>()),
      pointer_(std::make_unique<PointerInput>()), scenes_(std::make_unique<SceneLoader>()) {
    assert(!g_engine && "only one Engine may exist at a time");
    g_engine = this;
    Time::Reset();
    MainLoop::Clear();
}

Engine::~Engine() {
    world_->DestroyAll();
    // Subsystems go in reverse order of use; the world first so handlers still find them.
    world_.reset();
    MainLoop::Clear(); // what is still queued may point into the world just gone
    g_engine = nullptr;
}

Engine& Engine::Get() {
    assert(g_engine && "no Engine exists; create one first");
    return *g_engine;
}

bool Engine::Exists() {
    return g_engine != nullptr;
}

// The frame, in order. Each step sees the effects of the steps before it in the same frame.
void Engine::Frame(double realSeconds) {
    inFrame_ = true;
    Time::Advance(realSeconds); // 1. clock: game, unscaled and real time
    MainLoop::RunPending();     //    actions handed over from other threads
    pointer_->Dispatch();       // 2. pointer events to colliders and UI
    world_->RunStart();         // 3. Start of components new since last frame
    world_->RunUpdate();        // 4. Update
    physics_->Step();           // 5. trigger begin/end reports
    routines_->Step();          // 6. routines whose wait is over
    tweens_->Step(Time::deltaTime(), Time::unscaledDeltaTime()); // 7. tweens, then their callbacks
    world_->RunLateUpdate();                                     // 8. LateUpdate (UI layout follows movement)
    world_->FlushDestroyed();                                    // 9. deferred destroys, last of the logic
    scenes_->ApplyPending();                                     // 10. a scene switch asked for this frame
    inFrame_ = false;
}

void Engine::StepFrames(int frames, double step) {
    for (int i = 0; i < frames && !quit_; ++i)
        Frame(step);
}

void Engine::AdvanceSeconds(double seconds, double step) {
    // Whole frames: the last one may overshoot by less than a step.
    int frames = static_cast<int>(seconds / step + 1.0 - 1e-9);
    if (seconds <= 0) frames = 0;
    StepFrames(frames, step);
}

} // namespace eng
