#include "engine/engine.h"

#include <cassert>

#include "engine/key_input.h"
#include "engine/main_loop.h"
#include "engine/physics2d.h"
#include "engine/pointer_input.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine_context.h"
#include "routine_scheduler.h"
#include "scene_loader.h"
#include "world.h"

namespace eng {
namespace {
thread_local Engine* t_engine = nullptr;

// Installs the context before any subsystem is made, so their constructors already see it.
std::unique_ptr<EngineContext> Adopt() {
    assert(!t_engine && "only one Engine may exist per thread");
    std::unique_ptr<EngineContext> context = TakeStandbyContext();
    SetCurrentContext(context.get());
    return context;
}
} // namespace

Engine::Engine()
    : context_(Adopt()), world_(std::make_unique<World>()), routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenSystem>()), physics_(std::make_unique<Physics2D>()),
      pointer_(std::make_unique<PointerInput>()), keys_(std::make_unique<KeyInput>()),
      scenes_(std::make_unique<SceneLoader>()) {
    t_engine = this;
    MainLoop::Clear();
    dueScreenVersion_ = Screen::version();
}

Engine::~Engine() {
    world_->DestroyAll();
    // The world first, so its objects' handlers still find the other subsystems as they go.
    world_.reset();
    MainLoop::Clear(); // what is still queued may point into the world just gone
    scenes_.reset();
    keys_.reset();
    pointer_.reset();
    physics_.reset();
    tweens_.reset();
    routines_.reset();
    t_engine = nullptr;
    // The context last: every subsystem above may use it while it goes.
    SetCurrentContext(nullptr);
    context_.reset();
}

Engine& Engine::Get() {
    assert(t_engine && "no Engine exists on this thread; create one first");
    return *t_engine;
}

bool Engine::Exists() {
    return t_engine != nullptr;
}

// The frame, in order. Each step sees the effects of the steps before it in the same frame.
void Engine::Frame(double realSeconds) {
    inFrame_ = true;
    Time::Advance(realSeconds); // 1. clock: game, unscaled and real time
    if (skipIdle_ && FrameIsIdle()) {
        pointer_->Dispatch(); // nothing queued: only this frame's went-down / went-up flags clear
        ++skipped_;
        inFrame_ = false;
        return;
    }
    MainLoop::RunPending(); //    actions handed over from other threads
    pointer_->Dispatch();   // 2. pointer events to colliders and UI, then keys and pads
    if (pointer_->playerPressed()) keys_->SetFocusShown(false);
    keys_->Dispatch();
    world_->RunStart();  // 3. Start of components new since last frame
    world_->RunUpdate(); // 4. Update
    physics_->Step();    // 5. trigger begin/end reports
    routines_->Step();   // 6. routines whose wait is over
    tweens_->Step(Time::deltaTime(), Time::unscaledDeltaTime()); // 7. tweens, then their callbacks
    world_->RunLateUpdate();                                     // 8. LateUpdate (UI layout follows movement)
    world_->FlushDestroyed();                                    // 9. deferred destroys, last of the logic
    // 10. a scene switch asked for this frame; the new scene starts at once, so the frame drawn next
    // shows it as its Start left it (popups that hide themselves there never show for a frame).
    if (scenes_->ApplyPending()) world_->RunStart();
    inFrame_ = false;
}

// Asked after the clock moved, so time-bound waits (routines, delayed destroys) count from this frame.
bool Engine::FrameIsIdle() const {
    return pointer_->quiet() && keys_->quiet() && Tweens::ActiveCount() == 0 && physics_->quiet() &&
           !scenes_->hasPending() && routines_->NoneDue() && world_->FrameIsIdle() &&
           MainLoop::PendingCount() == 0;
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
