// A designer's own level map on the command line: --level-file and --fair-deals, and the program's
// clean refusal of a bad map (the file and the reason, exit code 2, no crash).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/LevelFileStart.h"
#include "app/Options.h"

namespace {
// Runs the program; its exit code and what it wrote to standard error.
int RunGame(const std::string& args, std::string& err) {
    // The order of the redirections matters: standard error is pointed at the pipe first, then
    // standard output is dropped. The other way round both would be lost. The one-second limit
    // ends a run whose map was accepted.
    const std::string command = std::string(TILETRIO_BINARY) +
                                " --headless --fast --ads off --quit-after 1 " + args + " 2>&1 >/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::array<char, 512> buf{};
    err.clear();
    // A line longer than the buffer arrives in pieces of up to 511 characters, which are joined
    // again here.
    while (pipe && std::fgets(buf.data(), buf.size(), pipe.get()))
        err += buf.data();
    // Releasing the pointer first means the stream is closed once, here, where its status can be
    // read. A program killed by a signal gives -1, so a crash cannot pass for exit code 2.
    const int status = pclose(pipe.release());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
std::string Write(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is used.
    std::ofstream(path) << text;
    return path;
}
// A shipped map (21 tiles) with one tile taken off its top floor.
std::string TwentyTiles() {
    std::ifstream in(std::string(TT_ASSET_DIR) + "/NewLevel/Level2.tmj");
    nlohmann::json map = nlohmann::json::parse(in, nullptr, false);
    for (auto& gid : map["layers"][1]["data"])
        if (gid != 0) {
            // Zero marks an empty cell, so clearing the first filled one leaves 20 tiles, and 20 /
            // 3 leaves a remainder of 2.
            gid = 0;
            break;
        }
    return Write("twenty_tiles.tmj", map.dump());
}
} // namespace

TEST(LevelFileOption, ParsesTheMapAndTheFairDealsSwitch) {
    auto p = ParseOptions({"--level-file", "/tmp/mine.tmj", "--fair-deals", "off"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.levelFile, "/tmp/mine.tmj");
    EXPECT_EQ(p.options.fairDeals, 0);
    EXPECT_EQ(ParseOptions({"--fair-deals", "on"}).options.fairDeals, 1);
    // Without the switch the value is -1, which keeps "not given" apart from off (0) and on (1).
    EXPECT_EQ(ParseOptions({}).options.fairDeals, -1);
    EXPECT_NE(ParseOptions({"--fair-deals", "maybe"}).error.find("on or off"), std::string::npos);
    EXPECT_NE(ParseOptions({"--level-file"}).error, "");
}

TEST(LevelFileOption, ABadMapIsRefusedWithItsFileAndReason) {
    struct Case {
        std::string path;
        std::string reason;
    };
    // The files are written while this array is built, except the first, which is only named.
    const Case cases[] = {
        {testing::TempDir() + "no_such_level.tmj", "cannot open"},
        {Write("garbled.tmj", "{\"layers\": [ {\"data\": [1, 2"), "JSON"},
        {Write("empty.tmj", ""), ""},
        {Write("no_layers.tmj", "{\"width\": 3, \"height\": 3, \"layers\": []}"), ""},
        {TwentyTiles(), "the level has 20 tiles, not a multiple of three"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(UseLevelFile(c.path, 2, &error)) << c.path;
        // A match at position 0 means that the message begins with the path and a colon.
        EXPECT_EQ(error.rfind(c.path + ":", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        std::string err;
        // The same map goes through the whole program too, which must report the refusal on
        // standard error.
        EXPECT_EQ(RunGame("--level-file " + c.path, err), 2) << err;
        EXPECT_NE(err.find("tiletrio: " + c.path + ":"), std::string::npos) << err;
    }
}

// The counterpart of the refusals: one shipped map must pass the direct check and also run to a
// normal exit.
TEST(LevelFileOption, AShippedMapPlays) {
    std::string error;
    EXPECT_TRUE(UseLevelFile(std::string(TT_ASSET_DIR) + "/NewLevel/Level300.tmj", 2, &error)) << error;
    std::string err;
    EXPECT_EQ(RunGame("--level-file " + std::string(TT_ASSET_DIR) + "/NewLevel/Level300.tmj", err), 0) << err;
}
