#include "tween_system.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/motion.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "world.h"

namespace eng {
namespace {
// Generations are unique over the whole run, so a handle kept from an earlier Engine never matches.
std::atomic<std::uint32_t> g_generation{0};
std::uint32_t NextGeneration() {
    std::uint32_t g = g_generation.fetch_add(1, std::memory_order_relaxed) + 1;
    return g != 0 ? g : g_generation.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Absorbs float rounding of frame steps, so a 0.1 s mark is reached on the frame that shows 0.1 s.
constexpr double kEps = 1e-6;

double FullLength(const TweenData& d) {
    return d.loops < 0 ? std::numeric_limits<double>::infinity() : double(d.duration) * d.loops;
}

// Offset of a punch at eased progress e: decaying swings, back-swings scaled by the elasticity.
float PunchCurve(const TweenData& d, float e) {
    if (e >= 1 || e <= 0) return 0;
    float halfWaves = std::max(1.0f, float(d.vibrato) * d.duration);
    float f = std::sin(e * kPi * halfWaves) * (1 - e);
    if (f < 0) f *= Mathf::Clamp01(d.elasticity);
    return f;
}

Vec3 ReadChannel(const Transform* t, TweenChannel channel) {
    switch (channel) {
    case TweenChannel::Position:
        return t->position();
    case TweenChannel::LocalPosition:
        return t->localPosition();
    case TweenChannel::Euler:
        return t->eulerAngles();
    case TweenChannel::LocalEuler:
        return t->localEulerAngles();
    case TweenChannel::LocalScale:
        return t->localScale();
    case TweenChannel::Generic:
        break;
    }
    return {};
}

void WriteChannel(Transform* t, TweenChannel channel, Vec3 v) {
    switch (channel) {
    case TweenChannel::Position:
        t->SetPosition(v);
        break;
    case TweenChannel::LocalPosition:
        t->SetLocalPosition(v);
        break;
    case TweenChannel::Euler:
        t->SetEulerAngles(v);
        break;
    case TweenChannel::LocalEuler:
        t->SetLocalEulerAngles(v);
        break;
    case TweenChannel::LocalScale:
        t->SetLocalScale(v);
        break;
    case TweenChannel::Generic:
        break;
    }
}

float& Axis(Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
} // namespace

TweenSystemImpl& Tweening() {
    return Engine::Get().tweens().impl();
}

TweenSystem::TweenSystem() : impl_(std::make_unique<TweenSystemImpl>()) {}
TweenSystem::~TweenSystem() = default;
void TweenSystem::Step(float deltaTime, float unscaledDeltaTime) {
    impl_->Step(deltaTime, unscaledDeltaTime);
}

std::uint32_t TweenSystemImpl::Create(TweenKind kind) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = slots_.Grow();
    }
    TweenData& d = slots_[index];
    d.generation = NextGeneration();
    d.kind = kind;
    d.bornFrame = Time::frameCount();
    if (kind == TweenKind::Sequence) d.ease = Ease::Linear;
    active_.push_back({index, d.generation});
    ++liveTopLevel_;
    return index;
}

TweenData* TweenSystemImpl::Get(std::uint32_t index, std::uint32_t generation) {
    if (generation == 0 || index >= slots_.size()) return nullptr;
    TweenData& d = slots_[index];
    return d.generation == generation ? &d : nullptr;
}

bool TweenSystemImpl::Alive(std::uint32_t index, bool& byDestroyOnly) const {
    const TweenData& d = slots_[index];
    if (!d.link.Alive()) return false;
    byDestroyOnly = byDestroyOnly && d.link.EndsOnlyByDestroy();
    for (const SequenceChild& c : d.children)
        if (!Alive(c.index, byDestroyOnly)) return false;
    return true;
}

void TweenSystemImpl::Step(float deltaTime, float unscaledDeltaTime) {
    ++depth_;
    const long long frame = Time::frameCount();
    const World& world = Engine::Get().world();
    const std::size_t n = active_.size(); // tweens created by callbacks wait for the next frame
    // Decorations all move on the same frames, so together they cost no more shown frames than one.
    // Three quarters of the period, so a frame a little short of it does not hold them back again.
    const bool stillDecorations = Motion::Reduced();
    bool decorationsDue = true;
    if (decorativeRate > 0) {
        decorativeClock_ += unscaledDeltaTime;
        decorationsDue = decorativeClock_ >= 0.75 / decorativeRate;
        if (decorationsDue) {
            // A window that slept through several periods (nothing due) counts them all.
            decorativeTick_ += std::max(1LL, std::llround(decorativeClock_ * decorativeRate));
            decorativeClock_ = 0;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Entry e = active_[i];
        TweenData* d = Get(e.index, e.generation);
        if (!d || d->nested || d->paused || d->bornFrame == frame) continue;
        // Read afresh for each tween: an earlier tween's callback may have destroyed something.
        const std::uint64_t marks = world.destroyMarks();
        if (d->aliveMarks != marks || d->aliveLinks != linkChanges_) {
            bool byDestroyOnly = true;
            if (!Alive(e.index, byDestroyOnly)) {
                Free(e.index); // owner gone: ends silently
                continue;
            }
            if (byDestroyOnly) {
                d->aliveMarks = marks;
                d->aliveLinks = linkChanges_;
            }
        }
        if (d->decorative && stillDecorations) {
            // "Reduce motion": an endless decoration stands where it is; one with an end (a shake, a
            // punch) is at its end at once, so none is left waiting for ever.
            if (d->loops >= 0) Kill(e.index, true);
            continue;
        }
        double step = d->independent ? unscaledDeltaTime : deltaTime;
        if (d->decorative && decorativeRate > 0) {
            // Played at the lower rate: what the frames in between would show is held back.
            d->heldBack += step;
            if (!decorationsDue) continue;
            // A slow one steps on every k-th tick only, still on the shared frames.
            const long long slot = decorativeTick_ / TicksPerStep(*d);
            if (slot == d->decorativeSlot) continue;
            d->decorativeSlot = slot;
            step = d->heldBack;
            d->heldBack = 0;
        }
        if (step > 0) Advance(e.index, step);
    }
    std::size_t kept = 0;
    for (const Entry& e : active_) {
        TweenData* d = Get(e.index, e.generation);
        if (d && !d->nested) active_[kept++] = e;
    }
    active_.resize(kept);
    if (--depth_ == 0) ReleasePending();
}

long long TweenSystemImpl::TicksPerStep(const TweenData& d) const {
    if (d.decorativeSteps <= 0 || d.decorativeSteps >= decorativeRate) return 1;
    return std::max(1LL, std::llround(decorativeRate / d.decorativeSteps));
}

void TweenSystemImpl::Advance(std::uint32_t index, double seconds) {
    TweenData& d = slots_[index];
    const std::uint32_t generation = d.generation;
    if (d.delayLeft > 0) {
        d.delayLeft -= static_cast<float>(seconds);
        if (d.delayLeft > 0) return;
        seconds = -d.delayLeft;
        d.delayLeft = 0;
    }
    const double full = FullLength(d);
    const double prev = d.position;
    double next = prev + seconds;
    const bool done = next >= full - kEps;
    if (done) next = full;
    if (d.kind == TweenKind::Value) {
        Evaluate(d, next);
    } else {
        bool inclusive = !d.started;
        d.started = true;
        if (!MoveSequence(index, prev, next, inclusive)) return;
    }
    d.position = next;
    Fire(index, &TweenData::onUpdate);
    if (d.generation != generation) return;
    if (done) CompleteNow(index);
}

void TweenSystemImpl::CompleteNow(std::uint32_t index) {
    std::function<void()> callback = std::move(slots_[index].onComplete);
    Free(index); // the handle reads as finished inside its own completion callback
    if (callback) callback();
}

void TweenSystemImpl::Kill(std::uint32_t index, bool complete) {
    TweenData& d = slots_[index];
    if (d.nested) {
        Log::Error("tween", "a tween inside a sequence is controlled by the sequence; kill the sequence");
        return;
    }
    if (!complete) {
        Free(index);
        return;
    }
    ++depth_;
    const std::uint32_t generation = d.generation;
    double end = FullLength(d);
    if (d.loops < 0) end = d.duration > 0 ? (std::floor(d.position / d.duration) + 1) * d.duration : 0;
    d.delayLeft = 0;
    bool alive = true;
    if (d.kind == TweenKind::Value) {
        Evaluate(d, end);
    } else {
        bool inclusive = !d.started;
        d.started = true;
        alive = MoveSequence(index, d.position, end, inclusive);
    }
    if (alive && d.generation == generation) {
        d.position = end;
        CompleteNow(index);
    }
    if (--depth_ == 0) ReleasePending();
}

void TweenSystemImpl::Free(std::uint32_t index) {
    TweenData& d = slots_[index];
    if (d.generation == 0) return;
    if (!d.nested) --liveTopLevel_;
    d.generation = 0;
    for (const SequenceChild& c : d.children)
        Free(c.index);
    // Released later while stepping: a callback or setter of this tween may still be on the stack.
    if (depth_ > 0)
        pending_.push_back(index);
    else
        Release(index);
}

void TweenSystemImpl::Release(std::uint32_t index) {
    TweenData& d = slots_[index];
    // The slot is reused soon (last freed, first reused): its list of children keeps its room.
    std::vector<SequenceChild> children = std::move(d.children);
    children.clear();
    d = TweenData{};
    d.children = std::move(children);
    free_.push_back(index);
}

void TweenSystemImpl::ReleasePending() {
    for (std::uint32_t index : pending_)
        Release(index);
    pending_.clear();
}

void TweenSystemImpl::FireSet(std::uint32_t index, std::function<void()> TweenData::*which) {
    TweenData& d = slots_[index];
    // Moved out while it runs, so the callback may replace itself or kill its tween safely.
    std::function<void()> fn = std::move(d.*which);
    d.*which = nullptr;
    const std::uint32_t generation = d.generation;
    fn();
    if (d.generation == generation && !(d.*which)) d.*which = std::move(fn);
}

void TweenSystemImpl::Startup(TweenData& d) {
    d.started = true;
    d.start = Read(d);
    for (int i = 0; i < d.dims; ++i) {
        float s = d.start.v[i], e = d.endInput.v[i];
        if (d.punch || d.relative || (d.rotation && d.rotate == RotateMode::LocalAxisAdd))
            d.change.v[i] = e;
        else if (d.rotation && d.rotate == RotateMode::Fast)
            d.change.v[i] = Mathf::DeltaAngle(s, e);
        else
            d.change.v[i] = e - s;
    }
}

void TweenSystemImpl::Evaluate(TweenData& d, double local) {
    if (!d.started) Startup(d);
    double loop = 0;
    float p = 1;
    if (d.loops == 1 && !std::signbit(local) && local < d.duration) {
        // One loop, inside it (most tweens): the loop is 0, with no floor to take.
        p = static_cast<float>(local / d.duration);
    } else if (d.duration > 0) {
        loop = std::floor(local / d.duration);
        if (d.loops >= 0 && loop >= d.loops)
            loop = d.loops - 1;
        else
            p = static_cast<float>((local - loop * d.duration) / d.duration);
    } else if (d.loops > 0) {
        loop = d.loops - 1;
    }
    if (d.loopType == LoopType::Yoyo && (static_cast<long long>(loop) & 1)) p = 1 - p;
    const float e = d.customEase ? d.customEase(p) : EaseValue(d.ease, p);
    TweenValue v;
    if (d.punch) {
        const float f = PunchCurve(d, e);
        for (int i = 0; i < d.dims; ++i)
            v.v[i] = d.start.v[i] + d.change.v[i] * f;
    } else {
        const float base = d.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
        for (int i = 0; i < d.dims; ++i)
            v.v[i] = d.start.v[i] + d.change.v[i] * (base + e);
    }
    Write(d, v);
}

TweenValue TweenSystemImpl::Read(const TweenData& d) const {
    TweenValue out;
    if (d.channel != TweenChannel::Generic) {
        Vec3 v = ReadChannel(d.transform, d.channel);
        if (d.axis >= 0) {
            out.v[0] = Axis(v, d.axis);
        } else {
            out.v[0] = v.x;
            out.v[1] = v.y;
            out.v[2] = v.z;
        }
        return out;
    }
    if (auto* a = std::get_if<TweenAccess<float>>(&d.access)) {
        out.v[0] = a->get();
    } else if (auto* a2 = std::get_if<TweenAccess<Vec2>>(&d.access)) {
        Vec2 v = a2->get();
        out = {{v.x, v.y, 0, 0}};
    } else if (auto* a3 = std::get_if<TweenAccess<Vec3>>(&d.access)) {
        Vec3 v = a3->get();
        out = {{v.x, v.y, v.z, 0}};
    } else if (auto* ac = std::get_if<TweenAccess<Color>>(&d.access)) {
        Color c = ac->get();
        out = {{c.r, c.g, c.b, c.a}};
    }
    return out;
}

void TweenSystemImpl::Write(TweenData& d, const TweenValue& v) {
    if (d.channel != TweenChannel::Generic) {
        Vec3 value{v.v[0], v.v[1], v.v[2]};
        if (d.axis >= 0) {
            value = ReadChannel(d.transform, d.channel);
            Axis(value, d.axis) = v.v[0];
        }
        WriteChannel(d.transform, d.channel, value);
        return;
    }
    if (auto* a = std::get_if<TweenAccess<float>>(&d.access))
        a->set(v.v[0]);
    else if (auto* a2 = std::get_if<TweenAccess<Vec2>>(&d.access))
        a2->set({v.v[0], v.v[1]});
    else if (auto* a3 = std::get_if<TweenAccess<Vec3>>(&d.access))
        a3->set({v.v[0], v.v[1], v.v[2]});
    else if (auto* ac = std::get_if<TweenAccess<Color>>(&d.access))
        ac->set({v.v[0], v.v[1], v.v[2], v.v[3]});
}

int TweenSystemImpl::Kill(const std::function<bool(const TweenData&)>& match, bool complete) {
    std::vector<Entry> hits;
    for (const Entry& e : active_) {
        TweenData* d = Get(e.index, e.generation);
        if (d && !d->nested && Matches(e.index, match)) hits.push_back(e);
    }
    int killed = 0;
    for (const Entry& e : hits) {
        if (!Get(e.index, e.generation)) continue; // an earlier completion callback killed it
        Kill(e.index, complete);
        ++killed;
    }
    return killed;
}

bool TweenSystemImpl::Any(const std::function<bool(const TweenData&)>& match) {
    for (const Entry& e : active_) {
        TweenData* d = Get(e.index, e.generation);
        if (d && !d->nested && Matches(e.index, match)) return true;
    }
    return false;
}

bool TweenSystemImpl::Matches(std::uint32_t index, const std::function<bool(const TweenData&)>& match) {
    const TweenData& d = slots_[index];
    if (match(d)) return true;
    for (const SequenceChild& c : d.children)
        if (Matches(c.index, match)) return true;
    return false;
}

} // namespace eng
