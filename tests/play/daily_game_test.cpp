// A daily game in the real play scene: the day's deal with its winning line, a win that pays the day
// once and touches no saved level, level stars or star chest, and a retry or "show me the way" that
// stays on the same day.
#include <map>

#include "ads/AdsSettings.h"
#include "ads/AnalyticsEvents.h"
#include "board/DailyDeal.h"
#include "play/LosePopup2.h"
#include "play/WinPopup2.h"
#include "popup_fixture.h"
#include "state/DailyChallenge.h"

namespace {

// Adds one for each stored event of that name, as a true comparison counts as 1.
int Logged(const std::string& name) {
    int n = 0;
    for (const eng::StoreEvent& e : eng::Store::Current().Events())
        n += e.name == name;
    return n;
}

class DailyGameTest : public PopupTest {
protected:
    // The base set-up comes first; today is read last, once the clock is fixed, so that the day
    // and its deal are the same whenever the test runs. Analytics is on because the tests count
    // logged events.
    void SetUp() override {
        PopupTest::SetUp();
        AdsSettings::current().analytics = true;
        Config::wallClock = WallClock::Fixed(1799150400, 0); // 2027-01-05 12:00 UTC
        today = Config::GetToday();
    }
    void TearDown() override {
        // The settings object is shared between tests, so the switch is put back.
        AdsSettings::current().analytics = false;
        PopupTest::TearDown();
    }
    // Loads "Play" as the calendar does for `day` and waits until the board has landed.
    void PlayDay(int day) {
        Config::RequestDaily(day);
        LoadPlaying(0);
    }
    // Returns null once the tile is no longer among the board's tiles, so callers must check.
    ItemTile* TileById(int id) {
        for (ItemTile* t : board->BoardTiles())
            if (t->indexShowTile == id) return t;
        return nullptr;
    }
    // Taps the deal's winning line through the pointer path, each tile once it may be taken.
    void TapTheLine() {
        // A copy, so that the order being followed cannot change while the taps change the board.
        const std::vector<int> line = board->dealWinningLine;
        for (int id : line) {
            // Each tile gets up to 100 waits of 0.05 s, or 5 s of game time, until it may be
            // taken. One that never may is passed over, and the caller's check for a win then
            // fails.
            for (int wait = 0; wait < 100; ++wait) {
                ItemTile* tile = TileById(id);
                if (tile && tile->GetTouch_Avaiable() && board->IsItemTileMoveToSlot()) {
                    Tap(tile);
                    break;
                }
                Advance(0.05);
            }
            Advance(0.3);
        }
    }
    int today = 0;
};

TEST_F(DailyGameTest, TheDaysDealIsDealtAndItsWinPaysTheDayOnceAndNothingElse) {
    Config::SetCoin(100);
    PlayDay(today);
    ASSERT_TRUE(gpm->daily);
    EXPECT_EQ(gpm->level, DailyRules::LevelOfDay(today));
    const DailyDeal deal = DealOfDay(today);
    EXPECT_EQ(board->dealAsDealt.kinds, deal.deal.kinds);
    EXPECT_EQ(board->dealWinningLine, deal.deal.line);
    EXPECT_EQ(gpm->txtLevel->text, "Daily: January 5");
    // -1 stands for a key not stored, so the later comparison also catches a daily win that
    // creates it.
    const int storedLevel = eng::Store::Current().GetInt("CURR_LEVEL", -1);

    TapTheLine();
    Advance(1.5);
    ASSERT_EQ(Config::gameState, Config::GAME_STATE::WIN);
    ASSERT_TRUE(Shown(gpm->winPopup->popupReward));
    const int stars = gpm->starGroup->currStar;
    const DailyCalendar calendar = Config::GetDailyCalendar();
    EXPECT_EQ(calendar.StarsOf(today), stars);
    EXPECT_TRUE(calendar.Won(today));
    // The coins are already in the balance before the claim button is pressed, which is why the
    // same sum is expected again after it.
    EXPECT_EQ(Config::GetCoin(), 100 + DailyRules::CoinsForStars(stars));
    EXPECT_EQ(eng::Store::Current().GetInt("CURR_LEVEL", -1), storedLevel);
    EXPECT_FALSE(eng::Store::Current().HasKey("levelStar"));
    EXPECT_EQ(Config::GetChestCountStar(), 0);
    EXPECT_FALSE(Shown(gpm->winPopup->sliderReward)) << "a daily win pays no multiplied video";
    EXPECT_EQ(gpm->winPopup->txtNextLevel->text, "Calendar");

    Advance(1.0);
    Press(gpm->winPopup->btnClaim);
    Advance(0.6);
    EXPECT_EQ(Config::GetCoin(), 100 + DailyRules::CoinsForStars(stars)) << "the claim pays nothing more";
    EXPECT_EQ(Logged(AnalyticsEvents::DAILY_START), 1);
    EXPECT_EQ(Logged(AnalyticsEvents::DAILY_WIN), 1);
    EXPECT_EQ(Logged(AnalyticsEvents::LEVEL_START), 0);
    EXPECT_EQ(Logged(AnalyticsEvents::LEVEL_WIN), 0);

    // Played again, the day deals the same and pays nothing.
    PlayDay(today);
    EXPECT_EQ(board->dealAsDealt.kinds, deal.deal.kinds);
    TapTheLine();
    Advance(1.5);
    ASSERT_EQ(Config::gameState, Config::GAME_STATE::WIN);
    // The sum is unchanged from the first win: the stars are paid for once, on top of the 100
    // coins set at the start.
    EXPECT_EQ(Config::GetCoin(), 100 + DailyRules::CoinsForStars(stars));
    EXPECT_EQ(gpm->winPopup->txtHint->text, "Day already done: no coins this time");
}

TEST_F(DailyGameTest, ALostDayRetriesAndShowsTheWayOnTheSameDay) {
    PlayDay(today);
    // Kept from before the loss, since the later deals must be compared with the first one.
    const std::vector<int> kinds = board->dealAsDealt.kinds;
    gpm->SetGameLose();
    Advance(2.8);
    EXPECT_EQ(Logged(AnalyticsEvents::DAILY_LOSE), 1);
    Press(gpm->losePopup->btnNoThanks);
    Advance(0.5);
    ASSERT_TRUE(Shown(gpm->losePopup->btnRestart));
    Press(gpm->losePopup->btnRestart);
    Advance(0.5);
    // The restart loads the scene afresh, so the old pointers are replaced before use.
    gpm = GamePlayManager::instance;
    board = GameLevelManager::instance;
    ASSERT_TRUE(gpm->daily);
    EXPECT_EQ(gpm->dailyDay, today);
    EXPECT_EQ(board->dealAsDealt.kinds, kinds);
    EXPECT_FALSE(Config::GetDailyCalendar().Won(today));

    // A second loss is needed to reach the lose popup's other button, again by way of declining
    // the revive.
    gpm->SetGameLose();
    Advance(2.8);
    Press(gpm->losePopup->btnNoThanks);
    Advance(0.5);
    ASSERT_TRUE(Shown(gpm->losePopup->btnShowWay));
    Press(gpm->losePopup->btnShowWay);
    Advance(0.5);
    gpm = GamePlayManager::instance;
    EXPECT_TRUE(gpm->watchingWay);
    EXPECT_TRUE(gpm->daily);
    EXPECT_EQ(GameLevelManager::instance->dealAsDealt.kinds, kinds);
}

} // namespace
