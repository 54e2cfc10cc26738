// Tween handles, sequence building and the Tweens entry points.
#include <cmath>
#include <limits>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "tween_system.h"

namespace eng {
namespace {
// Returns null for a handle that names no tween, for one whose tween is gone, and when there is no
// engine. The engine test must come before Tweening() is used.
TweenData* Lookup(std::uint32_t index, std::uint32_t generation) {
    if (generation == 0 || !Engine::Exists()) return nullptr;
    return Tweening().Get(index, generation);
}

// The common body of the Tweens::To overloads. The end value travels as four numbers, and dims
// says how many of them count: 1 for a float, 4 for a colour. Without a getter or a setter nothing
// is created and an empty handle comes back.
template <class T>
Tween MakeGeneric(std::function<T()> getter, std::function<void(T)> setter, TweenValue end, int dims,
                  float duration, TweenLink link) {
    if (!getter || !setter) {
        Log::Error("tween", "a tween needs both a getter and a setter");
        return {};
    }
    TweenSystemImpl& sys = Tweening();
    std::uint32_t index = sys.Create(TweenKind::Value);
    TweenData& d = sys.At(index);
    d.access = TweenAccess<T>{std::move(getter), std::move(setter)};
    d.dims = static_cast<std::uint8_t>(dims);
    d.endInput = end;
    d.duration = std::max(0.0f, duration);
    d.link = std::move(link);
    return sys.Handle(index);
}
} // namespace

// Declares d for the method, or leaves at once with the given value when the tween is gone.
// Setters on a finished tween therefore do nothing and the call chain goes on.
#define TWEEN_DATA_OR_RETURN(...)                                                                            \
    TweenData* d = Lookup(index_, generation_);                                                              \
    if (!d) return __VA_ARGS__

Tween& Tween::SetEase(Ease ease) {
    TWEEN_DATA_OR_RETURN(*this);
    d->ease = ease;
    // Drops a curve set earlier, so the later call decides.
    d->customEase = nullptr;
    return *this;
}
Tween& Tween::SetEase(EaseCurve curve) {
    TWEEN_DATA_OR_RETURN(*this);
    d->customEase = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    TWEEN_DATA_OR_RETURN(*this);
    // Once the tween has started, moved or joined a sequence, its timing is in use, so a new delay
    // is refused and the old one stays.
    if (d->nested || d->started || d->position > 0) {
        Log::Error("tween", "set the delay before the tween starts or joins a sequence");
        return *this;
    }
    d->delay = std::max(0.0f, seconds);
    d->delayLeft = d->delay;
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    TWEEN_DATA_OR_RETURN(*this);
    if (d->nested) {
        Log::Error("tween", "set the loops of a tween before it joins a sequence");
        return *this;
    }
    // A negative count means endless and is stored as -1; 0 becomes 1. So -5 gives -1, and 3 stays
    // 3.
    d->loops = count < 0 ? -1 : std::max(1, count);
    d->loopType = type;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    TWEEN_DATA_OR_RETURN(*this);
    d->relative = relative;
    return *this;
}
Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    TWEEN_DATA_OR_RETURN(*this);
    d->independent = independentOfTimeScale;
    return *this;
}
Tween& Tween::SetDecorative(bool decorative, float stepsPerSecond) {
    TWEEN_DATA_OR_RETURN(*this);
    d->decorative = decorative;
    // Zero and negative rates, and NaN as well, are stored as 0.
    d->decorativeSteps = stepsPerSecond > 0 ? stepsPerSecond : 0;
    return *this;
}
// Overwrites the ease, delay, loops, relative and update settings together. In a sequence the
// delay and loops are refused with a log line, while the others still take effect.
Tween& Tween::Set(const TweenSettings& s) {
    SetEase(s.ease).SetDelay(s.delay).SetLoops(s.loops, s.loopType);
    return SetRelative(s.relative).SetUpdate(s.independentUpdate);
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    TWEEN_DATA_OR_RETURN(*this);
    d->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    TWEEN_DATA_OR_RETURN(*this);
    d->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    TWEEN_DATA_OR_RETURN(*this);
    // Kept as a bare address for Tweens::Kill and IsTweening to compare; nothing here reads
    // through it.
    d->target = target;
    return *this;
}
Tween& Tween::SetId(int id) {
    TWEEN_DATA_OR_RETURN(*this);
    d->id = id;
    return *this;
}
Tween& Tween::SetLink(TweenLink link) {
    TWEEN_DATA_OR_RETURN(*this);
    d->link = std::move(link);
    Tweening().LinksChanged();
    return *this;
}

// The lookup is made only for its check: the system's Kill takes a bare index, which alone cannot
// tell this tween from another one in the same slot.
void Tween::Kill(bool complete) {
    TWEEN_DATA_OR_RETURN();
    (void)d;
    Tweening().Kill(index_, complete);
}
void Tween::Complete() {
    Kill(true);
}
void Tween::Pause() {
    TWEEN_DATA_OR_RETURN();
    d->paused = true;
}
void Tween::Play() {
    TWEEN_DATA_OR_RETURN();
    d->paused = false;
}

bool Tween::IsActive() const {
    return Lookup(index_, generation_) != nullptr;
}
bool Tween::IsPlaying() const {
    TWEEN_DATA_OR_RETURN(false);
    return !d->paused;
}
// Leaves out the delay. A 2 second tween with 3 loops gives 2, or 6 with loops included; an
// endless one gives infinity.
float Tween::Duration(bool includeLoops) const {
    TWEEN_DATA_OR_RETURN(0.0f);
    if (!includeLoops) return d->duration;
    return d->loops < 0 ? std::numeric_limits<float>::infinity() : d->duration * d->loops;
}
float Tween::Elapsed() const {
    TWEEN_DATA_OR_RETURN(0.0f);
    return static_cast<float>(d->position);
}
int Tween::CompletedLoops() const {
    TWEEN_DATA_OR_RETURN(0);
    // A tween without length would divide by zero below, so it reports 0.
    if (d->duration <= 0) return 0;
    // The small addition makes up for rounding: with a duration of 0.5, a position of 1.4999999
    // gives 2.9999998, which still counts as 3 loops.
    int done = static_cast<int>(std::floor(d->position / d->duration + 1e-6));
    return d->loops < 0 ? done : std::min(done, d->loops);
}
const void* Tween::target() const {
    TWEEN_DATA_OR_RETURN(nullptr);
    return d->target;
}

namespace {
// The sequence and the tween to add, both alive; logs otherwise.
bool CanAdd(std::uint32_t seqIndex, std::uint32_t seqGen, TweenData*& seq) {
    // Only the sequence is looked up here; callers that add a tween look that one up themselves.
    seq = Lookup(seqIndex, seqGen);
    return seq != nullptr;
}
} // namespace

// Starts the tween at the sequence's present end, so at 2 when the duration is 2. If either handle
// is dead, the sequence stays as it is.
Sequence& Sequence::Append(Tween tween) {
    TweenData* s;
    if (!CanAdd(index_, generation_, s) || !Lookup(tween.index_, tween.generation_)) return *this;
    Tweening().AddChild(index_, tween.index_, s->duration, false);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    TweenData* s;
    if (!CanAdd(index_, generation_, s) || s->started) return *this;
    // A gap counts as the latest step: after a 1 second interval on a duration of 2, Join starts
    // at 2, with the gap, and Append at 3. Intervals are ignored once the sequence has started.
    s->lastStart = s->duration;
    s->duration += std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenData* s;
    if (!CanAdd(index_, generation_, s)) return *this;
    Tweening().AddCallback(index_, std::move(callback), s->duration);
    return *this;
}
// Starts the tween at lastStart, so it runs beside the latest step and not after it.
Sequence& Sequence::Join(Tween tween) {
    TweenData* s;
    if (!CanAdd(index_, generation_, s) || !Lookup(tween.index_, tween.generation_)) return *this;
    Tweening().AddChild(index_, tween.index_, s->lastStart, false);
    return *this;
}
Sequence& Sequence::Insert(float atPosition, Tween tween) {
    TweenData* s;
    if (!CanAdd(index_, generation_, s) || !Lookup(tween.index_, tween.generation_)) return *this;
    // The place is counted from the start of the sequence, whatever was added before; negative
    // places become 0.
    Tweening().AddChild(index_, tween.index_, std::max(0.0f, atPosition), false);
    return *this;
}
Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (!Lookup(index_, generation_)) return *this;
    Tweening().AddCallback(index_, std::move(callback), std::max(0.0f, atPosition));
    return *this;
}
Sequence& Sequence::Prepend(Tween tween) {
    TweenData* s;
    if (!CanAdd(index_, generation_, s) || !Lookup(tween.index_, tween.generation_)) return *this;
    // Among the calls here, this one alone passes true as the last argument, with 0 as the place.
    Tweening().AddChild(index_, tween.index_, 0, true);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    TweenData* s;
    if (!CanAdd(index_, generation_, s) || s->started) return *this;
    seconds = std::max(0.0f, seconds);
    // Children move by the same amount, so their distances stay: starts 0 and 1 with a duration of
    // 2 become 0.5 and 1.5 with 2.5 after a 0.5 second interval.
    for (SequenceChild& c : s->children)
        c.start += seconds;
    s->duration += seconds;
    return *this;
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration, TweenLink link) {
    // Components beyond the value's own are filled with 0.
    return MakeGeneric<float>(std::move(getter), std::move(setter), {{endValue, 0, 0, 0}}, 1, duration,
                              std::move(link));
}
Tween Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
                 float duration, TweenLink link) {
    return MakeGeneric<Vec2>(std::move(getter), std::move(setter), {{endValue.x, endValue.y, 0, 0}}, 2,
                             duration, std::move(link));
}
Tween Tweens::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                 float duration, TweenLink link) {
    return MakeGeneric<Vec3>(std::move(getter), std::move(setter), {{endValue.x, endValue.y, endValue.z, 0}},
                             3, duration, std::move(link));
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                 float duration, TweenLink link) {
    return MakeGeneric<Color>(std::move(getter), std::move(setter),
                              {{endValue.r, endValue.g, endValue.b, endValue.a}}, 4, duration,
                              std::move(link));
}

// Starts without children; the Append, Join and Insert calls fill it through the returned handle.
Sequence Tweens::NewSequence(TweenLink link) {
    TweenSystemImpl& sys = Tweening();
    std::uint32_t index = sys.Create(TweenKind::Sequence);
    sys.At(index).link = std::move(link);
    return Sequence(sys.Handle(index));
}

int Tweens::Kill(const void* target, bool complete) {
    // A null target would match each tween whose target is null, so it is turned away and 0
    // returned.
    if (!target || !Engine::Exists()) return 0;
    return Tweening().Kill([target](const TweenData& d) { return d.target == target; }, complete);
}
int Tweens::KillById(int id, bool complete) {
    if (!Engine::Exists()) return 0;
    return Tweening().Kill([id](const TweenData& d) { return d.id == id; }, complete);
}
void Tweens::KillAll(bool complete) {
    if (Engine::Exists()) Tweening().Kill([](const TweenData&) { return true; }, complete);
}
bool Tweens::IsTweening(const void* target) {
    // Null is refused here for the same reason as in Kill.
    if (!target || !Engine::Exists()) return false;
    return Tweening().Any([target](const TweenData& d) { return d.target == target; });
}
int Tweens::ActiveCount() {
    return Engine::Exists() ? Tweening().activeCount() : 0;
}

void Tweens::SetDecorativeRate(float perSecond) {
    // Zero and negative rates, and NaN, become 0. Without an engine the call has no effect and the
    // rate is not remembered.
    if (Engine::Exists()) Tweening().decorativeRate = perSecond > 0 ? perSecond : 0;
}

} // namespace eng
