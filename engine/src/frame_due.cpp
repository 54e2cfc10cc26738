// When the next frame is wanted: what a real-time window may wait for instead of running frames that
// would only move the clock (Engine::SecondsUntilDue).
#include <algorithm>

#include "engine/engine.h"
#include "engine/key_input.h"
#include "engine/main_loop.h"
#include "engine/motion.h"
#include "engine/physics2d.h"
#include "engine/pointer_input.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "routine_scheduler.h"
#include "scene_loader.h"
#include "tween_system.h"
#include "world.h"

namespace eng {
namespace {
constexpr double kNever = Component::kNeverDue;

// Seconds until this routine can go on. A routine waiting on a child is due when the child is,
// down to the innermost one.
double RoutineDue(const Routine& r) {
    if (r.done()) return kNever;
    const detail::RoutinePromise& p = r.handle().promise();
    switch (p.wait) {
    case detail::WaitKind::GameTime:
        return Time::UnscaledSecondsFor(p.until - Time::time());
    case detail::WaitKind::RealTime:
        return std::max(0.0, p.until - Time::realtimeSinceStartup());
    case detail::WaitKind::Child:
        // A finished child makes its parent due at once; asking RoutineDue about it would give
        // kNever and leave the parent asleep.
        return p.child.done() ? 0 : RoutineDue(p.child);
    default: // the next frame, or a condition only a frame can test
        return 0;
    }
}
} // namespace

double Component::SecondsUntilDue() const {
    return FrameIsIdle() ? kNever : 0;
}

double RoutineScheduler::SecondsUntilDue() const {
    double due = kNever;
    for (const Entry& e : entries_)
        if (!e.stopped) due = std::min(due, RoutineDue(e.routine));
    return due;
}

// One running ordinary tween wants the next frame at once. Decorative tweens step only on some
// ticks, so with nothing else playing the wait lasts until the first tick on which one of them
// steps.
double TweenSystemImpl::SecondsUntilDue() const {
    long long ticks = 0; // decorative ticks until the first decoration steps (0: none plays)
    const bool stillDecorations = Motion::Reduced();
    for (const Entry& e : active_) {
        const TweenData& d = slots_[e.index];
        // A differing generation means the slot no longer holds the tween this entry was made for.
        if (d.generation != e.generation || d.nested || d.paused) continue;
        if (d.decorative && stillDecorations) continue;
        if (!d.decorative || decorativeRate <= 0) return 0;
        const long long every = TicksPerStep(d);
        // Ticks to the next multiple of every: at tick 7 with every 3 that is 9 - 7 = 2. On a
        // multiple it is a full 3, never 0, so 0 stays free to mean that none plays.
        const long long next = (decorativeTick_ / every + 1) * every - decorativeTick_;
        ticks = ticks == 0 ? next : std::min(ticks, next);
    }
    // Time already gathered towards the next tick is taken off: 2 ticks at a rate of 20 with 0.03
    // on the clock leave 0.07 seconds.
    return ticks > 0 ? std::max(0.0, ticks / static_cast<double>(decorativeRate) - decorativeClock_) : kNever;
}

double World::SecondsUntilDue() const {
    // Only a frame clears these queues, so work left in them wants one now.
    if (!destroyQueue_.empty() || !destroyComponentQueue_.empty() || needsCompaction_) return 0;
    for (const Component* c : pendingStart_)
        if (!c->destroyed_ && !c->started_ && c->isActiveAndEnabled()) return 0;
    double due = kNever;
    for (const Delayed& d : delayed_)
        due = std::min(due, Time::UnscaledSecondsFor(d.at - Time::time()));
    for (const std::vector<Component*>* list : {&updaters_, &lateUpdaters_})
        for (const Component* c : *list)
            if (c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) {
                due = std::min(due, c->SecondsUntilDue());
                if (due <= 0) return 0;
            }
    return due;
}

double Engine::SecondsUntilDue() {
    // A frame that changed the screen is followed at once: what lays itself out after it sees it.
    const unsigned screen = Screen::version();
    const bool screenChanged = screen != dueScreenVersion_;
    // Stored before any return, so a screen change is answered with 0 once, and the next call can
    // wait again.
    dueScreenVersion_ = screen;
    if (screenChanged || !pointer_->quiet() || !keys_->quiet() || !physics_->quiet() ||
        scenes_->hasPending() || MainLoop::PendingCount() > 0)
        return 0;
    // Caps the wait even when nothing at all is due.
    double due = kLongestWait;
    for (double next :
         {tweens_->impl().SecondsUntilDue(), routines_->SecondsUntilDue(), keys_->SecondsUntilRepeat()}) {
        due = std::min(due, next);
        if (due <= 0) return 0;
    }
    // The world comes last because it walks its components; the early returns above spare that.
    return std::max(0.0, std::min(due, world_->SecondsUntilDue()));
}

// Runs long frames across quiet stretches and frames of step while something is due. With 1
// second, a step of 0.1 and a first wait of 0.4 followed by constant work, it runs one frame of
// 0.4 and six of 0.1, and returns 7. The step must be above zero, or a due time of 0 would never
// use up the seconds.
int Engine::AdvanceSecondsPaced(double seconds, double step) {
    int frames = 0;
    // The small tolerance stops rounding leftovers from costing an extra frame.
    for (double left = seconds; left > 1e-9 && !quit_; ++frames) {
        // The last frame is cut to the time left, so the total does not overshoot as it may in
        // AdvanceSeconds.
        const double dt = std::min(left, std::max(step, SecondsUntilDue()));
        Frame(dt);
        left -= dt;
    }
    return frames;
}

} // namespace eng
