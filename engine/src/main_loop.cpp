#include "engine/main_loop.h"

#include <mutex>
#include <vector>

namespace eng {
namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};
Queue& Q() {
    static Queue q;
    return q;
}
} // namespace

void MainLoop::RunNextFrame(std::function<void()> action) {
    if (!action) return;
    std::lock_guard<std::mutex> lock(Q().mutex);
    Q().actions.push_back(std::move(action));
}

std::size_t MainLoop::RunPending() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> lock(Q().mutex);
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

void MainLoop::Clear() {
    std::lock_guard<std::mutex> lock(Q().mutex);
    Q().actions.clear();
}

} // namespace eng
