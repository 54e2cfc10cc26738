// Worker threads for the level tool: each plays its levels on an engine of its own (the engine and the
// game's state are per thread), handed one level at a time, results kept in level order.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "level_rate.h"

int HardwareJobs() {
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

namespace {
// One level's result line; a failure becomes the line that says so, not the end of the run.
std::string Run(const std::function<std::string(int)>& work, int level) {
    try {
        std::string line = work(level);
        std::replace(line.begin(), line.end(), '\n', ' ');
        return line;
    } catch (const std::exception& e) {
        return std::string("!") + e.what();
    } catch (...) {
        return "!failed";
    }
}
} // namespace

std::vector<std::string> RunInWorkers(const std::vector<int>& levels, int jobs,
                                      const std::function<std::string(int level)>& work,
                                      const RateProgress& progress) {
    const int total = static_cast<int>(levels.size());
    std::vector<std::string> out(levels.size());
    jobs = std::max(1, std::min(jobs, total));
    if (jobs <= 1) {
        for (int i = 0; i < total; ++i) {
            out[static_cast<std::size_t>(i)] = Run(work, levels[static_cast<std::size_t>(i)]);
            if (progress) progress(i + 1, total);
        }
        return out;
    }
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    int done = 0;
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (int i; (i = next.fetch_add(1)) < total;) {
                std::string line = Run(work, levels[static_cast<std::size_t>(i)]);
                std::lock_guard<std::mutex> lock(mutex);
                out[static_cast<std::size_t>(i)] = std::move(line);
                ++done;
                finished.notify_one();
            }
        });
    // Progress is reported from this thread only, so the callback needs no locking of its own.
    int reported = 0;
    std::unique_lock<std::mutex> lock(mutex);
    while (reported < total) {
        finished.wait(lock, [&] { return done > reported; });
        const int now = done;
        lock.unlock();
        while (reported < now) {
            ++reported;
            if (progress) progress(reported, total);
        }
        lock.lock();
    }
    lock.unlock();
    for (std::thread& t : workers)
        t.join();
    return out;
}
