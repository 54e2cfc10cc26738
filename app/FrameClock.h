#pragma once
// How long each frame lasts: the backend's pace (a window waits out the frame rate; the headless
// surface gives fixed steps without waiting, for --fast), or real time kept by waiting out the rest
// of each frame (headless without --fast).
#include <chrono>

namespace eng {
class Backend;
}

class FrameClock {
public:
    enum class Mode { Backend, RealTime };

    explicit FrameClock(Mode mode = Mode::Backend) : mode_(mode) {}
    // The seconds of the frame about to run; may wait (never on the headless surface's own pace). A
    // window waits up to `idleSeconds` (nothing is due sooner) unless an event comes first.
    double NextFrame(eng::Backend& backend, double idleSeconds = 0);

private:
    Mode mode_;
    bool started_ = false;
    std::chrono::steady_clock::time_point frameStart_;
};
