#pragma once
// Hand-over from other threads (an SDK's own worker) to the game: an action queued here runs on the
// main loop at the start of the next frame, before any pointer event or component sees that frame.
// The only part of the engine that may be called from another thread.
#include <cstddef>
#include <functional>

namespace eng {

class MainLoop {
public:
    // Safe from any thread. Actions queued while the queue runs wait for the frame after.
    static void RunNextFrame(std::function<void()> action);
    // Runs what was queued before this call, in order (the frame calls it); returns how many ran.
    static std::size_t RunPending();
    static std::size_t PendingCount();
    // Drops everything queued (a new engine starts with an empty queue).
    static void Clear();
    // Called after each RunNextFrame, on the thread that queued: a window waiting for events between
    // frames wakes for the action. Empty: none.
    static void SetWakeUp(std::function<void()> wake);
};

} // namespace eng
