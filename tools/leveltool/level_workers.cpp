// Worker processes for the level tool. The engine is one per thread, but a full rate on threads took
// twice the CPU (allocator and kernel contention) of the same games in forked workers, so workers fork.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

#include "level_rate.h"

namespace {

// One level's result line; a failure becomes the line that says so, not the end of the run.
std::string Run(const std::function<std::string(int)>& work, int level) {
    // The leading "!" sets a failure apart from a result, the same mark the parent uses for a
    // worker that died. Nothing thrown may get past this point: in a child it would end the
    // process with the level unanswered.
    try {
        return work(level);
    } catch (const std::exception& e) {
        return std::string("!") + e.what();
    } catch (...) {
        return "!failed";
    }
}

// write may accept only part of the text, so the loop goes on from the first unsent byte and
// retries after a signal. On false, part of the text may already have gone out.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A child's life: read level numbers, one a line, answer each with "<level>\t<result>".
[[noreturn]] void WorkerMain(int tasks, int results, const std::function<std::string(int)>& work) {
    // A read can return half a line or several, so bytes wait here until a newline completes a
    // task. Complete lines are worked off before the next read.
    std::string buffer;
    char chunk[256];
    for (;;) {
        const std::size_t eol = buffer.find('\n');
        if (eol != std::string::npos) {
            const int level = std::atoi(buffer.substr(0, eol).c_str());
            buffer.erase(0, eol + 1);
            std::string line = Run(work, level);
            // The newline ends an answer; one inside the result would split it, and the parent
            // would take the rest for another line.
            for (char& c : line)
                if (c == '\n') c = ' ';
            // _exit skips the exit handlers and stdio buffers the child copied from its parent.
            if (!WriteAll(results, std::to_string(level) + "\t" + line + "\n")) _exit(1);
            continue;
        }
        const ssize_t n = read(tasks, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes means the parent closed the task pipe, which is how a worker is told to
        // finish.
        if (n <= 0) _exit(0);
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

// The parent's view of one child. A closed descriptor is set to -1, which the feeding and polling
// steps test. A child holds at most one level at a time, so one busyWith index is enough to place
// its answer.
struct Worker {
    pid_t pid = -1;
    int tasks = -1;    // parent writes
    int results = -1;  // parent reads
    int busyWith = -1; // index into the level list, -1 when idle
    std::string buffer;
};

} // namespace

int HardwareJobs() {
    // hardware_concurrency may return 0 when the count is unknown; callers still get at least one
    // job.
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

// Results stand in the order of levels, whichever worker finishes first, because each answer is
// stored by the index handed out.
std::vector<std::string> RunInWorkers(const std::vector<int>& levels, int jobs,
                                      const std::function<std::string(int level)>& work,
                                      const RateProgress& progress) {
    const int total = static_cast<int>(levels.size());
    std::vector<std::string> out(levels.size());
    // Eight jobs for three levels start three workers; an empty list gives one job and returns an
    // empty result without forking.
    jobs = std::max(1, std::min(jobs, total));
    if (jobs <= 1) {
        for (int i = 0; i < total; ++i) {
            out[static_cast<std::size_t>(i)] = Run(work, levels[static_cast<std::size_t>(i)]);
            if (progress) progress(i + 1, total);
        }
        return out;
    }
    // Text still buffered at the fork would be copied into each child and could come out twice.
    std::fflush(stdout);
    std::fflush(stderr);
    // Writing to a dead worker must fail with an error that feed can handle, not kill the parent.
    void (*oldPipe)(int) = signal(SIGPIPE, SIG_IGN);
    std::vector<Worker> workers(static_cast<std::size_t>(jobs));
    std::vector<int> fds;
    for (Worker& w : workers) {
        int t[2], r[2];
        if (pipe(t) != 0 || pipe(r) != 0) {
            std::perror("pipe");
            std::exit(1);
        }
        w.tasks = t[1];
        w.results = r[0];
        // fds lists what the next child inherits: the parent's ends for earlier workers and this
        // worker's four. The child closes all but its own two; a stray copy of a task pipe's write
        // end would keep another worker from ever seeing its end.
        fds.insert(fds.end(), {t[0], t[1], r[0], r[1]});
        const int childTasks = t[0], childResults = r[1];
        w.pid = fork();
        if (w.pid == 0) {
            for (int fd : fds)
                if (fd != childTasks && fd != childResults) close(fd);
            WorkerMain(childTasks, childResults, work);
        }
        // The parent must drop the child's ends, or reading results would never report the end
        // after the child dies. A failed fork then looks like a worker that died at once.
        close(childTasks);
        close(childResults);
        fds.resize(fds.size() - 4);
        fds.push_back(w.tasks);
        fds.push_back(w.results);
    }

    int next = 0, done = 0;
    // Hands the worker the next level, or closes its task pipe when none is left. If the write
    // fails, next stays put, so another worker gets that level.
    auto feed = [&](Worker& w) {
        if (next < total && w.tasks >= 0) {
            w.busyWith = next;
            if (WriteAll(w.tasks, std::to_string(levels[static_cast<std::size_t>(next)]) + "\n")) {
                ++next;
                return;
            }
            w.busyWith = -1;
        }
        if (w.tasks >= 0) close(w.tasks);
        w.tasks = -1;
    };
    for (Worker& w : workers)
        feed(w);

    for (;;) {
        std::vector<pollfd> polls;
        std::vector<Worker*> owners;
        for (Worker& w : workers)
            if (w.results >= 0) {
                polls.push_back({w.results, POLLIN, 0});
                owners.push_back(&w);
            }
        if (polls.empty()) break;
        if (poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (std::size_t i = 0; i < polls.size(); ++i) {
            if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w = *owners[i];
            char chunk[4096];
            // One read per poll result, so a worker with nothing to say cannot hold up the others.
            const ssize_t n = read(w.results, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // The worker is gone: whatever it held is lost, so say so in its place.
                if (w.busyWith >= 0) {
                    out[static_cast<std::size_t>(w.busyWith)] = "!worker died";
                    ++done;
                    if (progress) progress(done, total);
                }
                w.busyWith = -1;
                close(w.results);
                w.results = -1;
                if (w.tasks >= 0) close(w.tasks);
                w.tasks = -1;
                continue;
            }
            w.buffer.append(chunk, static_cast<std::size_t>(n));
            std::size_t eol;
            while ((eol = w.buffer.find('\n')) != std::string::npos) {
                const std::string line = w.buffer.substr(0, eol);
                w.buffer.erase(0, eol + 1);
                const std::size_t tab = line.find('\t');
                if (w.busyWith >= 0 && tab != std::string::npos) {
                    // Only the first tab separates the level number, so a result may contain tabs
                    // itself.
                    out[static_cast<std::size_t>(w.busyWith)] = line.substr(tab + 1);
                    ++done;
                    if (progress) progress(done, total);
                }
                w.busyWith = -1;
                feed(w);
            }
        }
    }
    for (Worker& w : workers) {
        int status = 0;
        // A failed fork left pid at -1, which waitpid would take as any child.
        if (w.pid > 0) waitpid(w.pid, &status, 0);
    }
    // Levels no worker got to (all died early) still need a result.
    for (int i = next; i < total; ++i)
        out[static_cast<std::size_t>(i)] = "!worker died";
    signal(SIGPIPE, oldPipe);
    return out;
}
