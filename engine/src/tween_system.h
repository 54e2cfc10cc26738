#pragma once
// Internal: tween storage and the stepping of tweens and sequences.
// Slots live in fixed chunks so references stay valid while callbacks create tweens, and neighbours
// stay close in memory; a slot's generation changes on every reuse, so stale handles read as dead.
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/tween.h"

namespace eng {

// Up to four float channels: float, Vec2, Vec3 or Color.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

enum class TweenKind : std::uint8_t { Value, Sequence, Callback };

// Where a value tween reads and writes. Transform channels avoid a std::function per tween.
enum class TweenChannel : std::uint8_t { Generic, Position, LocalPosition, Euler, LocalEuler, LocalScale };

template <class T> struct TweenAccess {
    std::function<T()> get;
    std::function<void(T)> set;
};
using GenericAccess = std::variant<std::monostate, TweenAccess<float>, TweenAccess<Vec2>, TweenAccess<Vec3>,
                                   TweenAccess<Color>>;

struct SequenceChild {
    std::uint32_t index;
    double start;  // seconds from the start of the sequence (the child's delay included)
    double length; // all loops of the child
};

struct TweenData {
    // What every step reads comes first, so a step touches few cache lines per tween.
    std::uint32_t generation = 0; // 0: free slot
    TweenKind kind = TweenKind::Value;
    TweenChannel channel = TweenChannel::Generic;
    std::uint8_t dims = 1;
    std::int8_t axis = -1; // a float tween on one axis of a transform channel
    bool nested = false;   // driven by its parent sequence
    bool started = false;  // start value read (value tweens) / first played (sequences)
    bool paused = false;
    bool relative = false;
    bool independent = false;
    bool decorative = false;
    bool punch = false;
    bool rotation = false;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float duration = 0;
    float delayLeft = 0;
    RotateMode rotate = RotateMode::FastBeyond360; // Fast only for rotations asked so
    double position = 0;                           // seconds played after the delay, all loops
    long long bornFrame = 0;
    Transform* transform = nullptr;
    TweenValue start, change;
    std::vector<SequenceChild> children;
    // The world's destroy count and the system's link count when its owners (and its children's)
    // were last found alive; while both stay, they still are.
    std::uint64_t aliveMarks = ~0ull, aliveLinks = ~0ull;
    TweenLink link;
    EaseCurve customEase;
    std::function<void()> onUpdate, onComplete;
    // Read when the tween is made, started or looked up.
    int vibrato = 10;
    float elasticity = 1;
    float delay = 0;
    double heldBack = 0;           // decorative: seconds not yet played, waiting for the decorative rate
    float decorativeSteps = 0;     // decorative: at most this many steps a second (0: every decorative tick)
    long long decorativeSlot = -1; // the decorative tick / its ticks per step when it last stepped
    std::uint32_t parent = 0;
    TweenValue endInput;
    const void* target = nullptr;
    int id = 0;
    GenericAccess access;
    std::function<void()> callback;
    double lastStart = 0; // where Join puts its tween
};

class TweenSystemImpl {
public:
    std::uint32_t Create(TweenKind kind);
    TweenData* Get(std::uint32_t index, std::uint32_t generation);
    TweenData& At(std::uint32_t index) { return slots_[index]; }
    Tween Handle(std::uint32_t index) { return Tween(index, slots_[index].generation); }

    // Chunked slot storage with stable addresses.
    class Slots {
    public:
        static constexpr std::uint32_t kChunk = 1024;
        TweenData& operator[](std::uint32_t i) { return chunks_[i / kChunk][i % kChunk]; }
        const TweenData& operator[](std::uint32_t i) const { return chunks_[i / kChunk][i % kChunk]; }
        std::uint32_t size() const { return size_; }
        std::uint32_t Grow() {
            if (size_ % kChunk == 0) chunks_.push_back(std::make_unique<TweenData[]>(kChunk));
            return size_++;
        }

    private:
        std::vector<std::unique_ptr<TweenData[]>> chunks_;
        std::uint32_t size_ = 0;
    };

    void Step(float deltaTime, float unscaledDeltaTime);
    void Kill(std::uint32_t index, bool complete);
    // Makes `child` part of `sequence` at `at` seconds; false (logged) when it cannot be.
    bool AddChild(std::uint32_t sequence, std::uint32_t child, double at, bool prepend);
    void AddCallback(std::uint32_t sequence, std::function<void()> callback, double at);

    int Kill(const std::function<bool(const TweenData&)>& match, bool complete);
    bool Any(const std::function<bool(const TweenData&)>& match);
    int activeCount() const { return liveTopLevel_; }
    // A link was set or a child added: owners found alive before must be looked at again.
    void LinksChanged() { ++linkChanges_; }
    // Unscaled seconds until a step would move something: 0 while a tween that is not a decoration
    // plays, the next decorations' step while only they play, infinity with none.
    double SecondsUntilDue() const;
    float decorativeRate = 0; // Tweens::SetDecorativeRate

private:
    struct Entry {
        std::uint32_t index, generation;
    };
    // Owner of it and of every child alive; `byDestroyOnly` cleared when one of them can end otherwise.
    bool Alive(std::uint32_t index, bool& byDestroyOnly) const;
    bool Matches(std::uint32_t index, const std::function<bool(const TweenData&)>& match);
    void Advance(std::uint32_t index, double seconds); // top-level tween by a step
    void CompleteNow(std::uint32_t index);             // OnComplete and free, at its end already
    void Free(std::uint32_t index);                    // dead at once; slot reused after the step
    void Release(std::uint32_t index);
    void ReleasePending();
    // Renders a value tween at `local` seconds over its loops (reads its start first if needed).
    void Evaluate(TweenData& d, double local);
    void Startup(TweenData& d);
    TweenValue Read(const TweenData& d) const;
    void Write(TweenData& d, const TweenValue& v);
    // Moves a sequence's playhead between two times over all its loops; false if it was killed.
    bool MoveSequence(std::uint32_t index, double from, double to, bool inclusive);
    // One loop of a sequence, loop-local seconds, either direction; false if the sequence was killed.
    bool PlayLoop(std::uint32_t index, double from, double to, bool inclusive);
    // Puts every reached child at loop-local `at` without callbacks (rewinding restarts).
    void Pose(std::uint32_t index, double at);
    bool RenderChild(std::uint32_t sequence, const SequenceChild& c, double from, double to, bool inclusive);
    // Runs a callback of the tween if it has one (most have none: checked here, without a call).
    void Fire(std::uint32_t index, std::function<void()> TweenData::*which) {
        if (slots_[index].*which) FireSet(index, which);
    }
    void FireSet(std::uint32_t index, std::function<void()> TweenData::*which);

    Slots slots_;
    std::vector<std::uint32_t> free_;
    std::vector<Entry> active_; // top-level tweens in creation order
    int liveTopLevel_ = 0;
    std::vector<std::uint32_t> pending_; // freed while stepping, released when the step ends
    int depth_ = 0;                      // inside Step or a Complete
    // Ticks of the shared decorative clock a decoration waits between steps (1: every tick).
    long long TicksPerStep(const TweenData& d) const;
    double decorativeClock_ = 0;   // unscaled seconds since decorations last moved
    long long decorativeTick_ = 0; // decorative periods gone by while decorations played
    std::uint64_t linkChanges_ = 0;
};

TweenSystemImpl& Tweening(); // the engine's tween system

} // namespace eng
