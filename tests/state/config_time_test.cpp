// Time stamps, day numbers, the wheel's timer and the daily allowances on a fixed clock.
#include "config_fixture.h"

namespace {
// Sets Config's clock to chosen moments and checks the two ways it measures time. The wheel
// compares whole seconds since the start of 2020 in UTC, so zones do not affect it. The daily
// allowances compare a day number built from the local date, so they return at local midnight
// however few hours have passed.
constexpr std::int64_t kDec31_2026 = 1798675200; // 2026-12-31 00:00:00 UTC
constexpr std::int64_t kJan1_2027 = 1798761600;  // 2027-01-01 00:00:00 UTC
constexpr int kHour = 3600;
} // namespace

TEST_F(ConfigTest, TimeStampCountsWholeSecondsSince2020Utc) {
    struct Case {
        std::int64_t unixMillis;
        std::int64_t stamp;
    };
    // Part seconds are cut toward zero: 999 ms gives 0, -500 ms gives 0 and -1500 ms gives -1.
    // Rounding down would give -1 and -2 for the last two.
    for (Case c : {Case{kEpoch2020 * 1000, 0}, Case{kEpoch2020 * 1000 + 999, 0},
                   Case{kEpoch2020 * 1000 + 1000, 1}, Case{kEpoch2020 * 1000 - 500, 0},
                   Case{kEpoch2020 * 1000 - 1500, -1}, Case{kJan1_2027 * 1000, kJan1_2027 - kEpoch2020}}) {
        // Captures the case by value, because Config keeps the function after this pass of the
        // loop has ended.
        Config::wallClock.nowUnixMillis = [c] { return c.unixMillis; };
        EXPECT_EQ(Config::GetTimeStamp(), c.stamp) << c.unixMillis;
    }
}

TEST_F(ConfigTest, FreeSpinReturnsMoreThanADayAfterTheLastSpin) {
    const std::int64_t spin = kDec31_2026;
    StandAt(spin, 9 * kHour); // the zone does not matter to time stamps
    int raised = 0;
    Config::OnChangeSpin_LastTime.AddListener([&] {
        EXPECT_EQ(Config::GetSpinLastTime(), spin - kEpoch2020) << "saved before the event";
        ++raised;
    });
    EXPECT_TRUE(Config::CheckSpinAvaiable()) << "a player who never spun";
    Config::SetSpin_LastTime();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(store().GetString("spin_lastTime"), std::to_string(spin - kEpoch2020));

    struct Case {
        std::int64_t after;
        bool avaiable;
    };
    // Exactly 86400 seconds is still too early; the spin returns one second later. The zone also
    // moves from UTC+9 to UTC-5 and must not change the result.
    for (Case c : {Case{0, false}, Case{86399, false}, Case{86400, false}, Case{86401, true}}) {
        StandAt(spin + c.after, -5 * kHour);
        EXPECT_EQ(Config::CheckSpinAvaiable(), c.avaiable) << c.after << " s after the spin";
    }
}

TEST_F(ConfigTest, DayNumberIsYearTimesTenThousandPlusLocalDayOfYear) {
    struct Case {
        const char* when;
        std::int64_t unixSeconds;
        int offset;
        int day;
    };
    // 24 December 2026 gives 2026 * 10000 + 358 = 20260358. In the leap year 2024 the last day is
    // 366. The zone cases sit on both sides of local midnight, where the year changes as well as
    // the day.
    const Case cases[] = {
        {"24 Dec 2026 noon UTC", 1798113600, 0, 20260358},
        {"31 Dec 2024 in a leap year", 1735646400, 0, 20240366},
        {"31 Dec 2026 23:59:59 UTC", kJan1_2027 - 1, 0, 20260365},
        {"1 Jan 2027 00:00 UTC", kJan1_2027, 0, 20270001},
        {"UTC 1 Jan is still 31 Dec at UTC-5", kJan1_2027 + 4 * kHour, -5 * kHour, 20260365},
        {"local midnight at UTC-5", kJan1_2027 + 5 * kHour, -5 * kHour, 20270001},
        {"UTC 31 Dec 23:00 is already 1 Jan at UTC+1", kJan1_2027 - kHour, kHour, 20270001},
        {"one second before local midnight at UTC+1", kJan1_2027 - kHour - 1, kHour, 20260365},
    };
    for (const Case& c : cases) {
        StandAt(c.unixSeconds, c.offset);
        EXPECT_EQ(Config::GetCurrDayTime(), c.day) << c.when;
    }
}

TEST_F(ConfigTest, DailyFreeCoinReturnsAtLocalMidnightAcrossTheYear) {
    const int zone = 9 * kHour;
    // Midnight at UTC+9 is 15:00 UTC on 31 December, so a day number taken from the UTC date would
    // change nine hours late.
    const std::int64_t localMidnight = kJan1_2027 - zone; // 1 Jan 2027 00:00 at UTC+9
    StandAt(localMidnight - 12 * kHour, zone);            // 31 Dec, noon local
    Config::SetDaily_FreeCoin();
    Config::SetDaily_VideoCoin();
    EXPECT_EQ(Config::GetDaily_FreeCoin(), 20260365);

    struct Case {
        std::int64_t at;
        bool avaiable;
    };
    // The claim was made at noon, so it returns after 12 hours, not 24: the day number goes from
    // 20260365 to 20270001 at midnight.
    for (Case c : {Case{localMidnight - 12 * kHour, false}, Case{localMidnight - 1, false},
                   Case{localMidnight, true}, Case{localMidnight + 20 * kHour, true}}) {
        StandAt(c.at, zone);
        EXPECT_EQ(Config::CheckDaily_FreeCoin(), c.avaiable) << c.at - localMidnight;
        EXPECT_EQ(Config::CheckDaily_VideoCoin(), c.avaiable) << c.at - localMidnight;
    }
}

TEST_F(ConfigTest, FormatTimeGivesTwoDigitParts) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 3725 seconds are 1 h, 2 min and 5 s. Hours do not wrap at 24 and may take three digits. A
    // negative time carries its sign in each part that is not zero: -61 gives -1 minute and -1
    // second.
    for (Case c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{60, "00:01:00"}, Case{3725, "01:02:05"},
                   Case{86399, "23:59:59"}, Case{86400, "24:00:00"}, Case{360000, "100:00:00"},
                   Case{-61, "00:-01:-01"}}) {
        EXPECT_EQ(Config::FormatTime(c.seconds), c.text) << c.seconds;
    }
}
