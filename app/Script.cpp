/*
 * Turns one line of a test script into a command, or into an error that carries the line number.
 * The line is split at white space: the first word picks the branch, and the remaining words are
 * counted and checked there. Key and button names are looked up in two tables. No state is kept
 * between calls, so the caller counts the lines, and it must look at the error and the empty flag
 * before it runs the command.
 */
#include "app/Script.h"

#include <cmath>
#include <sstream>

#include "app/Numbers.h"

namespace {
// A coordinate within a few screens of the reference surface.
bool ToCoordinate(const std::string& s, double& out) {
    // The range includes both ends, and out is compared only once the parse has succeeded.
    return ParseDecimal(s, out) && std::fabs(out) <= SCRIPT_COORDINATE_MAX;
}

// The shift flag lets two names share one key: tab and shift-tab both give Key::Tab.
struct KeyName {
    const char* name;
    eng::Key key;
    bool shift;
};
constexpr KeyName kKeys[] = {{"up", eng::Key::Up, false},         {"down", eng::Key::Down, false},
                             {"left", eng::Key::Left, false},     {"right", eng::Key::Right, false},
                             {"enter", eng::Key::Enter, false},   {"space", eng::Key::Space, false},
                             {"tab", eng::Key::Tab, false},       {"shift-tab", eng::Key::Tab, true},
                             {"escape", eng::Key::Escape, false}, {"back", eng::Key::Back, false}};

struct PadName {
    const char* name;
    eng::PadButton button;
};
constexpr PadName kPads[] = {{"a", eng::PadButton::A},
                             {"b", eng::PadButton::B},
                             {"x", eng::PadButton::X},
                             {"y", eng::PadButton::Y},
                             {"back", eng::PadButton::Back},
                             {"start", eng::PadButton::Start},
                             {"lb", eng::PadButton::LeftShoulder},
                             {"rb", eng::PadButton::RightShoulder},
                             {"up", eng::PadButton::DPadUp},
                             {"down", eng::PadButton::DPadDown},
                             {"left", eng::PadButton::DPadLeft},
                             {"right", eng::PadButton::DPadRight}};
} // namespace

// Written by hand apart from the table, so a key added to kKeys must be named here too.
const char* const SCRIPT_KEY_NAMES =
    "up down left right enter space tab shift-tab escape back, or a letter a-z";
const char* const SCRIPT_PAD_NAMES = "a b x y back start lb rb up down left right";

ParsedLine ParseScriptLine(const std::string& text, int lineNumber) {
    ParsedLine p;
    p.command.line = lineNumber;
    std::istringstream in(text);
    std::string word;
    // Only a # at the start of the first word makes a comment; in "quit # done" the # and done
    // count as arguments and the line is refused. A skipped line keeps the default kind, Quit, so
    // it must not be executed.
    if (!(in >> word) || word[0] == '#') {
        p.empty = true;
        return p;
    }
    std::vector<std::string> rest;
    for (std::string w; in >> w;)
        rest.push_back(w);
    // Sets the error and returns a copy of p, so a branch can refuse the line in one statement.
    auto fail = [&](const std::string& why) {
        p.error = "line " + std::to_string(lineNumber) + ": " + why;
        return p;
    };
    using K = ScriptCommand::Kind;
    ScriptCommand& c = p.command;
    if (word == "wait") {
        double s = 0;
        // The count is tested first, so rest[0] is read only when it exists.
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
        // Names may hold spaces. The words are joined again with one space between them, so a run
        // of spaces in the script shrinks to one.
        for (std::size_t i = 1; i < rest.size(); ++i)
            name += " " + rest[i];
        c.kind = word == "tap-object"     ? K::TapObject
                 : word == "press-object" ? K::PressObject
                                          : K::ReleaseObject;
        c.arg = name;
    } else if (word == "key") {
        if (rest.size() != 1) return fail(std::string("key takes one name: ") + SCRIPT_KEY_NAMES);
        const std::string& name = rest[0];
        c.kind = K::Key;
        // One lower-case letter is a key by itself and skips the table, whose names are all
        // longer; "A" falls through and is refused as unknown.
        if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
            c.key = eng::Key::Letter;
            c.letter = name[0];
            return p;
        }
        bool known = false;
        for (const KeyName& k : kKeys)
            if (name == k.name) {
                c.key = k.key;
                c.shift = k.shift;
                known = true;
            }
        if (!known) return fail("unknown key \"" + name + "\"; keys: " + SCRIPT_KEY_NAMES);
    } else if (word == "pad") {
        if (rest.size() != 1) return fail(std::string("pad takes one button: ") + SCRIPT_PAD_NAMES);
        bool known = false;
        for (const PadName& b : kPads)
            if (rest[0] == b.name) {
                c.pad = b.button;
                known = true;
            }
        if (!known) return fail("unknown pad button \"" + rest[0] + "\"; buttons: " + SCRIPT_PAD_NAMES);
        c.kind = K::Pad;
    } else if (word == "screenshot" || word == "dump") {
        // A file name cannot hold a space: "dump my file.json" gives two words and is refused.
        if (rest.size() != 1) return fail(word + " takes one file name" + (word == "dump" ? " (or -)" : ""));
        // Only dump can write to standard output.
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
