#include "engine/log.h"

#include <cstdio>
#include <map>

namespace eng {
namespace {
struct LogState {
    bool enabled = true;
    LogLevel printLevel = LogLevel::Warning;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
};
LogState& State() {
    static LogState state;
    return state;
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
    LogState& s = State();
    if (!s.enabled) return;
    if (level >= s.printLevel)
        std::fprintf(stderr, "%s: [%s] %s\n", LevelName(level), module.c_str(), text.c_str());
    // Copy: a sink may remove itself.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks)
        sink(level, module, text);
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::IsEnabled() {
    return State().enabled;
}
void Log::SetPrintLevel(LogLevel level) {
    State().printLevel = level;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int id = s.nextSink++;
    s.sinks[id] = std::move(sink);
    return id;
}
void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

LogCapture::LogCapture() {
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
    for (const Line& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

} // namespace eng
