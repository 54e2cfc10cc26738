#pragma once
// Engine log: levelled lines with a module prefix ("[board] ..."), one global off switch. One per
// process, for code with or without an engine, on any thread (lines and sinks never interleave).
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
public:
    // Writes "[module] text" at the given level, unless logging is switched off.
    static void Write(LogLevel level, const std::string& module, const std::string& text);
    static void Info(const std::string& module, const std::string& text) {
        Write(LogLevel::Info, module, text);
    }
    static void Warning(const std::string& module, const std::string& text) {
        Write(LogLevel::Warning, module, text);
    }
    static void Error(const std::string& module, const std::string& text) {
        Write(LogLevel::Error, module, text);
    }

    // The global switch (the pre-load scene turns it off for a whole run).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Lowest level that reaches stderr (default Warning, so informational lines stay quiet).
    static void SetPrintLevel(LogLevel level);

    // A sink sees every line that passes the switch; tests use it to assert on log lines.
    using Sink = std::function<void(LogLevel, const std::string& module, const std::string& text)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Captures log lines for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    struct Line {
        LogLevel level;
        std::string module;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    // True when some captured line's text contains the fragment.
    bool Contains(const std::string& fragment) const;
    int Count(const std::string& fragment) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<Line> lines_;
};

} // namespace eng
