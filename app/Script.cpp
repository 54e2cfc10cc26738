#include "app/Script.h"

#include <cstdlib>
#include <sstream>

namespace {
bool ToNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size();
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
        if (rest.size() != 1 || !ToNumber(rest[0], s) || s < 0)
            return fail("wait takes one number of seconds");
        c.kind = K::Wait;
        c.seconds = s;
    } else if (word == "tap" || word == "press" || word == "move" || word == "release") {
        double x = 0, y = 0;
        if (rest.size() != 2 || !ToNumber(rest[0], x) || !ToNumber(rest[1], y))
            return fail(word + " takes two numbers: X Y in reference pixels");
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
