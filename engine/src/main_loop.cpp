/*
 * Queues actions from any thread and runs them on whichever thread calls RunPending. An optional
 * wake-up callback is called after each addition.
 */
#include "engine/main_loop.h"

#include <mutex>
#include <vector>

namespace eng {
namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
    std::function<void()> wake;
};
Queue& Q() {
    static Queue q;
    return q;
}
} // namespace

void MainLoop::RunNextFrame(std::function<void()> action) {
    if (!action) return;
    std::function<void()> wake;
    {
        std::lock_guard<std::mutex> lock(Q().mutex);
        Q().actions.push_back(std::move(action));
        // Copied so that it can be called after the lock is released; a callback that used
        // MainLoop would otherwise deadlock.
        wake = Q().wake;
    }
    if (wake) wake();
}

std::size_t MainLoop::RunPending() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> lock(Q().mutex);
        // Taking the whole queue lets actions add more without deadlock; those wait for the next
        // call.
        due.swap(Q().actions);
    }
    for (auto& action : due)
        action();
    return due.size();
}

std::size_t MainLoop::PendingCount() {
    std::lock_guard<std::mutex> lock(Q().mutex);
    return Q().actions.size();
}

void MainLoop::SetWakeUp(std::function<void()> wake) {
    std::lock_guard<std::mutex> lock(Q().mutex);
    Q().wake = std::move(wake);
}

void MainLoop::Clear() {
    std::lock_guard<std::mutex> lock(Q().mutex);
    Q().actions.clear();
}

} // namespace eng
