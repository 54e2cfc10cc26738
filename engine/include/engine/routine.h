#pragma once
// Deferred routines: C++20 coroutines that wait game seconds, real seconds, a frame or a condition.
//
//   eng::Routine Blink() { co_await eng::WaitForSeconds(0.1f); Show(); co_await eng::NextFrame(); }
//   StartCoroutine(Blink());
//
// A routine only runs when started by a component (Component::StartCoroutine); it is resumed in the
// routine step of the frame loop and stops with its owner.
#include <functional>
#include <utility>

#include "engine/coro.h"

namespace eng {

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds; // game time: scaled by Time's time scale
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds; // unscaled real time
};
struct NextFrame {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

class Routine;

namespace detail {
enum class WaitKind { None, Frame, GameTime, RealTime, Until, Child };
struct RoutinePromise;
} // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

private:
    void Destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
struct RoutinePromise {
    WaitKind wait = WaitKind::None;
    double until = 0;                // target time for GameTime / RealTime
    long long frame = 0;             // frame of suspension for Frame
    std::function<bool()> predicate; // for Until
    Routine child;                   // for Child: runs to completion before this one resumes
    bool childStarted = false;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    coro::suspend_always await_transform(WaitForSeconds w);
    coro::suspend_always await_transform(WaitForSecondsRealtime w);
    coro::suspend_always await_transform(NextFrame);
    coro::suspend_always await_transform(WaitUntil w);
    coro::suspend_always await_transform(Routine&& r);
    coro::suspend_always await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
};
} // namespace detail

// Identifies a started routine for StopCoroutine; 0 is none.
struct RoutineHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace eng
