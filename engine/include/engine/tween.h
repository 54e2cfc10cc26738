#pragma once
// Tweens: values animated over time with eases, loops, sequences and callbacks.
//
//   eng::DOScale(objGroup, 1.1f, 0.1f).SetEase(eng::Ease::OutQuad);
//   eng::Sequence s = eng::Tweens::NewSequence();
//   s.Insert(0, eng::DOLocalMove(t, {0, 0, 0}, 0.3f)).InsertCallback(0.1f, [] { PlayWind(); });
//   s.OnComplete([this] { Landed(); });
//
// Timing contract:
// - Time advances only by the frame loop's tween step (Engine::Frame, step 7), by the frame's scaled
//   delta, or by the unscaled delta for tweens with SetUpdate(true). Time scale 0 freezes the others.
// - A tween created during a frame first advances in the NEXT frame's tween step: a 0.3 s tween created
//   at game time T completes in the first frame whose game time is >= T + 0.3.
// - The start value is read when the tween first advances past its delay (for a tween in a sequence:
//   when the sequence reaches its insertion time), so earlier tweens of the same frame are seen.
// - The delay counts once, before the first loop.
// - Callbacks (OnUpdate, OnComplete, sequence callbacks) run inside the tween step of the frame that
//   reaches them. They may create, kill or complete tweens: new tweens wait for the next frame, killed
//   ones stop at once.
// - A tween bound to an owner (TweenLink) whose owner is destroyed ends silently: no callbacks.
// - Default ease when none is set: OutQuad (sequences: Linear, so insertion times stay exact).
//
// Handles are weak: once a tween has finished or been killed, its handle reads as inactive and every
// call on it does nothing.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math.h"
#include "engine/owner_link.h"
#include "engine/ref.h"

namespace eng {

class GameObject;
class Component;
class Transform;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InSine,
    OutSine,
    InOutSine,
    OutElastic,
};

// A custom ease: maps progress 0..1 to eased progress (0 -> 0 and 1 -> 1 expected).
using EaseCurve = std::function<float(float)>;

// Eased progress for t in 0..1 (clamped); exactly 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);

enum class LoopType {
    Restart,    // every loop starts again from the start value
    Yoyo,       // odd loops play backwards
    Incremental // every loop continues from where the last ended (adds the change again)
};

enum class RotateMode {
    Fast,          // shortest route to the end angle (at most 180 degrees per axis)
    FastBeyond360, // turns exactly by end - start, full turns included (a wheel's 5 x 360 + angle)
    LocalAxisAdd   // the end value is a turn added to the current angles
};

// Ends a tween silently once its owner is gone. Empty: the tween lives until it finishes or is killed.
using TweenLink = OwnerLink;

// Options that are often set together; every field has the default a new tween has.
struct TweenSettings {
    Ease ease = Ease::OutQuad;
    float delay = 0; // seconds before the first loop
    int loops = 1;   // -1: forever
    LoopType loopType = LoopType::Restart;
    bool relative = false;          // end value is an offset from the start value
    bool independentUpdate = false; // runs on unscaled time
};

// Weak handle to a running tween or sequence. Cheap to copy; safe to use after the tween is gone.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseCurve curve);
    // Seconds to wait before the first loop (in a sequence: shifts the tween's start within it).
    Tween& SetDelay(float seconds);
    // count: loops in all (1 = play once, -1 = forever; a tween inside a sequence cannot loop forever).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is taken as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // true: advances by unscaled time, ignoring the time scale (sequences pass this to nothing inside).
    Tween& SetUpdate(bool independentOfTimeScale);
    // A decoration nothing waits on (a breathing button, a bobbing hand, a turning glow): played at
    // Tweens::SetDecorativeRate when one is set, each step catching up what the frames between held
    // back. Top-level tweens and sequences only. stepsPerSecond > 0: a slow decoration (one whose
    // pixels change less often than the rate) steps at most that often, on every k-th of the shared
    // steps, so a window draws no frame in which it would not have moved a pixel.
    Tween& SetDecorative(bool decorative = true, float stepsPerSecond = 0);
    Tween& Set(const TweenSettings& settings);
    // Runs after every step that moved the tween.
    Tween& OnUpdate(std::function<void()> callback);
    // Runs once when the tween reaches its end (not when killed, nor when its owner is gone).
    Tween& OnComplete(std::function<void()> callback);
    // What Tweens::Kill / IsTweening find the tween by (shortcuts set their transform).
    Tween& SetTarget(const void* target);
    // Free-form id for Tweens::KillById.
    Tween& SetId(int id);
    // Ends the tween silently once the owner is gone.
    Tween& SetLink(TweenLink link);

    // Stops at once without completing (no callback); complete = true is Complete().
    void Kill(bool complete = false);
    // Jumps to the end at once and runs the completion callback (forever loops end after this loop).
    void Complete();
    void Pause();
    void Play();

    // Not yet finished nor killed (a tween inside a live sequence is active).
    bool IsActive() const;
    // Active and not paused (also true while its delay runs).
    bool IsPlaying() const;
    // Seconds of one loop, or of all loops (infinity for forever); delay not included.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay ended, over all loops so far.
    float Elapsed() const;
    // Loops completed so far.
    int CompletedLoops() const;
    const void* target() const;

    bool operator==(const Tween& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    explicit operator bool() const { return IsActive(); }

protected:
    friend class TweenSystemImpl;
    friend class Sequence;
    Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0; // 0: never pointed at a tween
};

// A timeline of tweens and callbacks; itself a tween (loops, ease, callbacks, kill). Build it in the
// frame it is created; the tweens put into it are then driven by the sequence only.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline so far.
    Sequence& Append(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // At the same start as the last appended, joined or prepended tween.
    Sequence& Join(Tween tween);
    // At `atPosition` seconds from the start of the sequence.
    Sequence& Insert(float atPosition, Tween tween);
    // Runs once each time the playhead crosses `atPosition` (in time order, also within a large step).
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);
    // At the start, moving everything already there later by the tween's length.
    Sequence& Prepend(Tween tween);
    Sequence& PrependInterval(float seconds);

private:
    friend class TweenSystem;
    friend struct Tweens;
    using Tween::Tween;
    explicit Sequence(Tween t) : Tween(t) {}
};

// Creating tweens and finding them again.
struct Tweens {
    // Animates what `getter` reads towards `endValue` through `setter` over `duration` seconds.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration, TweenLink link = {});
    static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
                    float duration, TweenLink link = {});
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                    float duration, TweenLink link = {});
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                    float duration, TweenLink link = {});
    // An empty sequence (Linear ease unless set).
    static Sequence NewSequence(TweenLink link = {});

    // Stops every tween whose target is `target`, and every sequence holding one (whole sequence).
    // Returns how many top-level tweens were stopped.
    static int Kill(const void* target, bool complete = false);
    static int KillById(int id, bool complete = false);
    static void KillAll(bool complete = false);
    // A live tween (or a sequence holding one) has this target.
    static bool IsTweening(const void* target);
    // Live top-level tweens and sequences (tweens inside sequences are not counted).
    static int ActiveCount();
    // Steps per second of decorative tweens (0, the default: every frame). A window sets a lower
    // rate: each frame a decoration moves is a frame drawn and shown again.
    static void SetDecorativeRate(float perSecond);
};

// Transform shortcuts: bound to the transform's object, target = the transform.
Tween DOMove(Transform* t, Vec3 endWorld, float duration);
Tween DOMoveX(Transform* t, float endWorldX, float duration);
Tween DOMoveY(Transform* t, float endWorldY, float duration);
Tween DOLocalMove(Transform* t, Vec3 endLocal, float duration);
Tween DOLocalMoveX(Transform* t, float endLocalX, float duration);
Tween DOLocalMoveY(Transform* t, float endLocalY, float duration);
// Euler degrees; see RotateMode.
Tween DORotate(Transform* t, Vec3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vec3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
// Local scale.
Tween DOScale(Transform* t, Vec3 endScale, float duration);
Tween DOScale(Transform* t, float endScale, float duration);
// Punches oscillate around the start value and end exactly on it, the swings shrinking to nothing.
// vibrato: swings per second (at least one in all); elasticity 0..1: how far a swing goes back past the
// start (1 = as far as forwards, 0 = never). Relative has no meaning for a punch.
Tween DOPunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform* t, Vec3 punchDegrees, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween DOPunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

class TweenSystemImpl;

// Owned by the Engine (Engine::tweens()); one per engine.
class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Advances every running tween; called once per frame by the frame loop (seconds).
    void Step(float deltaTime, float unscaledDeltaTime);

    TweenSystemImpl& impl() { return *impl_; }

private:
    std::unique_ptr<TweenSystemImpl> impl_;
};

} // namespace eng
