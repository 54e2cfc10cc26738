// The day's deal: pinned dates deal the same level and kinds on every machine, each comes with a line
// that wins it, and the board's records stand where the level file's cells do, so the line wins on
// the real board too.
#include "board/DailyDeal.h"

#include "board/DealSolver.h"
#include "board/FairDeal.h"
#include "board/LevelFile.h"
#include "board_fixture.h"
#include "state/CivilDate.h"
#include "state/DailyChallenge.h"

namespace {

int Day(const char* iso) {
    return Civil::DayNumber(*Civil::ParseIso(iso));
}

TEST(DailyDeal, PinnedDatesDealTheirLevelAndKindsWithAWinningLine) {
    struct Pin {
        const char* date;
        int level;
        std::uint64_t hash;
        bool built; // the solver gave up within the fair deals' budget: the deal was built winnable
    };
    // A change of the draw, the level table or a shipped level in the table changes every player's
    // day: update these only on purpose.
    const Pin pins[] = {
        {"2027-01-05", 237, 0x4717a7b873f6a728ULL, false}, {"2027-01-08", 297, 0xae7bf42d181bedcaULL, false},
        {"2027-01-31", 397, 0x1b23cf3e7f4c6c53ULL, false}, {"2028-02-29", 231, 0x21b40ff8b36a2acaULL, false},
        {"2030-12-31", 277, 0x061bea0119b56dffULL, false}, {"2027-06-14", 300, 0xcbc44c66e9d622b5ULL, false},
    };
    for (const Pin& pin : pins) {
        SCOPED_TRACE(pin.date);
        const DailyDeal daily = DealOfDay(Day(pin.date));
        ASSERT_TRUE(daily.error.empty()) << daily.error;
        EXPECT_EQ(daily.deal.level, pin.level);
        EXPECT_EQ(DealHash(daily.deal.kinds), pin.hash);
        EXPECT_EQ(daily.built, pin.built);
        const LevelFileResult file = LoadLevelFile(daily.deal.level);
        ASSERT_TRUE(file.ok());
        EXPECT_TRUE(DealTapsWin(BoardModel(DealFromLevel(file.level, daily.deal.kinds)), daily.deal.line));
    }
}

} // namespace

class DailyDealBoardTest : public BoardTest {};

TEST_F(DailyDealBoardTest, TheBoardsRecordsStandWhereTheLevelFilesCellsDo) {
    const DailyDeal daily = DealOfDay(Day("2027-01-05"));
    const LevelFileResult file = LoadLevelFile(daily.deal.level);
    ASSERT_TRUE(file.ok());
    Start(file.level, daily.deal.level);
    ASSERT_TRUE(RepeatDeal(*board, daily.deal));
    const std::vector<BoardTile> dealt = DealFromBoard(*board);
    const std::vector<BoardTile> filed = DealFromLevel(file.level, daily.deal.kinds);
    ASSERT_EQ(dealt.size(), filed.size());
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        EXPECT_EQ(dealt[i].floor, filed[i].floor) << i;
        EXPECT_FLOAT_EQ(dealt[i].x, filed[i].x) << i;
        EXPECT_FLOAT_EQ(dealt[i].y, filed[i].y) << i;
        EXPECT_EQ(dealt[i].kind, filed[i].kind) << i;
    }
    EXPECT_TRUE(DealTapsWin(BoardModel(dealt), daily.deal.line));
}
