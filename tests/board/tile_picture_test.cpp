// A tile whose picture file is missing shows its kind's number on a face of its own (the loss still
// logged), so the level stays playable.
#include "board_fixture.h"

#include <filesystem>

#include "engine/sprite.h"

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
