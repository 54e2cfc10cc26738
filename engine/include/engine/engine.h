#pragma once
// The engine instance: owns the object world, the scenes, routines, tweens, triggers, pointer input and
// everything the static front functions keep (templates, caches, sorting layers, cameras, canvases,
// named values, the screen, the clock, the random generator, the audio device, the store), and runs one
// frame in a fixed order (see Engine::Frame).
//
// At most one lives per thread, and each thread sees only its own (the level tool plays one game per
// worker thread). What a thread sets up before it makes its engine (the store, the seed, the screen
// size, the audio device) belongs to that engine; destroying the engine forgets all of it, so the next
// one starts clean. Tests make a fresh engine per case and need no other reset.
#include <memory>
#include <string>

namespace eng {

class World;
class RoutineScheduler;
class TweenSystem;
class Physics2D;
class PointerInput;
class KeyInput;
class SceneLoader;
struct EngineContext;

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

    // Fixed-step runs only (tests, tools, the bot, a headless --fast run; never a real-time window): a
    // frame in which no step would do anything (no input, nothing to start, every Update idle or asleep,
    // no trigger to find, no routine due, no tween, nothing to destroy, no scene switch) only moves the
    // clock, so the run ends in the same state, sooner. Off by default.
    void SetSkipIdleFrames(bool skip) { skipIdle_ = skip; }
    bool skipIdleFrames() const { return skipIdle_; }
    // Frames that only moved the clock.
    long long skippedFrames() const { return skipped_; }

    // For a real-time window, asked after a frame: the seconds the next frame can wait, because no step
    // of it would do anything sooner than that but move the clock (decorations stepped at their own
    // rate, a timer, a routine's wait, a delayed destroy, a component's own due time; see
    // Component::SecondsUntilDue). 0 when the next frame is wanted at once: input or a finger down, a
    // tween that is not a decoration, something to start, a scene switch, an action handed over, the
    // screen changed. Never more than kLongestWait, so a frame is never long enough to be clamped
    // (Time::kMaximumDeltaTime) and game time keeps up with real time. The window's wait ends early
    // on any event, and the frame then runs with the real time passed.
    double SecondsUntilDue();
    static constexpr double kLongestWait = 0.25;
    // The steppable clock run as a window runs it: each frame lasts `step` or, when nothing is due
    // sooner, until something is (the last one ends at `seconds`). Returns the frames run.
    int AdvanceSecondsPaced(double seconds, double step = 1.0 / 60.0);

    bool inFrame() const { return inFrame_; }
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // Whether the program can end itself (the desktop); a browser page cannot. Set once at start.
    void SetQuitPossible(bool possible) { quitPossible_ = possible; }
    bool quitPossible() const { return quitPossible_; }
    // The game met something it could not do (a level that does not load): the run goes on for a
    // player, but a headless run ends with a failing exit code and this reason. The first reason is kept.
    void ReportFailure(const std::string& why) {
        if (failure_.empty()) failure_ = why;
    }
    const std::string& failure() const { return failure_; }

    World& world() { return *world_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenSystem& tweens() { return *tweens_; }
    Physics2D& physics() { return *physics_; }
    PointerInput& pointer() { return *pointer_; }
    KeyInput& keys() { return *keys_; }
    SceneLoader& scenes() { return *scenes_; }

private:
    std::unique_ptr<EngineContext> context_; // first: the subsystems below use it while they go
    std::unique_ptr<World> world_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<PointerInput> pointer_;
    std::unique_ptr<KeyInput> keys_;
    std::unique_ptr<SceneLoader> scenes_;
    bool FrameIsIdle() const;

    bool inFrame_ = false;
    bool skipIdle_ = false;
    long long skipped_ = 0;
    unsigned dueScreenVersion_ = 0; // Screen::version() when SecondsUntilDue was last asked
    bool quit_ = false;
    bool quitPossible_ = true;
    std::string failure_;
};

} // namespace eng
