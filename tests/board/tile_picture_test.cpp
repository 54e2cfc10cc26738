// A tile whose picture file is missing shows its kind's number on a face of its own (the loss still
// logged), so the level stays playable.
#include "board_fixture.h"

#include <filesystem>

#include "engine/headless_backend.h"
#include "engine/sprite.h"
#include "engine_sdl/png_bytes.h"

TEST_F(BoardTest, AMissingPictureGivesTheTileItsKindsPlaceholderAndTheLevelPlaysOn) {
    eng::Assets::SetRoots({(std::filesystem::path(::testing::TempDir()) / "tiletrio_no_pictures").string()});
    eng::LogCapture log;
    StartPlaying(Level({Row(6)}, {3, 7}));
    std::map<int, std::shared_ptr<const eng::Bitmap>> faces;
    for (ItemTile* t : Tiles()) {
        const int kind = static_cast<int>(t->itemData->itemType);
        ASSERT_NE(t->icon->sprite, nullptr) << "kind " << kind;
        EXPECT_EQ(t->icon->sprite->name, "board/placeholder_" + std::to_string(kind));
        faces[kind] = eng::Sprites::ImageOf(*t->icon->sprite);
        ASSERT_NE(faces[kind], nullptr);
        EXPECT_FALSE(faces[kind]->empty());
    }
    ASSERT_EQ(faces.size(), 2u);
    // Each kind has a face colour of its own.
    EXPECT_NE(faces[3]->GetPixel(20, 20), faces[7]->GetPixel(20, 20));
    EXPECT_TRUE(log.Contains("missing sprite \"Sprite/fruits/3\""));

    std::vector<ItemTile*> threes;
    for (ItemTile* t : Tiles())
        if (t->itemData->itemType == static_cast<Config::ITEM_TYPE>(3)) threes.push_back(t);
    ASSERT_EQ(threes.size(), 3u);
    for (ItemTile* t : threes) {
        Tap(t);
        Advance(0.6);
    }
    EXPECT_EQ(Tiles().size(), 3u);
    EXPECT_TRUE(Bar().empty());
}

// A file with a good header but data that breaks off would draw a blank face: it gets the
// placeholder as a missing file does, and a picture that decodes is kept.
TEST_F(BoardTest, APictureWhoseDataDoesNotDecodeGetsThePlaceholderToo) {
    using namespace png_bytes;
    const std::string root = (std::filesystem::path(::testing::TempDir()) / "tiletrio_bad_pictures").string();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/Sprite/fruits");
    eng::Assets::SetRoots({root});
    const std::string good = Grey(40, 40);
    Write(root + "/Sprite/fruits/3.png", good.substr(0, good.size() / 2));                  // truncated
    Write(root + "/Sprite/fruits/5.png", File(40, 40, 8, 0, std::string(40 * 41, '\x09'))); // bad filters
    Write(root + "/Sprite/fruits/7.png", good);
    eng::HeadlessBackend backend; // brings the decoder the game asks (not opened: nothing is drawn)
    eng::LogCapture log;
    StartPlaying(Level({Row(12)}, {3, 5, 7, 9}));
    const std::map<int, std::string> want = {{3, "board/placeholder_3"},
                                             {5, "board/placeholder_5"},
                                             {7, "Sprite/fruits/7"},
                                             {9, "board/placeholder_9"}}; // no file at all
    ASSERT_EQ(Tiles().size(), 12u);
    for (ItemTile* t : Tiles()) {
        const int kind = static_cast<int>(t->itemData->itemType);
        ASSERT_NE(t->icon->sprite, nullptr) << "kind " << kind;
        EXPECT_EQ(t->icon->sprite->name, want.at(kind));
    }
    EXPECT_EQ(log.Count("picture does not decode"), 2);
}
