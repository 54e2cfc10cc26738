// Script parser: the input is a test script, parsed line by line as the script runner does. Every
// command it accepts must be one the runner can carry out without hanging or leaving the screen.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    int lineNumber = 0;
    for (std::string text; std::getline(in, text);) {
        const ParsedLine p = ParseScriptLine(text, ++lineNumber);
        FUZZ_CHECK(p.command.line == lineNumber);
        if (p.empty) continue;
        if (!p.error.empty()) {
            FUZZ_CHECK(p.error.rfind("line " + std::to_string(lineNumber) + ": ", 0) == 0);
            continue;
        }
        const ScriptCommand& c = p.command;
        using K = ScriptCommand::Kind;
        switch (c.kind) {
        case K::Wait:
            FUZZ_CHECK(std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= SCRIPT_WAIT_MAX_SECONDS);
            break;
        case K::Tap:
        case K::Press:
        case K::Move:
        case K::Release:
            FUZZ_CHECK(std::isfinite(c.x) && std::fabs(c.x) <= SCRIPT_COORDINATE_MAX);
            FUZZ_CHECK(std::isfinite(c.y) && std::fabs(c.y) <= SCRIPT_COORDINATE_MAX);
            break;
        case K::TapObject:
        case K::PressObject:
        case K::ReleaseObject:
        case K::Screenshot:
        case K::Dump:
            FUZZ_CHECK(!c.arg.empty());
            break;
        case K::Key:
            FUZZ_CHECK(c.key != eng::Key::Letter || (c.letter >= 'a' && c.letter <= 'z'));
            break;
        case K::Pad:
            FUZZ_CHECK(c.pad != eng::PadButton::None);
            break;
        case K::Quit:
            break;
        }
    }
    return 0;
}
