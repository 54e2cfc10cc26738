/*
 * Checks the two text parsers of the program, the one for command-line options and the one for
 * script lines. Both hand back a result that carries either the parsed values or an error text,
 * and nothing is run here. The good cases compare the parsed fields; the bad ones mostly look for
 * a telling fragment of the message, so its other wording may change. Script lines are parsed one
 * by one, with the line number passed in so that an error can name it.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Script.h"

TEST(Options, ParsesEveryOption) {
    // --headless has to be in this list because --fast is refused without it, as the next test
    // shows.
    auto p = ParseOptions({"--headless", "--seed", "7", "--store", "/tmp/s.db", "--scene", "Menu", "--level",
                           "12", "--quit-after", "2.5", "--fast", "--script", "-", "--size", "1080x1920",
                           "--lang", "pt_BR"});
    // Fatal, because the seed is dereferenced below and may be unset after a failed parse.
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(*p.options.seed, 7u);
    EXPECT_EQ(p.options.storePath, "/tmp/s.db");
    EXPECT_EQ(p.options.scene, "Menu");
    EXPECT_EQ(p.options.level, 12);
    EXPECT_DOUBLE_EQ(p.options.quitAfter, 2.5);
    EXPECT_TRUE(p.options.fast);
    EXPECT_EQ(p.options.script, "-");
    EXPECT_EQ(p.options.width, 1080);
    EXPECT_EQ(p.options.lang, "pt_BR");
    // "pseudo" is accepted although it lacks the form of pt_BR, while a bare "pt" is refused
    // below.
    EXPECT_EQ(ParseOptions({"--lang", "pseudo"}).options.lang, "pseudo");
}

TEST(Options, RejectsBadValuesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    // The vector type is spelled out because a loop cannot deduce one from nested braces. The
    // level cases sit just outside each end of the range: 0 and 1001 for 1 to 1000.
    for (const Case& c : std::vector<Case>{{{"--level", "0"}, "1 to 1000"},
                                           {{"--level", "1001"}, "1 to 1000"},
                                           {{"--seed", "x"}, "whole number"},
                                           {{"--store"}, "needs a value"},
                                           {{"--fast"}, "needs --headless"},
                                           {{"--size", "12"}, "WIDTHxHEIGHT"},
                                           {{"--bogus"}, "unknown option"},
                                           {{"--lang", "pt"}, "language code"},
                                           // A run that never ends, or a number read the wrong way.
                                           {{"--quit-after", "nan"}, "up to 1000000"},
                                           {{"--quit-after", "inf"}, "up to 1000000"},
                                           {{"--quit-after", "1e308"}, "up to 1000000"},
                                           {{"--quit-after", "0x10"}, "not \"0x10\""},
                                           {{"--quit-after", "-3"}, "above 0"},
                                           // An empty path is never the player's real save.
                                           {{"--store", ""}, "--store needs a file name"},
                                           {{"--script", ""}, "--script needs a file name"},
                                           {{"--store-journal", ""}, "--store-journal needs a file name"},
                                           {{"--scene", ""}, "--scene needs a scene name"},
                                           {{"--autoplay-levels", "0"}, "from 1 to 1000000"},
                                           {{"--autoplay-levels", "1e3"}, "not \"1e3\""},
                                           // Coins only go into a save the demo plays on.
                                           {{"--autoplay-coins", "500"}, "needs --autoplay"},
                                           {{"--autoplay", "--autoplay-coins", "-1"}, "from 0 to"},
                                           // A kill inside an action only with the journal that shows it.
                                           {{"--kill-at-intent", "spin:1"}, "needs --store-journal"},
                                           {{"--kill-at-intent", "spin:0+"}, "[NAME:]N[+]"},
                                           {{"--kill-at-intent", "spin:"}, "[NAME:]N[+]"}}) {
        auto p = ParseOptions(c.args);
        // Printing the first argument relies on each case having at least one.
        EXPECT_NE(p.error.find(c.fragment), std::string::npos) << c.args[0] << ": " << p.error;
    }
}

TEST(Script, ParsesCommandsAndSkipsCommentsAndBlankLines) {
    using K = ScriptCommand::Kind;
    // Blank and comment lines are no error: they come back flagged as empty, so a caller can pass
    // over them.
    EXPECT_TRUE(ParseScriptLine("   ", 1).empty);
    EXPECT_TRUE(ParseScriptLine("# taps the first tile", 1).empty);
    auto w = ParseScriptLine("wait 1.5", 2);
    EXPECT_EQ(w.command.kind, K::Wait);
    EXPECT_DOUBLE_EQ(w.command.seconds, 1.5);
    auto t = ParseScriptLine("tap 540 1600", 3);
    EXPECT_EQ(t.command.kind, K::Tap);
    // The second number is y, so "tap 540 1600" gives 1600 here.
    EXPECT_FLOAT_EQ(t.command.y, 1600);
    auto o = ParseScriptLine("tap-object Canvas/btnPause", 4);
    EXPECT_EQ(o.command.kind, K::TapObject);
    EXPECT_EQ(o.command.arg, "Canvas/btnPause");
    // "dump -" and "quit" are the lines GameClient sends, so a change to them breaks the tests
    // that drive the program.
    EXPECT_EQ(ParseScriptLine("dump -", 5).command.arg, "-");
    EXPECT_EQ(ParseScriptLine("quit", 6).command.kind, K::Quit);
}

TEST(Script, KeyAndPadLinesNameTheirKeyOrButton) {
    using K = ScriptCommand::Kind;
    struct Case {
        const char* line;
        eng::Key key;
        // Zero for a named key; only Key::Letter carries a character, as "key u" gives 'u'.
        // Capitals are refused below.
        char letter;
        bool shift;
    };
    for (const Case& c :
         {Case{"key up", eng::Key::Up, 0, false}, Case{"key enter", eng::Key::Enter, 0, false},
          Case{"key shift-tab", eng::Key::Tab, 0, true}, Case{"key back", eng::Key::Back, 0, false},
          Case{"key u", eng::Key::Letter, 'u', false}}) {
        auto p = ParseScriptLine(c.line, 1);
        ASSERT_TRUE(p.error.empty()) << c.line << ": " << p.error;
        EXPECT_EQ(p.command.kind, K::Key) << c.line;
        EXPECT_EQ(p.command.key, c.key) << c.line;
        EXPECT_EQ(p.command.letter, c.letter) << c.line;
        EXPECT_EQ(p.command.shift, c.shift) << c.line;
    }
    auto pad = ParseScriptLine("pad lb", 2);
    EXPECT_EQ(pad.command.kind, K::Pad);
    EXPECT_EQ(pad.command.pad, eng::PadButton::LeftShoulder);
    // A wrong name lists the right ones.
    for (const char* bad : {"key", "key U", "key f1", "key up down", "pad", "pad z", "pad a b"}) {
        auto p = ParseScriptLine(bad, 3);
        EXPECT_EQ(p.error.rfind("line 3: ", 0), 0u) << bad;
        // The expected list depends on the command: "key f1" must be answered with the key names,
        // among them shift-tab, and "pad z" with the button names, among them start.
        EXPECT_NE(p.error.find(std::string(bad).rfind("key", 0) == 0 ? "shift-tab" : "start"),
                  std::string::npos)
            << bad << " -> " << p.error;
    }
}

TEST(Script, MalformedLinesNameTheLineAndTheReason) {
    // These cover missing, non-numeric and surplus arguments and an unknown command. "screenshot
    // -" is refused although "dump -" is valid, so the dash is not accepted everywhere.
    for (const char* bad :
         {"wait", "wait soon", "tap 10", "tap a b", "screenshot", "screenshot -", "jump 3", "quit now"}) {
        auto p = ParseScriptLine(bad, 9);
        EXPECT_EQ(p.error.rfind("line 9: ", 0), 0u) << bad << " -> " << p.error;
    }
    // Waits that would hang the runner or never end, and hex read as seconds: refused with the limit.
    for (const char* bad : {"wait nan", "wait inf", "wait -inf", "wait 1e308", "wait 1e9", "wait 0x10",
                            "wait -1", "wait 3600.5"}) {
        auto p = ParseScriptLine(bad, 4);
        // The whole message is compared, since each of these gets the same text whether the number
        // is not finite, hex, negative or just too large, like 3600.5.
        EXPECT_EQ(p.error, "line 4: wait takes one decimal number of seconds from 0 to 3600") << bad;
    }
    // The upper limit itself is allowed.
    EXPECT_DOUBLE_EQ(ParseScriptLine("wait 3600", 1).command.seconds, 3600);
    // Exponents are valid in a wait, 2e-1 being 0.2, so "1e9" above fails for its size and not its
    // form. The whole-number option --autoplay-levels refuses "1e3".
    EXPECT_DOUBLE_EQ(ParseScriptLine("wait 2e-1", 1).command.seconds, 0.2);
    // Tap, press and move share one coordinate range, and a bad value is caught in either
    // position.
    for (const char* bad : {"tap nan 5", "tap 5 inf", "press 1e9 0", "move 0x20 5"}) {
        auto p = ParseScriptLine(bad, 2);
        EXPECT_NE(p.error.find("from -100000 to 100000"), std::string::npos) << bad << " -> " << p.error;
    }
}
