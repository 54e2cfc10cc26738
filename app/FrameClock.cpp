#include "app/FrameClock.h"

#include <thread>

#include "engine/backend.h"
#include "engine/time.h"

double FrameClock::NextFrame(eng::Backend& backend, double idleSeconds) {
    double dt = backend.WaitForNextFrame(idleSeconds);
    if (mode_ != Mode::RealTime) return dt;
    // The headless backend returns a fixed step at once: wait out the rest of the frame instead.
    auto now = std::chrono::steady_clock::now();
    if (!started_) {
        // Nothing ran before the first frame: it starts at once (waiting here only delayed the first
        // picture by a frame).
        started_ = true;
        frameStart_ = now;
        return dt;
    }
    std::this_thread::sleep_until(frameStart_ +
                                  std::chrono::duration<double>(1.0 / eng::Time::targetFrameRate()));
    now = std::chrono::steady_clock::now();
    dt = std::chrono::duration<double>(now - frameStart_).count();
    frameStart_ = now;
    return dt;
}
