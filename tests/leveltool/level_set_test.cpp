/*
 * Runs the generator over a folder that already holds files and checks which ones it may replace.
 * A level survives if the hand-edited list names it, its own flag is set, or its broken text still
 * mentions the flag; other files in the range are written anew.
 */
#include "level_set.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "level_generator.h"
#include "level_writer.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(LevelSet, GenerateWritesTheRangeAndLeavesHandEditedLevelsAlone) {
    const std::string dir = testing::TempDir() + "level_set_generate";
    ASSERT_EQ(std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str()), 0);
    WriteTextFile(dir + "/hand_edited.txt", "# mine\n3   # the heart\n");
    WriteTextFile(dir + "/Level3.tmj", "designer's level 3");
    // Seed 99 differs from the run's 11, so an overwritten file would show in the later
    // comparison.
    LevelDefinition flagged = GenerateLevel(5, 99);
    flagged.handEdited = true;
    WriteTextFile(dir + "/Level5.tmj", WriteLevelJson(flagged));
    // Does not parse, yet is kept because the flag's name is in the text; Level7 lacks it and is
    // replaced.
    WriteTextFile(dir + "/Level6.tmj", "{\"handEdited\" broken while editing");
    WriteTextFile(dir + "/Level7.tmj", "an old generated file that no longer parses");

    GenerateOptions options;
    options.seed = 11;
    options.outDir = dir;
    options.from = 2;
    options.to = 7;
    const GenerateSummary summary = GenerateLevelSet(options);
    EXPECT_EQ(summary.written, 3); // 2, 4 and 7
    // Three kept and three written account for all six levels from 2 to 7.
    EXPECT_EQ(summary.kept, (std::vector<int>{3, 5, 6}));
    EXPECT_TRUE(summary.errors.empty());

    EXPECT_EQ(ReadFile(dir + "/Level2.tmj"), WriteLevelJson(GenerateLevel(2, 11)));
    EXPECT_EQ(ReadFile(dir + "/Level3.tmj"), "designer's level 3");
    EXPECT_EQ(ReadFile(dir + "/Level5.tmj"), WriteLevelJson(flagged));
    EXPECT_EQ(ReadFile(dir + "/Level7.tmj"), WriteLevelJson(GenerateLevel(7, 11)));
    EXPECT_FALSE(std::ifstream(dir + "/Level1.tmj").good()) << "outside the range";
    EXPECT_TRUE(std::ifstream(dir + "/tiles.tsj").good()) << "the maps' tileset comes along";
    EXPECT_EQ(ListLevelFiles(dir), (std::vector<int>{2, 3, 4, 5, 6, 7}));
}
