#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Script.h"

TEST(Options, ParsesEveryOption) {
    auto p = ParseOptions({"--headless", "--seed", "7", "--store", "/tmp/s.db", "--scene", "Menu", "--level",
                           "12", "--quit-after", "2.5", "--fast", "--script", "-", "--size", "1080x1920"});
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
}

TEST(Options, RejectsBadValuesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    for (const Case& c : std::vector<Case>{{{"--level", "0"}, "1 to 1000"},
                                           {{"--level", "1001"}, "1 to 1000"},
                                           {{"--seed", "x"}, "whole number"},
                                           {{"--store"}, "needs a value"},
                                           {{"--fast"}, "needs --headless"},
                                           {{"--size", "12"}, "WIDTHxHEIGHT"},
                                           {{"--bogus"}, "unknown option"}}) {
        auto p = ParseOptions(c.args);
        EXPECT_NE(p.error.find(c.fragment), std::string::npos) << c.args[0] << ": " << p.error;
    }
}

TEST(Script, ParsesCommandsAndSkipsCommentsAndBlankLines) {
    using K = ScriptCommand::Kind;
    EXPECT_TRUE(ParseScriptLine("   ", 1).empty);
    EXPECT_TRUE(ParseScriptLine("# taps the first tile", 1).empty);
    auto w = ParseScriptLine("wait 1.5", 2);
    EXPECT_EQ(w.command.kind, K::Wait);
    EXPECT_DOUBLE_EQ(w.command.seconds, 1.5);
    auto t = ParseScriptLine("tap 540 1600", 3);
    EXPECT_EQ(t.command.kind, K::Tap);
    EXPECT_FLOAT_EQ(t.command.y, 1600);
    auto o = ParseScriptLine("tap-object Canvas/btnPause", 4);
    EXPECT_EQ(o.command.kind, K::TapObject);
    EXPECT_EQ(o.command.arg, "Canvas/btnPause");
    EXPECT_EQ(ParseScriptLine("dump -", 5).command.arg, "-");
    EXPECT_EQ(ParseScriptLine("quit", 6).command.kind, K::Quit);
}

TEST(Script, MalformedLinesNameTheLineAndTheReason) {
    for (const char* bad :
         {"wait", "wait soon", "tap 10", "tap a b", "screenshot", "screenshot -", "jump 3", "quit now"}) {
        auto p = ParseScriptLine(bad, 9);
        EXPECT_EQ(p.error.rfind("line 9: ", 0), 0u) << bad << " -> " << p.error;
    }
}
