#include "app/Script.h"

#include <cmath>
#include <sstream>

#include "app/Numbers.h"

namespace {
// A coordinate within a few screens of the reference surface.
bool ToCoordinate(const std::string& s, double& out) {
    return ParseDecimal(s, out) && std::fabs(out) <= SCRIPT_COORDINATE_MAX;
}
} // namespace

ParsedLine ParseScriptLine(const std::string& text, int lineNumber) {
    ParsedLine p;
    p.command.line = lineNumber;
    std::istringstream in(text);
    std::string word;
    if (!(in >> word) || word[0] == '#') {
        p.empty = true;
        return p;
    }
    std::vector<std::string> rest;
    for (std::string w; in >> w;)
        rest.push_back(w);
    auto fail = [&](const std::string& why) {
        p.error = "line " + std::to_string(lineNumber) + ": " + why;
        return p;
    };
    using K = ScriptCommand::Kind;
    ScriptCommand& c = p.command;
    if (word == "wait") {
        double s = 0;
        if (rest.size() != 1 || !ParseDecimal(rest[0], s) || s < 0 || s > SCRIPT_WAIT_MAX_SECONDS)
            return fail("wait takes one decimal number of seconds from 0 to " +
                        std::to_string(static_cast<int>(SCRIPT_WAIT_MAX_SECONDS)));
        c.kind = K::Wait;
        c.seconds = s;
    } else if (word == "tap" || word == "press" || word == "move" || word == "release") {
        double x = 0, y = 0;
        if (rest.size() != 2 || !ToCoordinate(rest[0], x) || !ToCoordinate(rest[1], y))
            return fail(word + " takes two numbers: X Y in reference pixels, each from -" +
                        std::to_string(static_cast<int>(SCRIPT_COORDINATE_MAX)) + " to " +
                        std::to_string(static_cast<int>(SCRIPT_COORDINATE_MAX)));
        c.kind = word == "tap" ? K::Tap : word == "press" ? K::Press : word == "move" ? K::Move : K::Release;
        c.x = static_cast<float>(x);
        c.y = static_cast<float>(y);
    } else if (word == "tap-object" || word == "press-object" || word == "release-object") {
        if (rest.empty()) return fail(word + " takes an object name or path");
        std::string name = rest[0];
        for (std::size_t i = 1; i < rest.size(); ++i)
            name += " " + rest[i];
        c.kind = word == "tap-object"     ? K::TapObject
                 : word == "press-object" ? K::PressObject
                                          : K::ReleaseObject;
        c.arg = name;
    } else if (word == "screenshot" || word == "dump") {
        if (rest.size() != 1) return fail(word + " takes one file name" + (word == "dump" ? " (or -)" : ""));
        if (word == "screenshot" && rest[0] == "-") return fail("screenshot needs a file name");
        c.kind = word == "screenshot" ? K::Screenshot : K::Dump;
        c.arg = rest[0];
    } else if (word == "quit") {
        if (!rest.empty()) return fail("quit takes nothing");
        c.kind = K::Quit;
    } else {
        return fail("unknown command \"" + word + "\"");
    }
    return p;
}
