// Sequences: children placed on a timeline, played by moving a playhead over it.
// Children are kept sorted by start time, so one pass renders them and fires callbacks in time order.
#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "tween_system.h"

namespace eng {
namespace {
// Builds a sequence's list of children and plays it. AddChild and AddCallback put a child on the
// timeline and mark it nested, after which the sequence drives it. MoveSequence cuts a playhead
// move into loops, PlayLoop walks the children that one loop reaches, and RenderChild sets a
// child's value or calls MoveSequence again for a nested sequence. Callbacks run in the middle of
// this and may kill the sequence, so these three return false once its generation has changed, and
// the caller must then stop.
constexpr double kEps = 1e-6;
}

bool TweenSystemImpl::AddChild(std::uint32_t sequence, std::uint32_t child, double at, bool prepend) {
    TweenData& s = slots_[sequence];
    TweenData& c = slots_[child];
    if (s.started) {
        Log::Error("tween", "a sequence cannot change once it has started playing");
        return false;
    }
    if (c.nested || c.started || c.position > 0) {
        Log::Error("tween", "only a fresh tween that is in no other sequence can join a sequence");
        return false;
    }
    // Walks up through the parents. A cycle would make the recursive walks over children, such as
    // Free and Matches, run without end.
    for (std::uint32_t p = sequence;; p = slots_[p].parent) {
        if (p == child) {
            Log::Error("tween", "a sequence cannot contain itself");
            return false;
        }
        if (!slots_[p].nested) break;
    }
    // A negative loop count would also give a negative length below.
    if (c.loops < 0) {
        Log::Error("tween", "a tween inside a sequence cannot loop forever; it plays once");
        c.loops = 1;
    }
    c.nested = true;
    c.parent = sequence;
    // Create counted the child as top level, and Free lowers the count only for tweens that are
    // not nested, so it has to come off here.
    --liveTopLevel_;
    LinksChanged();
    const double length = double(c.duration) * c.loops;
    SequenceChild entry{child, at + c.delay, length};
    // The delay is now part of entry.start. Step passes over nested tweens, so nothing would count
    // it down.
    c.delayLeft = 0;
    // The others move back by delay plus length: a 2 s tween with a 0.5 s delay, put before a 3 s
    // sequence, shifts them by 2.5, starts at 0.5 and makes 5.5 s in all. The argument at is not
    // used here.
    if (prepend) {
        const double shift = c.delay + length;
        for (SequenceChild& other : s.children)
            other.start += shift;
        s.duration += static_cast<float>(shift);
        entry.start = c.delay;
        s.children.insert(s.children.begin(), entry);
    } else {
        // Landing behind equal starts keeps children with the same start in the order they were
        // added.
        auto pos = std::upper_bound(s.children.begin(), s.children.end(), entry.start,
                                    [](double t, const SequenceChild& o) { return t < o.start; });
        s.children.insert(pos, entry);
    }
    s.duration = std::max(s.duration, static_cast<float>(entry.start + length));
    s.lastStart = prepend ? 0 : at;
    return true;
}

void TweenSystemImpl::AddCallback(std::uint32_t sequence, std::function<void()> callback, double at) {
    if (slots_[sequence].started) {
        Log::Error("tween", "a sequence cannot change once it has started playing");
        return;
    }
    std::uint32_t index = Create(TweenKind::Callback);
    TweenData& c = slots_[index];
    c.callback = std::move(callback);
    c.nested = true;
    c.parent = sequence;
    --liveTopLevel_;
    LinksChanged();
    TweenData& s = slots_[sequence];
    // A callback has no length; it fires when the playhead crosses its start.
    SequenceChild entry{index, at, 0};
    auto pos = std::upper_bound(s.children.begin(), s.children.end(), at,
                                [](double t, const SequenceChild& o) { return t < o.start; });
    s.children.insert(pos, entry);
    s.duration = std::max(s.duration, static_cast<float>(at));
}

// Here from and to count through all loops: with 2 s loops, 1.5 to 4.5 is played as 1.5 to 2, 0 to
// 2 and 0 to 0.5. The caller stores the new position.
bool TweenSystemImpl::MoveSequence(std::uint32_t index, double from, double to, bool inclusive) {
    TweenData& d = slots_[index];
    const std::uint32_t generation = d.generation;
    const double dur = d.duration;
    // Without a length there are no loops to cut, so everything plays once at time 0, and only on
    // an inclusive move; later moves do nothing.
    if (dur <= 0) return inclusive ? PlayLoop(index, 0, 0, true) : true;
    const long long last = d.loops < 0 ? -1 : d.loops - 1;
    const bool yoyo = d.loopType == LoopType::Yoyo;
    // Odd yoyo loops are mirrored, so PlayLoop gets a falling range for them: 0.5 s into a 2 s
    // loop becomes 1.5.
    auto local = [&](long long k, double t) { return (yoyo && (k & 1)) ? dur - t : t; };
    if (to >= from) {
        long long k = static_cast<long long>(std::floor(from / dur));
        if (last >= 0 && k > last) k = last;
        bool loopStart = k > 0 && from - k * dur <= kEps; // the last step ended the previous loop
        for (;;) {
            const double base = k * dur;
            const double a = std::max(0.0, from - base), b = std::min(to, base + dur) - base;
            if (loopStart) {
                if (!yoyo) Pose(index, 0); // a restart rewinds what the last loop moved
                inclusive = true;
            }
            if (!PlayLoop(index, local(k, a), local(k, b), inclusive)) return false;
            // A move that ends right on a loop's end stops there. The next step then finds from on
            // the boundary and opens the new loop through loopStart.
            if (b < dur - kEps || k == last || base + dur >= to) break;
            ++k;
            loopStart = true;
            from = k * dur;
        }
    } else { // backwards: only when an outer yoyo plays this sequence in reverse
        // Going back, a boundary belongs to the loop that ends there: 4 with 2 s loops gives loop
        // 1, where the floor used above gives 2.
        long long k = static_cast<long long>(std::ceil(from / dur)) - 1;
        if (last >= 0 && k > last) k = last;
        if (k < 0) k = 0;
        bool loopEnd = false;
        for (;;) {
            const double base = k * dur;
            const double a = std::min(from, base + dur) - base, b = std::max(to, base) - base;
            if (loopEnd) {
                if (!yoyo) Pose(index, dur);
                inclusive = true;
            }
            if (!PlayLoop(index, local(k, a), local(k, b), inclusive)) return false;
            if (b > kEps || k == 0) break;
            --k;
            loopEnd = true;
            from = base;
        }
    }
    return slots_[index].generation == generation;
}

bool TweenSystemImpl::PlayLoop(std::uint32_t index, double from, double to, bool inclusive) {
    // Slots never move (chunked storage), so the reference stays good while callbacks make tweens; a
    // killed sequence keeps its children until the step ends.
    const TweenData& s = slots_[index];
    const std::uint32_t generation = s.generation;
    const std::size_t count = s.children.size();
    if (to >= from) {
        for (std::size_t i = 0; i < count; ++i) {
            const SequenceChild c = s.children[i];
            // The list is sorted by start, so no later child can be in reach. Going backwards the
            // late ones come first and can only be skipped.
            if (c.start > to + kEps) break;
            if (!RenderChild(index, c, from, to, inclusive)) return false;
        }
    } else {
        for (std::size_t i = count; i-- > 0;) {
            const SequenceChild c = s.children[i];
            if (c.start > from + kEps) continue;
            if (!RenderChild(index, c, from, to, inclusive)) return false;
        }
    }
    return s.generation == generation;
}

// Sets values without firing callbacks, onUpdate or onComplete. A child that has not started is
// left alone, since Evaluate would run Startup and take its start value too early.
void TweenSystemImpl::Pose(std::uint32_t index, double at) {
    const std::size_t count = slots_[index].children.size();
    auto pose = [&](const SequenceChild& c) {
        TweenData& ch = slots_[c.index];
        if (!ch.started || c.start > at + kEps) return;
        const double t = std::clamp(at - c.start, 0.0, c.length);
        if (ch.kind == TweenKind::Value) Evaluate(ch, t);
        if (ch.kind == TweenKind::Sequence) Pose(c.index, t <= 0 ? 0 : ch.duration);
        ch.position = t;
    };
    if (at <= 0) {
        for (std::size_t i = count; i-- > 0;) // earliest last, so its start value wins
            pose(slots_[index].children[i]);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            pose(slots_[index].children[i]);
    }
}

bool TweenSystemImpl::RenderChild(std::uint32_t sequence, const SequenceChild& c, double from, double to,
                                  bool inclusive) {
    const TweenData& s = slots_[sequence];
    const std::uint32_t generation = s.generation;
    TweenData& ch = slots_[c.index];
    const double end = c.start + c.length;
    const bool forward = to >= from;
    // Whether the playhead crosses the child's start in this move.
    const bool crossesStart =
        forward ? (inclusive ? c.start >= from - kEps : c.start > from + kEps) && c.start <= to + kEps
                : (inclusive ? c.start <= from + kEps : c.start < from - kEps) && c.start >= to - kEps;
    if (ch.kind == TweenKind::Callback) {
        if (crossesStart) Fire(c.index, &TweenData::callback);
        return s.generation == generation;
    }
    if (forward ? end < from - kEps : end < to - kEps) return true; // finished before this range
    const double a = std::clamp(from - c.start, 0.0, c.length), b = std::clamp(to - c.start, 0.0, c.length);
    if (ch.kind == TweenKind::Value) {
        Evaluate(ch, b);
    } else {
        // Without this, a callback at time 0 of the nested sequence would be left out when its
        // playback begins.
        bool childInclusive = !ch.started || (forward && crossesStart);
        ch.started = true;
        // A nested sequence that died gets no onUpdate or onComplete, but its parent may live on
        // and play the other children.
        if (!MoveSequence(c.index, a, b, childInclusive)) return s.generation == generation;
    }
    ch.position = b;
    Fire(c.index, &TweenData::onUpdate);
    if (s.generation != generation) return false;
    // Needs the end to be reached from before it in this move, so resting on the end does not
    // complete the child again; a zero-length child completes when its start is crossed.
    if (forward && b >= c.length - kEps && (a < c.length - kEps || (c.length <= 0 && crossesStart)))
        Fire(c.index, &TweenData::onComplete);
    return s.generation == generation;
}

} // namespace eng
