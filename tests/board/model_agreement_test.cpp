// Every shipped level, once its board has landed: the cover detectors count, tile for tile, the covers
// of the board model's rule, and a tile is touchable exactly when the model calls it free.
#include "board/LevelFile.h"
#include "board_fixture.h"

namespace {
constexpr int kShards = 10;
} // namespace

class ModelAgreementTest : public BoardTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        eng::Log::SetEnabled(false);
    }
    void TearDown() override {
        BoardTest::TearDown();
        eng::Log::SetEnabled(true);
    }
};

TEST_P(ModelAgreementTest, TheDetectorsOfALandedBoardCountTheModelsCovers) {
    int covered = 0;
    for (int level = 1 + GetParam(); level <= LEVEL_COUNT; level += kShards) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelFileResult file = LoadLevelFile(level);
        ASSERT_TRUE(file.ok()) << file.error;
        TearDown();
        SetUp();
        Start(file.level, level);
        Advance(static_cast<double>(file.level.floors.size()) * 0.04 + 1.1); // every floor has landed
        ASSERT_EQ(board->boardModel.TileCount(), static_cast<int>(Tiles().size()));
        for (ItemTile* t : Tiles()) {
            const int cover = board->boardModel.CoverCount(t->indexShowTile);
            ASSERT_EQ(t->itemTileCheckCollision->countCollision, cover) << "tile " << t->indexShowTile;
            ASSERT_EQ(t->GetTouch_Avaiable(), board->boardModel.IsFree(t->indexShowTile))
                << "tile " << t->indexShowTile;
            covered += cover > 0;
        }
    }
    EXPECT_GT(covered, 1000) << "boards of one floor prove little";
}

INSTANTIATE_TEST_SUITE_P(Levels, ModelAgreementTest, ::testing::Range(0, kShards));
