/*
 * Each await_transform overload records in the promise what the routine waits for, then suspends
 * it unconditionally; the scheduler reads that record to decide when to resume.
 */
#include "engine/routine.h"

#include <cstdlib>

#include "engine/log.h"
#include "engine/time.h"

namespace eng::detail {

void RoutinePromise::unhandled_exception() {
    Log::Error("engine", "a routine threw; routines must not throw");
    std::abort();
}

coro::suspend_always RoutinePromise::await_transform(WaitForSeconds w) {
    wait = WaitKind::GameTime;
    until = Time::time() + w.seconds;
    return {};
}
coro::suspend_always RoutinePromise::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealTime;
    until = Time::realtimeSinceStartup() + w.seconds;
    return {};
}
coro::suspend_always RoutinePromise::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    frame = Time::frameCount();
    return {};
}
coro::suspend_always RoutinePromise::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    // The predicate is not tried now: the wait can end only once frameCount() exceeds this value.
    frame = Time::frameCount();
    predicate = std::move(w.predicate);
    return {};
}
coro::suspend_always RoutinePromise::await_transform(Routine&& r) {
    wait = WaitKind::Child;
    child = std::move(r);
    // Tells RunSegment to run the child's first segment at once.
    childStarted = false;
    return {};
}

} // namespace eng::detail
