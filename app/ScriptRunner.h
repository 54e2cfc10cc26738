#pragma once
// Runs a test script against the live game, one step per frame, on game time.
#include <cstddef>
#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "app/Script.h"

namespace eng {
class Engine;
}

class ScriptRunner {
public:
    struct Host {
        std::function<void(const std::string& path)> screenshot; // saved after this frame is drawn
        std::function<void()> quit;
        // Why a dump or screenshot may not be written to this path ("" when it may): the save's files.
        std::function<std::string(const std::string& path)> outputProblem;
    };

    // The longest line read: a stream without line ends (/dev/zero) fails the script instead of
    // filling memory.
    static constexpr std::size_t kLineMax = 64 * 1024;

    // Reads commands from `in` line by line as they are needed (a file, or standard input).
    ScriptRunner(std::istream& in, Host host);

    // Runs the commands that are due after this frame's logic. False once the script failed.
    bool Tick();
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    bool finished() const { return finished_; }

private:
    enum class LineRead { Line, End, TooLong };
    LineRead ReadLine(std::string& text);
    bool Execute(const ScriptCommand& c);
    bool WriteDump(const ScriptCommand& c);
    void Fail(const std::string& why);

    std::istream& in_;
    Host host_;
    int line_ = 0;
    double waitUntil_ = -1;
    bool releasePending_ = false;
    bool padUpPending_ = false; // a pad button goes up on the frame after its press
    eng::PadButton padPending_ = eng::PadButton::None;
    float releaseX_ = 0, releaseY_ = 0;
    bool finished_ = false;
    std::string error_;
};
