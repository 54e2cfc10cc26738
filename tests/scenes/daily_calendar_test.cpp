// The menu's daily calendar through the pointer path: a missed day opened for coins (adverts off: no
// video offered) or for a video (a failed one opens nothing), each logged; days that do not open say
// why.
#include <string>

#include "ads/AdsSettings.h"
#include "engine/named_values.h"
#include "menu/DailyPopup.h"
#include "menu_fixture.h"
#include "state/DailyChallenge.h"

namespace {

struct VideoAds : menutest::FakeAds {
    bool ready = true;
    ADS_CALLBACK_STATE answer = ADS_CALLBACK_STATE::SUCCESS;
    int videos = 0;
    bool isRewardAds_Avaiable() override { return ready; }
    void ShowRewardAd_CallBack(eng::OwnerLink, CallBack cb, const std::string&, int) override {
        ++videos;
        cb(answer);
    }
};

constexpr const char* kCard = "Canvas/SafeArea/DailyPopup/catchUpCard";

class DailyCalendarTest : public menutest::MenuTest {
protected:
    // Today is 16 January and the first day is the 10th, so the 12th and 13th count as missed.
    // Both are set before the menu loads. A null gateway means adverts off, and analytics must be
    // on for catch-ups to reach the event log.
    void Open(AdsGateway* ads) {
        Config::wallClock = WallClock::Fixed(1800100800, 0); // 2027-01-16 12:00 UTC
        eng::Store::Current().SetString("install_day", "2027-01-10");
        LoadMenu();
        Advance(1.5); // the Daily tile comes in last
        AdsGateway::Register(ads);
        AdsSettings::current().analytics = true;
        Config::SetCoin(150);
        ASSERT_TRUE(TapAndSettle("btnDaily", 1.2));
        ASSERT_TRUE(Active("Canvas/SafeArea/DailyPopup/popup"));
    }
    void TearDown() override {
        // Turned back off so the setting does not carry over into the next test.
        AdsSettings::current().analytics = false;
        MenuTest::TearDown();
    }
    // The calendar's square of January `date` (2027-01-01 is a Friday, the fifth square).
    static std::string Cell(int date) {
        // Squares are numbered from 0 in weeks that start on Monday, so 1 January is day4 and 12
        // January is day15.
        return "Canvas/SafeArea/DailyPopup/popup/Content/Days/day" + std::to_string(date + 3);
    }
    static int Jan(int date) { return Civil::DayNumber({2027, 1, date}); }
    static DailyDayState State(int date) { return Config::GetDailyCalendar().StateOf(Jan(date)); }
    // Reads the newest message, so at least one toast must have been shown before.
    static std::string LastToast() { return eng::NamedValues::Read("ui.toasts")["last"].back(); }
    static int CatchUpsLogged(const std::string& argument) {
        int n = 0;
        for (const eng::StoreEvent& e : eng::Store::Current().Events())
            n += e.name == "daily_catchup" && e.argument == argument;
        return n;
    }
};

TEST_F(DailyCalendarTest, WithAdvertsOffAMissedDayOpensForCoins) {
    Open(nullptr);
    ASSERT_TRUE(TapAndSettle(Cell(12), 0.8));
    ASSERT_TRUE(Active(kCard));
    EXPECT_FALSE(Active(std::string(kCard) + "/Card/btnCatchUpVideo")) << "no video with adverts off";
    ASSERT_TRUE(TapAndSettle(std::string(kCard) + "/Card/btnCatchUpCoins", 0.8));
    EXPECT_EQ(State(12), DailyDayState::CaughtUp);
    EXPECT_EQ(Config::GetCoin(), 150 - DailyRules::CATCH_UP_PRICE);
    EXPECT_EQ(CatchUpsLogged("2027-01-12 coins"), 1);
    EXPECT_FALSE(Active(kCard));
    EXPECT_FALSE(Active(Cell(12) + "/mark")) << "an opened day needs no catch-up sign";

    // Short of coins, the next one opens nothing.
    ASSERT_TRUE(TapAndSettle(Cell(13), 0.8));
    // The 150 coins pay for one catch-up but not for two, so the day stays missed.
    ASSERT_TRUE(TapAndSettle(std::string(kCard) + "/Card/btnCatchUpCoins", 0.8));
    EXPECT_EQ(State(13), DailyDayState::Missed);
    EXPECT_EQ(LastToast(), "Not enough coins");
}

TEST_F(DailyCalendarTest, AVideoOpensAMissedDayForNoCoinsAndAFailedOneOpensNothing) {
    VideoAds ads;
    ads.answer = AdsGateway::ADS_CALLBACK_STATE::FAIL;
    Open(&ads);
    ASSERT_TRUE(TapAndSettle(Cell(12), 0.8));
    ASSERT_TRUE(Active(std::string(kCard) + "/Card/btnCatchUpVideo"));
    ASSERT_TRUE(TapAndSettle(std::string(kCard) + "/Card/btnCatchUpVideo", 0.8));
    EXPECT_EQ(ads.videos, 1);
    EXPECT_EQ(State(12), DailyDayState::Missed);
    EXPECT_TRUE(Active(kCard)) << "the offer stays for another try";

    ads.answer = AdsGateway::ADS_CALLBACK_STATE::SUCCESS;
    ASSERT_TRUE(TapAndSettle(std::string(kCard) + "/Card/btnCatchUpVideo", 0.8));
    EXPECT_EQ(State(12), DailyDayState::CaughtUp);
    EXPECT_EQ(Config::GetCoin(), 150);
    // Two videos ran but one entry is logged: the failed one leaves no trace under this argument.
    EXPECT_EQ(CatchUpsLogged("2027-01-12 video"), 1);
}

TEST_F(DailyCalendarTest, DaysThatDoNotOpenSayWhy) {
    Open(nullptr);
    // The 5th lies before the first day, the 10th, and the 20th lies after today, the 16th.
    // Neither may open the card or leave the menu.
    ASSERT_TRUE(TapAndSettle(Cell(5), 0.8));
    EXPECT_EQ(LastToast(), "Before your first day: it cannot be caught up");
    ASSERT_TRUE(TapAndSettle(Cell(20), 0.8));
    EXPECT_EQ(LastToast(), "Not yet! Come back on January 20");
    EXPECT_FALSE(Active(kCard));
    EXPECT_EQ(Scene(), "Menu");
}

} // namespace
