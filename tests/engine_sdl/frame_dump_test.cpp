// TILETRIO_DUMP_FRAME: the headless backend writes its last frame for the bare replay, naming what
// the drawer really decodes and the sizes it draws.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/headless_backend.h"
#include "engine/sprite.h"

using namespace eng;

namespace {
// Returns void because ASSERT_EQ leaves the function with a plain return. The colour does not
// matter to the test; the file's name and dimensions do.
void WritePng(const std::string& file, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

// Splits each line at white space, so the first word is the record's kind and the others are its
// fields. A blank line gives an empty entry, which the caller has to skip before reading word 0.
std::vector<std::vector<std::string>> ReadLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        lines.emplace_back();
        for (std::string w; words >> w;)
            lines.back().push_back(w);
    }
    return lines;
}
} // namespace

TEST(FrameDump, NamesTheDecodedFileTheDrawnSizesTheFontAndThePixelsMadeInCode) {
    const std::string root = ::testing::TempDir() + "tt_frame_dump";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/Sprite");
    std::filesystem::create_directories(root + "/out");
    Engine engine;
    Assets::SetRoots({root});
    WritePng(root + "/Sprite/big.png", 512, 512);
    // At 100 x 100 the 128-pixel copy has enough detail, so the drawer should decode it and leave
    // the 512-pixel picture alone.
    WritePng(root + "/Sprite/big~25.png", 128, 128); // the baked copy, newer than the picture
    // Drawn at 12 x 8 below, twice its size, so the dump can show that it stores the 6 x 4 source
    // pixels and not a scaled version.
    Bitmap made(6, 4, Color::Hex(0x11aa33));
    Sprites::CreateGenerated("test/made", made);

    DrawList list;
    DrawCommand big;
    big.texture = "Sprite/big";
    big.dst = {10, 20, 100, 100};
    list.Add(big);
    DrawCommand gen;
    gen.texture = "test/made";
    gen.dst = {0, 0, 12, 8};
    list.Add(gen);
    DrawCommand panel;
    panel.kind = DrawCommand::Kind::RoundedRect;
    panel.dst = {40, 50, 80, 30};
    panel.radius = 8;
    panel.shadowBlur = 4;
    panel.shadowColor = Color(0, 0, 0, 0.5f);
    list.Add(panel);
    DrawCommand clip;
    clip.kind = DrawCommand::Kind::PushClip;
    clip.dst = {0, 0, 100, 100};
    list.Add(clip);
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.dst = {0, 200, 200, 40};
    text.text = "Lv 7";
    text.fontSize = 24;
    list.Add(text);
    DrawCommand pop;
    pop.kind = DrawCommand::Kind::PopClip;
    list.Add(pop);

    HeadlessBackend backend;
    BackendSettings s;
    s.width = 200;
    s.height = 300;
    s.audio = false;
    ASSERT_TRUE(backend.Open(s));
    ASSERT_TRUE(backend.Render(list));
    // Close() writes the dump, so the variable has to be set before it. It is cleared right after,
    // or backends closed later in this process would dump too.
    setenv("TILETRIO_DUMP_FRAME", (root + "/out").c_str(), 1);
    backend.Close();
    unsetenv("TILETRIO_DUMP_FRAME");

    const auto lines = ReadLines(root + "/out/scene.txt");
    std::map<std::string, std::vector<std::vector<std::string>>> by;
    // Records of one kind keep their order in the file, so the quads come in draw order: 0 is the
    // big picture, 1 the generated one and 2 the panel.
    for (const auto& l : lines)
        if (!l.empty()) by[l[0]].push_back(l);
    ASSERT_EQ(by["screen"].size(), 1u);
    EXPECT_EQ(by["screen"][0], (std::vector<std::string>{"screen", "200", "300"}));
    ASSERT_EQ(by["file"].size(), 1u);
    EXPECT_EQ(by["file"][0][2], root + "/Sprite/big~25.png") << "the copy the drawer decodes at 100 x 100";
    // Text and clips have records of their own, so three quads come from six commands.
    ASSERT_EQ(by["quad"].size(), 3u);
    const auto& q = by["quad"][0];
    // Word 1 ties a quad to its picture: it repeats the word that the file record carries in the
    // same place.
    EXPECT_EQ(q[1], by["file"][0][1]);
    // The last two of these eight words are the position, 10 and 20 from big.dst; the panel's
    // check below reads the same two.
    EXPECT_EQ((std::vector<std::string>(q.begin() + 2, q.begin() + 10)),
              (std::vector<std::string>{"100", "100", "0", "0", "100", "100", "10", "20"}));

    // The picture made in code and the panel come as pixels, the panel with its shadow's margin.
    ASSERT_EQ(by["raw"].size(), 2u);
    const auto& raw = by["raw"][0];
    EXPECT_EQ(raw[2] + "x" + raw[3], "6x4");
    // The file named by the raw record holds the bitmap's bytes with no header, so its size equals
    // that of the pixel buffer.
    EXPECT_EQ(std::filesystem::file_size(raw[4]), made.pixels().size());
    // Repeats the panel's geometry so that RoundedRectSize gives the expected picture size, shadow
    // included, and no margin is written into the test.
    RoundedRectStyle style;
    style.width = 80;
    style.height = 30;
    style.radius = 8;
    style.shadowBlur = 4;
    int pw = 0, ph = 0;
    Bitmap::RoundedRectSize(style, pw, ph);
    EXPECT_EQ(by["raw"][1][2] + "x" + by["raw"][1][3], std::to_string(pw) + "x" + std::to_string(ph));
    // The margin is split evenly, so the picture starts left of and above the panel. If pw were
    // 100, the margin would be 20 and the left edge 40 - 10 = 30.
    const auto& pq = by["quad"][2];
    EXPECT_EQ(pq[8] + "," + pq[9],
              std::to_string(40 - (pw - 80) / 2) + "," + std::to_string(50 - (ph - 30) / 2));

    ASSERT_EQ(by["text"].size(), 1u);
    const auto& t = by["text"][0];
    EXPECT_EQ(t[1], "24");
    // The bytes of "Lv 7" are 4c 76 20 37. A bare space would split the text into two words in
    // ReadLines and shift the fields after it.
    EXPECT_EQ(t[14], "4c762037") << "the text, hex-coded so spaces and new lines survive";
    EXPECT_TRUE(std::filesystem::exists(t[15])) << "the font file the drawer opened: " << t[15];
    EXPECT_EQ(by["clip"].size(), 1u);
    EXPECT_EQ(by["unclip"].size(), 1u);
}

// A --fast run draws no frame: the dump must say why its folder stays empty, not pass in silence.
TEST(FrameDump, SaysSoWhenNoFrameWasDrawn) {
    const std::string out = ::testing::TempDir() + "tt_frame_dump_none";
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    Engine engine;
    HeadlessBackend backend;
    BackendSettings s;
    s.audio = false;
    ASSERT_TRUE(backend.Open(s));
    // Nothing has been rendered when the backend closes. The variable and the capture must both be
    // in place first, as the message appears during Close().
    setenv("TILETRIO_DUMP_FRAME", out.c_str(), 1);
    ::testing::internal::CaptureStderr();
    backend.Close();
    const std::string said = ::testing::internal::GetCapturedStderr();
    unsetenv("TILETRIO_DUMP_FRAME");
    EXPECT_NE(said.find("no frame was drawn"), std::string::npos) << said;
    EXPECT_NE(said.find(out), std::string::npos) << said;
    // The message must name the folder, and no scene file may be left there that could pass for a
    // real frame.
    EXPECT_FALSE(std::filesystem::exists(out + "/scene.txt"));
}
