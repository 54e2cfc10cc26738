#pragma once
// Test scripts: one command a line, run on game time.
//   wait SECONDS | tap X Y | press X Y | move X Y | release X Y       (reference pixels 1080x1920, top left)
//   tap-object NAME-OR-PATH | press-object NAME | release-object NAME
//   key NAME | pad BUTTON                                            (a key press, a pad button's press)
//   screenshot FILE.png | dump FILE.json | dump - | quit
// Blank lines and lines starting with # are skipped.
#include <string>
#include <vector>

#include "engine/key_input.h"

// Limits that keep a script from hanging or jumping off the screen (a wait of a day is a typo).
constexpr double SCRIPT_WAIT_MAX_SECONDS = 3600;
constexpr double SCRIPT_COORDINATE_MAX = 100000;

struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        Press,
        Move,
        Release,
        TapObject,
        PressObject,
        ReleaseObject,
        Key,
        Pad,
        Screenshot,
        Dump,
        Quit
    };
    Kind kind = Kind::Quit;
    double seconds = 0;                     // Wait
    float x = 0, y = 0;                     // Tap, Press, Move, Release
    std::string arg;                        // object name/path or file
    eng::Key key = eng::Key::Up;            // Key
    char letter = 0;                        // Key: a letter key
    bool shift = false;                     // Key: shift-tab
    eng::PadButton pad = eng::PadButton::A; // Pad
    int line = 0;
};

struct ParsedLine {
    bool empty = false; // blank or comment
    ScriptCommand command;
    std::string error; // "line N: reason" when malformed
};

ParsedLine ParseScriptLine(const std::string& text, int lineNumber);

// The names `key` and `pad` take, for their error message and the README.
extern const char* const SCRIPT_KEY_NAMES;
extern const char* const SCRIPT_PAD_NAMES;
