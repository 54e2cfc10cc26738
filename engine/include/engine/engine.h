#pragma once
// The engine instance: owns the object world, the scenes, routines, tweens, triggers and pointer input,
// and runs one frame in a fixed order (see Engine::Frame). Exactly one lives at a time; tests make a
// fresh one per case, which resets every subsystem.
#include <memory>

namespace eng {

class World;
class RoutineScheduler;
class TweenSystem;
class Physics2D;
class PointerInput;
class SceneLoader;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    // Runs one frame that lasted `realSeconds` (the step of a fixed clock, or measured wall time).
    void Frame(double realSeconds);
    // Steppable clock for tests and tools.
    void StepFrames(int frames, double step = 1.0 / 60.0);
    void AdvanceSeconds(double seconds, double step = 1.0 / 60.0);

    bool inFrame() const { return inFrame_; }
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    World& world() { return *world_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenSystem& tweens() { return *tweens_; }
    Physics2D& physics() { return *physics_; }
    PointerInput& pointer() { return *pointer_; }
    SceneLoader& scenes() { return *scenes_; }

private:
    std::unique_ptr<World> world_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<PointerInput> pointer_;
    std::unique_ptr<SceneLoader> scenes_;
    bool inFrame_ = false;
    bool quit_ = false;
};

} // namespace eng
