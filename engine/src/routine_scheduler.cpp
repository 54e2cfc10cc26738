#include "routine_scheduler.h"

#include <algorithm>

#include "engine/time.h"

namespace eng {
namespace {
constexpr double kTimeEpsilon = 1e-6; // absorbs rounding of summed frame steps

using detail::WaitKind;

bool WaitOver(detail::RoutinePromise& p) {
    switch (p.wait) {
    case WaitKind::None:
        return true;
    case WaitKind::Frame:
        return Time::frameCount() > p.frame;
    case WaitKind::GameTime:
        return Time::time() + kTimeEpsilon >= p.until;
    case WaitKind::RealTime:
        return Time::realtimeSinceStartup() + kTimeEpsilon >= p.until;
    case WaitKind::Until:
        return Time::frameCount() > p.frame && p.predicate && p.predicate();
    case WaitKind::Child:
        return false;
    }
    return true;
}

// Resumes one segment; a freshly awaited child routine runs its first segment at once, like a call.
void RunSegment(Routine& r) {
    r.handle().resume();
    while (!r.done()) {
        auto& p = r.handle().promise();
        if (p.wait != WaitKind::Child || p.childStarted) return;
        p.childStarted = true;
        RunSegment(p.child);
        if (!p.child.done()) return;
        p.child = Routine();
        p.wait = WaitKind::None;
        r.handle().resume();
    }
}

// Whether TickRoutine would resume anything of `r` now.
bool Due(const Routine& r) {
    if (r.done()) return false;
    auto& p = r.handle().promise();
    if (p.wait == WaitKind::Child) return Due(p.child) || p.child.done();
    return WaitOver(p);
}

void TickRoutine(Routine& r) {
    if (r.done()) return;
    auto& p = r.handle().promise();
    if (p.wait == WaitKind::Child) {
        TickRoutine(p.child);
        if (!p.child.done()) return;
        p.child = Routine();
        p.wait = WaitKind::None;
        RunSegment(r);
        return;
    }
    if (!WaitOver(p)) return;
    p.wait = WaitKind::None;
    p.predicate = nullptr;
    RunSegment(r);
}
} // namespace

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    unsigned long long id = nextId_++;
    // The entry holds an empty routine while the first segment runs, so a stop from inside is safe.
    entries_.push_back({id, owner, Routine()});
    ++running_;
    RunSegment(routine);
    for (auto& e : entries_)
        if (e.id == id) e.routine = std::move(routine);
    --running_;
    Prune();
    return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id) e.stopped = true;
    Prune();
}

void RoutineScheduler::StopAllOwnedBy(Component* owner) {
    bool any = false;
    for (auto& e : entries_)
        if (e.owner == owner) {
            e.stopped = true;
            any = true;
        }
    if (any) Prune();
}

void RoutineScheduler::Step() {
    // Entries are only erased by Prune outside a step, and routines started meanwhile are appended:
    // the entries that existed when the step began keep their places, so they are walked by index.
    const std::size_t count = entries_.size();
    ++running_;
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        // Take the routine out while it runs, so a stop from inside it cannot free its frame.
        Routine r = std::move(entries_[i].routine);
        TickRoutine(r);
        entries_[i].routine = std::move(r);
    }
    --running_;
    Prune();
}

bool RoutineScheduler::NoneDue() const {
    for (const Entry& e : entries_)
        if (!e.stopped && Due(e.routine)) return false;
    return true;
}

void RoutineScheduler::Prune() {
    if (running_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.stopped || e.routine.done(); }),
                   entries_.end());
}

} // namespace eng
