/*
 * Passes each log line to stderr, if its level is high enough, and to every registered sink. One
 * shared LogState holds the settings and sinks, and its mutex guards all but the on/off flag.
 * LogCapture is a sink tied to an object's lifetime that collects lines so they can be searched.
 */
#include "engine/log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace eng {
namespace {
struct LogState {
    std::recursive_mutex mutex;      // recursive: a sink may write to the log
    std::atomic<bool> enabled{true}; // read without the lock: a switched-off log costs nothing
    LogLevel printLevel = LogLevel::Warning;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
};
LogState& State() {
    // Built on first use, so logging also works while other static objects are being constructed.
    static LogState state;
    return state;
}
// Runs `f` on the state, holding the lock.
template <class F> auto Locked(F f) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    return f(s);
}
const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
} // namespace

void Log::Write(LogLevel level, const std::string& module, const std::string& text) {
    if (!State().enabled.load(std::memory_order_relaxed)) return;
    Locked([&](LogState& s) {
        // The print level limits stderr only; sinks get lines of every level.
        if (level >= s.printLevel)
            std::fprintf(stderr, "%s: [%s] %s\n", LevelName(level), module.c_str(), text.c_str());
        // Copy: a sink may remove itself.
        auto sinks = s.sinks;
        // Sinks run with the lock held, so other threads' lines wait for them. One removed during
        // this loop still gets the current line.
        for (auto& [id, sink] : sinks)
            sink(level, module, text);
    });
}

void Log::SetEnabled(bool enabled) {
    State().enabled.store(enabled, std::memory_order_relaxed);
}
bool Log::IsEnabled() {
    return State().enabled.load(std::memory_order_relaxed);
}
void Log::SetPrintLevel(LogLevel level) {
    Locked([&](LogState& s) { s.printLevel = level; });
}

int Log::AddSink(Sink sink) {
    return Locked([&](LogState& s) {
        // Ids are not reused after removal, so an old id cannot remove a newer sink.
        int id = s.nextSink++;
        s.sinks[id] = std::move(sink);
        return id;
    });
}
void Log::RemoveSink(int id) {
    Locked([&](LogState& s) { s.sinks.erase(id); });
}

LogCapture::LogCapture() {
    // The sink holds this, so the capture must stay at its address until the destructor removes
    // the sink.
    id_ = Log::AddSink([this](LogLevel level, const std::string& module, const std::string& text) {
        lines_.push_back({level, module, text});
    });
}
LogCapture::~LogCapture() {
    Log::RemoveSink(id_);
}

bool LogCapture::Contains(const std::string& fragment) const {
    return Count(fragment) > 0;
}
int LogCapture::Count(const std::string& fragment) const {
    int n = 0;
    // Counts matching lines, not occurrences, and ignores the module name.
    for (const Line& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace eng
